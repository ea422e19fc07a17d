#include "rules/world/WorldTitleData.h"
#include "protocol/DataKeys.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace server::rules::world {

using json = nlohmann::json;

namespace {

constexpr std::array<const char*, 5> kLevelNames = {"LevelOne", "LevelTwo", "LevelThree", "LevelFour", "LevelFive"};
constexpr std::array<const char*, 3> kTierNames = {"TierOne", "TierTwo", "TierThree"};
constexpr std::array<const char*, 3> kXpTierNames = {"Tier1", "Tier2", "Tier3"};

const json& ObjectOf(const TitleStore& title, const char* key) {
  static const json none = json::object();
  const json* data = title.Data(key);
  return data && data->is_object() ? *data : none;
}

const json& Member(const json& object, const char* name) {
  static const json none;
  const auto found = object.is_object() ? object.find(name) : object.end();
  return object.is_object() && found != object.end() ? *found : none;
}

int IntOr(const json& object, const char* name, int fallback, int min, int max) {
  const json& value = Member(object, name);
  return value.is_number_integer() ? static_cast<int>(std::clamp<long long>(value.get<long long>(), min, max)) : fallback;
}

std::array<int, 3> Tiers(const json& object, const std::array<const char*, 3>& names) {
  std::array<int, 3> out{};
  for (std::size_t i = 0; i < names.size(); ++i) out[i] = IntOr(object, names[i], 0, 0, 1'000'000);
  return out;
}

int PerTier(const std::array<int, 3>& values, int tier) {
  return tier >= 1 && tier <= 3 ? values[static_cast<std::size_t>(tier - 1)] : 0;
}

}  // namespace

InvasionRules InvasionRules::Of(const TitleStore& title) {
  const json& data = ObjectOf(title, protocol::title_data::kInvasionsSetup);
  InvasionRules rules;
  if (const json& p = Member(data, "InvasionProbability"); p.is_number())
    rules.probability = std::clamp(p.get<double>(), 0.0, 1.0);
  const json& interval = Member(data, "InvCheckInterval");
  rules.checkMinSeconds = IntOr(interval, "Min", rules.checkMinSeconds, 1, 86'400);
  rules.checkMaxSeconds = std::max(rules.checkMinSeconds, IntOr(interval, "Max", rules.checkMaxSeconds, 1, 86'400));
  rules.maxHubsAttackedTotal = IntOr(data, "MaxHubsAttackedTotal", 0, 0, 10'000);
  rules.maxHubsAttackedAtOnce = IntOr(data, "MaxHubsAttackedAtOnce", 0, 0, 10'000);
  rules.attackedSeconds = IntOr(data, "AttackedHubDuration", rules.attackedSeconds, 1, 7 * 86'400);
  rules.invasionSeconds = IntOr(data, "InvasionDuration", rules.invasionSeconds, 1, 7 * 86'400);
  rules.destroyedSeconds = IntOr(data, "DestroyedHubDuration", rules.destroyedSeconds, 1, 7 * 86'400);
  rules.aliensToKill = IntOr(data, "InvasionAliensToKill", rules.aliensToKill, 1, 10'000);
  return rules;
}

int HubRules::LevelFromExp(int exp) const {
  for (int level = 0; level < 4; ++level)
    if (exp < levelExp[static_cast<std::size_t>(level)]) return level + 1;
  return 5;
}

int HubRules::JailCapacity(int level, int tier) const {
  if (level < 1 || level > 5) return 0;
  return PerTier(jailCapacity[static_cast<std::size_t>(level - 1)], tier);
}

HubRules HubRules::Of(const TitleStore& title) {
  const json& data = ObjectOf(title, protocol::title_data::kHubData);
  HubRules rules;
  const json& exp = Member(data, "Exp");
  for (std::size_t i = 0; i < kLevelNames.size(); ++i) rules.levelExp[i] = IntOr(exp, kLevelNames[i], 0, 0, 1'000'000'000);
  const json& jail = Member(data, "JailInfo");
  rules.clearHours = IntOr(jail, "ClearTime", rules.clearHours, 1, 24 * 365);
  for (std::size_t i = 0; i < kLevelNames.size(); ++i) rules.jailCapacity[i] = Tiers(Member(jail, kLevelNames[i]), kTierNames);
  return rules;
}

int AlienXp::ForCatch(int tier) const { return PerTier(caught, tier); }
int AlienXp::ForKill(int tier) const { return PerTier(kill, tier); }

AlienXp AlienXp::Of(const TitleStore& title) {
  const json& data = ObjectOf(title, protocol::title_data::kAlienXPList);
  AlienXp xp;
  xp.kill = Tiers(Member(data, "kill"), kXpTierNames);
  xp.caught = Tiers(Member(data, "catch"), kXpTierNames);
  xp.leftOnShelter = IntOr(data, "LeftOnShelter", 0, 0, 1'000'000);
  return xp;
}

}  // namespace server::rules::world
