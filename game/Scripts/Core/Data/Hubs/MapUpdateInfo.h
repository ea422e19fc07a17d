#pragma once
// The map update request: the contract's record, which the service reads through the same list.
#include "Scripts/Core/Data/Hubs/MapCoordinates.h"
#include "protocol/MapUpdate.h"

namespace game {

using protocol::MapUpdateInfo;

}  // namespace game
