#include "rules/common/PlayerKeys.h"

namespace server::rules {

using json = nlohmann::json;

namespace {

// Numbers of any kind count as one kind: stored 5 reads back unsigned.
bool SameKind(const json& a, const json& b) { return a.type() == b.type() || (a.is_number() && b.is_number()); }

json Group(int maxAmount) { return {{"MaxAmount", maxAmount}, {"EquippedItemData", json::array()}}; }

}  // namespace

json DefaultEquippedItems() {
  return {{"EquippedWeapons", Group(2)},
          {"EquippedItems", Group(3)},
          {"EquippedShields", Group(1)},
          {"EquippedOutfits", Group(7)}};
}

json DefaultOf(const std::string& key) {
  if (key == keys::kPlayerStats) return json::object();  // built from the levelling data, see NewAccount.h
  if (key == keys::kFitnessData)
    return {{"StepsTotal", 0},
            {"StepsToday", 0},
            {"CaloriesBurnedTotal", 0.0},
            {"CaloriesBurnedToday", 0.0},
            {"DistanceTotal", 0},
            {"DistanceToday", 0},
            {"WeeklyMilestones1", json::array()},
            {"WeeklyMilestones2", json::array()},
            {"Milestone1TodaySet", false},
            {"Milestone2TodaySet", false}};
  if (key == keys::kTaskData) return {{"ActiveTasks", json::array()}};
  if (key == keys::kEquippedItems) return DefaultEquippedItems();
  if (key == keys::kInventorySizes) return {{"InventoryTypeSizes", json::array()}};
  return json::array();  // the aliens, hubs, encounters and tutorials lists
}

json ReadKey(const PlayerStore& player, const std::string& key) {
  const json fallback = DefaultOf(key);
  const auto record = player.ReadOnlyData(key);
  if (!record) return fallback;
  json value = json::parse(record->value, nullptr, false);
  return SameKind(value, fallback) ? value : fallback;
}

void WriteKey(PlayerStore& player, const std::string& key, const json& value) { player.SetReadOnlyData(key, value); }

json ReadState(const PlayerStore& player, const std::string& key, const json& fallback) {
  const auto value = player.State(key);
  return value && SameKind(*value, fallback) ? *value : fallback;
}

void RecordHubVisit(PlayerStore& player, const std::string& hubId, UtcTime when) {
  player.SetState(keys::kLastHubVisit, {{"HubId", hubId}, {"Time", protocol::FormatIsoDateTime(when)}});
}

void RecordUtcOffset(PlayerStore& player, std::chrono::minutes offset) {
  player.SetState(keys::kUtcOffsetMinutes, offset.count());
}

}  // namespace server::rules
