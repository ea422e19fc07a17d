#pragma once
// The state of one hub as the backend decided it: the contract's record, which the service writes
// into its answers and push messages.
#include "Scripts/Core/Data/Hubs/HubEnums.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "Scripts/Core/Data/ServerResults/ResultInterfaces.h"
#include "protocol/Hubs.h"

namespace game {

using protocol::MapHubUpdateResult;

static_assert(ServerResultData::IServerResultSaveTime<MapHubUpdateResult>);

}  // namespace game
