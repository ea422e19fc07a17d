#pragma once
// Short names for the query arguments that the case tables repeat.
#include "physics/Physics.h"

inline constexpr auto kAll = physics::kAllLayers;
inline constexpr auto kInf = physics::kInfinity;
inline constexpr auto kCollide = physics::QueryTriggers::Collide;
inline constexpr auto kIgnore = physics::QueryTriggers::Ignore;
