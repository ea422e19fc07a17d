#pragma once
// An invasion the player took part in: the contract's record, which the service writes.
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "protocol/Hubs.h"

namespace game {

using protocol::InvadedHubData;

}  // namespace game
