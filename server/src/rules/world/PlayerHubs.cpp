#include "rules/world/PlayerHubs.h"

#include <algorithm>

#include "rules/common/PlayerKeys.h"
#include "rules/common/Times.h"

namespace server::rules::world {

using json = nlohmann::json;

namespace {

std::string Key(const std::string& hubId) { return "Hub/" + hubId; }

int Count(const json& record, const char* name) {
  const auto found = record.find(name);
  return found != record.end() && found->is_number_integer() ? std::max(0, found->get<int>()) : 0;
}

std::optional<UtcTime> Time(const json& record, const char* name) {
  const auto found = record.find(name);
  return found != record.end() && found->is_string() ? protocol::ParseIsoDateTime(found->get<std::string>()) : std::nullopt;
}

}  // namespace

PlayerHub LoadPlayerHub(const PlayerStore& player, const std::string& hubId, UtcTime now, const HubRules& rules) {
  PlayerHub hub;
  hub.hubId = hubId;
  hub.sinceLastClear = now;
  const json record = ReadState(player, Key(hubId), json::object());
  if (record.empty()) return hub;
  hub.sinceLastClear = Time(record, "SinceLastClear").value_or(now);
  hub.healthRoomExp = Count(record, "HealthRoomExp");
  hub.jailRoomExp = Count(record, "JailRoomExp");
  hub.taskRoomExp = Count(record, "TaskRoomExp");
  hub.jailed = {Count(record, "NumTierOneAlien"), Count(record, "NumTierTwoAlien"), Count(record, "NumTierThreeAlien")};
  hub.lastReward = Time(record, "LastReward");
  if (now >= hub.sinceLastClear + std::chrono::hours(rules.clearHours)) {
    hub.jailed = {};
    hub.sinceLastClear = now;
  }
  return hub;
}

void SavePlayerHub(PlayerStore& player, const PlayerHub& hub) {
  json record = HubDataJson(hub);
  record.erase("UniqueId");
  if (hub.lastReward) record["LastReward"] = protocol::FormatIsoDateTime(*hub.lastReward);
  player.SetState(Key(hub.hubId), record);
}

json HubDataJson(const PlayerHub& hub) {
  return {{"UniqueId", hub.hubId},
          {"SinceLastClear", protocol::FormatIsoDateTime(hub.sinceLastClear)},
          {"HealthRoomExp", hub.healthRoomExp},
          {"JailRoomExp", hub.jailRoomExp},
          {"TaskRoomExp", hub.taskRoomExp},
          {"NumTierOneAlien", hub.jailed[0]},
          {"NumTierTwoAlien", hub.jailed[1]},
          {"NumTierThreeAlien", hub.jailed[2]}};
}

}  // namespace server::rules::world
