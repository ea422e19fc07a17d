#pragma once
// One caught or spawned alien: the contract's record, which the service reads too.
#include "Scripts/Core/Data/Aliens/AlienScalingSlice.h"
#include "protocol/Aliens.h"

namespace game {

using protocol::AlienInstance;

}  // namespace game
