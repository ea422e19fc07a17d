#include "rules/common/Levelling.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "RequestReader.h"
#include "rules/common/Inventory.h"
#include "rules/common/Payload.h"
#include "rules/common/PlayerKeys.h"
#include "protocol/DataKeys.h"

namespace server::rules {

using json = nlohmann::json;

namespace {

// Levels stop here, and so does XP: the client holds both as 32-bit integers.
constexpr int kMaxLevel = 100;
constexpr long long kMaxXp = INT_MAX;

std::vector<std::pair<int, double>> Steps(const json& data, const char* name) {
  std::vector<std::pair<int, double>> out;
  const auto list = data.find(name);
  if (list == data.end() || !list->is_array()) return out;
  for (const auto& entry : *list)
    if (entry.is_object() && entry.contains("level") && entry["level"].is_number_integer() &&
        entry.contains("increment") && entry["increment"].is_number())
      out.emplace_back(entry["level"].get<int>(), entry["increment"].get<double>());
  std::sort(out.begin(), out.end());
  return out;
}

// The value of the entry with the highest level not above `level`, or fallback.
double InForce(const std::vector<std::pair<int, double>>& steps, int level, double fallback) {
  double value = fallback;
  for (const auto& [from, increment] : steps)
    if (from <= level) value = increment;
  return value;
}

template <class T>
T NumberOr(const json& data, const char* name, T fallback) {
  const auto found = data.find(name);
  return found != data.end() && found->is_number() ? found->get<T>() : fallback;
}

}  // namespace

LevelCurve::LevelCurve(const json& data)
    : _baseXp(std::max(1, NumberOr(data, "BaseXP", 100))),
      _baseHealth(std::max(1.0f, NumberOr(data, "BaseHealth", 100.0f))),
      _baseLevel(std::clamp(NumberOr(data, "BaseLevel", 1), 0, kMaxLevel - 1)),
      _increments(Steps(data, "Increments")),
      _healthIncrements(Steps(data, "HealthIncrements")) {}

LevelCurve LevelCurve::Of(const TitleStore& title) {
  static const json none = json::object();
  const json* data = title.Data(protocol::title_data::kLevellingData);
  return LevelCurve(data && data->is_object() ? *data : none);
}

long long LevelCurve::LevelStart(int level) const {
  double total = 0, step = _baseXp;
  for (int from = _baseLevel; from < std::min(level, kMaxLevel); ++from) {
    if (from > _baseLevel) step *= InForce(_increments, from, 1.0);
    total += std::max(1.0, std::round(step));
    if (total >= static_cast<double>(kMaxXp)) return kMaxXp;
  }
  return static_cast<long long>(total);
}

int LevelCurve::LevelAt(long long totalXp) const {
  int level = _baseLevel;
  while (level < kMaxLevel && LevelStart(level + 1) <= totalXp && LevelStart(level + 1) < kMaxXp) ++level;
  return level;
}

float LevelCurve::MaxHp(int level) const {
  double hp = _baseHealth;
  for (int reached = _baseLevel + 1; reached <= level; ++reached) hp += InForce(_healthIncrements, reached, 0.0);
  return static_cast<float>(std::max(1.0, hp));
}

protocol::PlayerStats LevelCurve::Stats(long long totalXp, double currentHp) const {
  const long long total = std::clamp(totalXp, 0LL, kMaxXp);
  const int level = LevelAt(total);
  const long long start = LevelStart(level);
  const float maxHp = MaxHp(level);
  return {level,
          static_cast<int>(LevelStart(level + 1)),
          static_cast<int>(start),
          static_cast<int>(total - start),
          maxHp,
          static_cast<float>(std::clamp(currentHp, 0.0, static_cast<double>(maxHp))),
          static_cast<int>(total)};
}

LevellingPart::LevellingPart(CloudFunctionContext& context)
    : _context(context), _curve(LevelCurve::Of(context.Title())) {
  const json stored = ReadKey(context.Player(), keys::kPlayerStats);
  const long long total = NumberOr(stored, "TotalXP", 0LL);
  const double hp = NumberOr(stored, "CurrentHP", static_cast<double>(_curve.MaxHp(_curve.LevelAt(total))));
  _stats = _curve.Stats(total, hp);
}

void LevellingPart::AddExperience(long long xp) {
  if (xp <= 0) return;
  const int before = _stats.Level;
  const long long total = std::min(kMaxXp, static_cast<long long>(_stats.TotalXP) + xp);
  const int after = _curve.LevelAt(total);
  const double hp = static_cast<double>(_stats.CurrentHP) + (_curve.MaxHp(after) - _curve.MaxHp(before));
  _stats = _curve.Stats(total, hp);

  const auto rewards = _context.Title().Data(protocol::title_data::kLevelRewardData);
  for (int level = before + 1; level <= after; ++level) {
    std::vector<protocol::ItemInfo> obtained;
    if (rewards && rewards->contains("Rewards") && (*rewards)["Rewards"].is_array())
      for (const auto& reward : (*rewards)["Rewards"]) {
        if (!reward.is_object() || reward.value("Level", -1) != level) continue;
        for (const char* list : {"Items", "Bundles"}) {
          const auto items = reward.find(list);
          if (items == reward.end() || !items->is_array()) continue;
          for (const auto& item : *items) {
            if (!item.is_object() || !item.contains("FriendlyId") || !item["FriendlyId"].is_string()) continue;
            const int amount =
                item.contains("Amount") && item["Amount"].is_number_integer() ? item["Amount"].get<int>() : 1;
            if (auto granted = GrantItem(_context, item["FriendlyId"].get<std::string>(), amount))
              obtained.push_back(std::move(*granted));
          }
        }
      }
    if (!obtained.empty()) _inventoryChanged = true;
    _levelsReached.push_back({level, _curve.MaxHp(level - 1), _curve.MaxHp(level), obtained, obtained});
  }
}

void LevellingPart::SetTotalXp(long long totalXp) { _stats = _curve.Stats(totalXp, _stats.CurrentHP); }

void LevellingPart::SetCurrentHp(double hp) { _stats = _curve.Stats(_stats.TotalXP, hp); }

void LevellingPart::AddReward(const std::vector<protocol::ItemInfo>& obtainedItems) {
  if (obtainedItems.empty()) return;
  _itemRewards.emplace_back(obtainedItems, obtainedItems);
  _inventoryChanged = true;
}

void LevellingPart::WriteTo(json& answer) {
  protocol::LevellingPart part;
  WriteTo(part);
  answer.update(AnswerJson(part));
}

void LevellingPart::WriteTo(protocol::LevellingPart& part) {
  auto& player = _context.Player();
  part.CurrentStats = _stats;
  if (!_levelsReached.empty()) part.LevelsReached = _levelsReached;
  if (!_itemRewards.empty()) part.ItemRewards = _itemRewards;
  if (_inventoryChanged) {
    part.ItemInstances = player.InstancesRecord();
    part.InventorySizes = player.SizesRecord();
  }
  if (_tasksChanged) part.ActiveTasks = ReadStored<protocol::TaskPlayerData>(ReadKey(player, keys::kTaskData), keys::kTaskData);
  WriteKey(player, keys::kPlayerStats, AnswerJson(_stats));
}

}  // namespace server::rules
