#include "rules/world/PendingFight.h"

#include "rules/common/PlayerKeys.h"
#include "rules/common/Times.h"

namespace server::rules::world {

using json = nlohmann::json;

namespace {

constexpr const char* kPendingKey = "PendingFight";
constexpr const char* kEndedKey = "LastFightEnded";

std::optional<UtcTime> Time(const json& record, const char* name) {
  const auto found = record.find(name);
  return found != record.end() && found->is_string() ? protocol::ParseIsoDateTime(found->get<std::string>()) : std::nullopt;
}

}  // namespace

std::optional<PendingFight> LoadPendingFight(const PlayerStore& player) {
  const json record = ReadState(player, kPendingKey, json::object());
  const auto chosen = Time(record, "ChosenAt");
  if (!chosen || !record.contains("InstanceId") || !record["InstanceId"].is_number_integer() ||
      !record.contains("FriendlyId") || !record["FriendlyId"].is_string())
    return std::nullopt;
  PendingFight fight;
  fight.instanceId = record["InstanceId"].get<int>();
  fight.friendlyId = record["FriendlyId"].get<std::string>();
  fight.tier = record.value("Tier", 1);
  fight.scaling = record.value("ScalingValues", json::object());
  if (record.contains("InvasionHub") && record["InvasionHub"].is_string()) fight.invasionHub = record["InvasionHub"];
  fight.invasionId = record.value("Invasion", 0);
  fight.chosenAt = *chosen;
  fight.startedAt = Time(record, "StartedAt");
  fight.loadout = record.value("Loadout", json::object());
  return fight;
}

void SavePendingFight(PlayerStore& player, const PendingFight& fight) {
  json record = {{"InstanceId", fight.instanceId},  {"FriendlyId", fight.friendlyId},
                 {"Tier", fight.tier},              {"ScalingValues", fight.scaling},
                 {"Invasion", fight.invasionId},    {"ChosenAt", protocol::FormatIsoDateTime(fight.chosenAt)},
                 {"Loadout", fight.loadout}};
  if (fight.invasionHub) record["InvasionHub"] = *fight.invasionHub;
  if (fight.startedAt) record["StartedAt"] = protocol::FormatIsoDateTime(*fight.startedAt);
  player.SetState(kPendingKey, record);
}

void EndPendingFight(PlayerStore& player, const PendingFight& fight, int result) {
  player.SetState(kPendingKey, nullptr);
  player.SetState(kEndedKey, {{"InstanceId", fight.instanceId}, {"FriendlyId", fight.friendlyId}, {"Result", result}});
}

bool EndedAlready(const PlayerStore& player, int instanceId, const std::string& friendlyId, int result) {
  const json ended = ReadState(player, kEndedKey, json::object());
  return ended.value("InstanceId", 0) == instanceId && ended.value("FriendlyId", "") == friendlyId &&
         ended.value("Result", -1) == result;
}

}  // namespace server::rules::world
