#pragma once
// Multipliers applied to an alien kind's base values: the contract's record.
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "protocol/Aliens.h"

namespace game {

using protocol::AlienScalingSlice;

}  // namespace game
