#include "rules/world/HubPush.h"

#include "RequestReader.h"

namespace server::rules::world {

void PublishHubUpdate(CloudFunctionContext& context, const protocol::MapHubUpdateResult& hubUpdate) {
  context.Publish(hubUpdate.HubId, {{kHubInfoEntry, nlohmann::json::array({AnswerJson(hubUpdate)}).dump()}});
}

}  // namespace server::rules::world
