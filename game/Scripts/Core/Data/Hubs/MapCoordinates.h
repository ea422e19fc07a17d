#pragma once
// A point of the map as it travels to the backend: the contract's record.
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "protocol/MapUpdate.h"

namespace game {

using protocol::MapCoordinates;

}  // namespace game
