// "OnHubAlienOffload": the player leaves caught aliens in the jail of the hub visited last. Every
// alien must be in the player's bag; the jail takes, per tier, what its level holds.
#include <algorithm>
#include <array>

#include "rules/common/Aliens.h"
#include "rules/common/Levelling.h"
#include "rules/common/Params.h"
#include "rules/common/PlayerKeys.h"
#include "rules/common/RuleError.h"
#include "rules/common/Tasks.h"
#include "rules/common/Times.h"
#include "rules/world/PlayerHubs.h"
#include "rules/world/WorldFunctions.h"
#include "rules/world/WorldParams.h"

namespace server::rules::world {

namespace {

constexpr std::size_t kMaxAliensPerOffload = 100;
// The jail room is a room of the hub screen, opened after the visit.
constexpr auto kVisitLifetime = std::chrono::hours(1);

void CheckVisitedLast(const PlayerStore& player, const std::string& hubId, UtcTime now) {
  const json visit = ReadState(player, keys::kLastHubVisit, json::object());
  const auto at = visit.contains("Time") && visit["Time"].is_string() ? protocol::ParseIsoDateTime(visit["Time"].get<std::string>())
                                                                      : std::nullopt;
  if (visit.value("HubId", "") != hubId || !at || now - *at > kVisitLifetime)
    throw NotNow("aliens can be offloaded only into the hub visited last, " +
                 std::string("within an hour of the visit; visit ") + hubId + " first");
}

}  // namespace

json OnHubAlienOffload(CloudFunctionContext& context) {
  const json& param = RequireObject(context.Parameter(), "HubUpdateInfo");
  const std::string hubId = ReadHubId(RequireMember(param, "HubId", "HubUpdateInfo"), "HubUpdateInfo.HubId");
  const json& toRemove = RequireArray(RequireMember(param, "AliensToRemove", "HubUpdateInfo"),
                                      "HubUpdateInfo.AliensToRemove", kMaxAliensPerOffload);
  if (toRemove.empty()) throw BadInput("\"HubUpdateInfo.AliensToRemove\" names no alien");

  auto& player = context.Player();
  const UtcTime now = context.Now();
  CheckVisitedLast(player, hubId, now);

  json bag = ReadKey(player, keys::kCaughtAliens);
  std::array<int, 3> perTier{};
  for (std::size_t i = 0; i < toRemove.size(); ++i) {
    const std::string what = "HubUpdateInfo.AliensToRemove[" + std::to_string(i) + "]";
    const AlienRef alien = ReadAlienRef(toRemove[i], what);
    const auto found = std::find_if(bag.begin(), bag.end(), [&](const json& carried) {
      return carried.is_object() && carried.value("InstanceId", 0) == alien.instanceId &&
             carried.value("FriendlyId", "") == alien.friendlyId;
    });
    if (found == bag.end())
      throw NotFound("\"" + what + "\" (" + alien.friendlyId + " " + std::to_string(alien.instanceId) +
                     ") is not among the player's caught aliens");
    const auto kind = FindAlienKind(context.Title(), alien.friendlyId);
    if (!kind) throw NotFound("\"" + what + "\" is of no alien kind of the title: " + alien.friendlyId);
    ++perTier[static_cast<std::size_t>(kind->tier - 1)];
    bag.erase(found);  // also refuses the same alien named twice
  }

  const HubRules rules = HubRules::Of(context.Title());
  PlayerHub hub = LoadPlayerHub(player, hubId, now, rules);
  const int level = rules.LevelFromExp(hub.jailRoomExp);
  for (int tier = 1; tier <= 3; ++tier) {
    const int free = std::max(0, rules.JailCapacity(level, tier) - hub.JailedOfTier(tier));
    if (perTier[static_cast<std::size_t>(tier - 1)] > free)
      throw NotNow("the jail of " + hubId + " (level " + std::to_string(level) + ") has room for " +
                   std::to_string(free) + " more tier-" + std::to_string(tier) + " aliens");
  }

  const int offloaded = static_cast<int>(toRemove.size());
  const int xp = offloaded * AlienXp::Of(context.Title()).leftOnShelter;
  for (int tier = 1; tier <= 3; ++tier) hub.JailedOfTier(tier) += perTier[static_cast<std::size_t>(tier - 1)];
  // The jail grows with what it holds.
  hub.jailRoomExp += xp;
  SavePlayerHub(player, hub);
  WriteKey(player, keys::kCaughtAliens, bag);

  LevellingPart levelling(context);
  levelling.AddExperience(xp);
  if (ProgressTasks(player, {TaskEvent::AliensOffloaded, 0, offloaded})) levelling.TasksChanged();
  json answer = {{"UpdatedHub", HubDataJson(hub)}, {"CaughtAliens", bag}, {"XpGained", xp},
                 {"SaveTime", context.NextSaveTime()}};
  levelling.WriteTo(answer);
  return answer;
}

}  // namespace server::rules::world
