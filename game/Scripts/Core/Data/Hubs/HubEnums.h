#pragma once
// The state and kind of a hub; both travel as their integers.
#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "protocol/Enumerations.h"
#include "protocol/Hubs.h"

namespace game {

using HubState = protocol::HubState;
using HubType = protocol::HubType;

}  // namespace game
