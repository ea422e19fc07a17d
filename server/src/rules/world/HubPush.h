#pragma once
// Push messages of hub states: on the hub's topic, a data entry "hubInfo" holding the JSON text of
// a list with the hub's MapHubUpdateResult (the client handles every entry whose key holds
// "hubInfo").
#include "protocol/Hubs.h"
#include "server/CloudFunctions.h"

namespace server::rules::world {

inline constexpr const char* kHubInfoEntry = "hubInfo";

void PublishHubUpdate(CloudFunctionContext& context, const protocol::MapHubUpdateResult& hubUpdate);

}  // namespace server::rules::world
