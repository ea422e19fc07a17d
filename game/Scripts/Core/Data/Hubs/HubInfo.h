#pragma once
// The hub a player visits, as reported with "OnHubVisited": the contract's record, which the
// service reads through the same list.
#include "Scripts/Core/Data/Hubs/HubEnums.h"
#include "Scripts/Core/Data/Hubs/MapCoordinates.h"
#include "protocol/Hubs.h"

namespace game {

using protocol::HubInfo;

}  // namespace game
