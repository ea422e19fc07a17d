// "OnHubVisited": the player opens a hub in range. The hub's record (made on the first visit, its
// jail cleared when due), the visited list, and a visit reward once per hub a day.
#include <algorithm>

#include "rules/common/Levelling.h"
#include "rules/common/Params.h"
#include "rules/common/Payload.h"
#include "rules/common/PlayerKeys.h"
#include "rules/common/RuleError.h"
#include "rules/world/Drops.h"
#include "rules/world/PlayerHubs.h"
#include "rules/world/PlayerPosition.h"
#include "rules/common/Tutorials.h"
#include "rules/world/WorldFunctions.h"
#include "rules/world/WorldParams.h"
#include "protocol/Hubs.h"

namespace server::rules::world {

namespace {

constexpr auto kVisitRewardPeriod = std::chrono::hours(24);
// A drawn item may not fit the inventory; a few more draws find one that does, if any.
constexpr int kRewardDraws = 5;

std::vector<protocol::ItemInfo> VisitReward(CloudFunctionContext& context) {
  std::vector<protocol::ItemInfo> obtained;
  for (int draw = 0; draw < kRewardDraws && obtained.empty(); ++draw)
    if (auto drop = GrantDrop(context)) obtained.push_back(std::move(*drop));
  return obtained;
}

}  // namespace

json OnHubVisited(CloudFunctionContext& context) {
  const auto info = ReadPayload<protocol::HubInfo>(context.Parameter(), "HubInfo");
  const std::string& hubId = CheckHubId(info.UniqueId, "HubInfo.UniqueId");
  const GeoPoint location = PointOf(info.Location);
  if (EncodeGeohash(location, kHubIdPrecision) != hubId)
    throw BadInput("\"HubInfo.UniqueId\" " + hubId + " is not the geohash of \"HubInfo.Location\"");
  auto& player = context.Player();
  CheckWithinReach(player, location, "the hub " + hubId);

  const UtcTime now = context.Now();
  PlayerHub hub = LoadPlayerHub(player, hubId, now, HubRules::Of(context.Title()));
  json visited = ReadKey(player, keys::kVisitedHubs);
  if (std::find(visited.begin(), visited.end(), json(hubId)) == visited.end()) visited.push_back(hubId);
  WriteKey(player, keys::kVisitedHubs, visited);

  LevellingPart levelling(context);
  // The hub tutorial waits for a reward screen, so while it is unplayed every visit brings one.
  const bool rewardDue = !hub.lastReward || now - *hub.lastReward >= kVisitRewardPeriod ||
                         !TutorialPlayed(player, Tutorial::Hub);
  if (rewardDue) {
    const auto obtained = VisitReward(context);
    levelling.AddReward(obtained);
    if (!obtained.empty()) hub.lastReward = now;
  }
  SavePlayerHub(player, hub);
  RecordHubVisit(player, hubId, now);

  json answer = {{"VisitedHubs", visited}, {"HubInfo", HubDataJson(hub)}, {"SaveTime", context.NextSaveTime()}};
  levelling.WriteTo(answer);
  return answer;
}

}  // namespace server::rules::world
