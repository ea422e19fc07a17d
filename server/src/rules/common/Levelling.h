#pragma once
// Levels and the levelling part "L" of an answer.
//
// The curve ("LevellingData"): reaching BaseLevel + 1 takes BaseXP; each later level takes the
// previous step times the "Increments" factor in force at the level being left (the entry with
// the highest "level" not above it; 1 before the first). Max HP is BaseHealth plus, for each level
// reached above BaseLevel, the "HealthIncrements" value in force at that level (0 before the
// first). Rewards per level come from "LevelRewardData".
//
// LevellingPart collects what a call changed and writes it into the answer as the contract's
// record (protocol/Levelling.h): "CurrentStats" always (the server's stats are the truth),
// "LevelsReached" only when levels were gained, "ItemRewards" only when there are some,
// "ItemInstances" and "InventorySizes" whenever the inventory changed, and "ActiveTasks" only when
// the tasks changed (every parse re-announces finished tasks).
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "protocol/Levelling.h"
#include "server/CloudFunctions.h"

namespace server::rules {

class LevelCurve {
 public:
  explicit LevelCurve(const nlohmann::json& levellingData);  // the title data "LevellingData"
  static LevelCurve Of(const TitleStore& title);

  int BaseLevel() const { return _baseLevel; }
  // Total XP at which a level begins (BaseLevel begins at 0).
  long long LevelStart(int level) const;
  int LevelAt(long long totalXp) const;
  float MaxHp(int level) const;

  // PlayerStats at that total XP with that current HP (clamped to the level's max HP).
  protocol::PlayerStats Stats(long long totalXp, double currentHp) const;

 private:
  int _baseXp;
  float _baseHealth;
  int _baseLevel;
  std::vector<std::pair<int, double>> _increments;
  std::vector<std::pair<int, double>> _healthIncrements;
};

class LevellingPart {
 public:
  explicit LevellingPart(CloudFunctionContext& context);

  // Current stats as stored (a new account's when none are).
  const protocol::PlayerStats& Stats() const { return _stats; }
  // Adds XP (none for 0 or less): level-ups raise max HP (current HP by as much) and grant the
  // level's rewards, each listed in "LevelsReached" with what it gave.
  void AddExperience(long long xp);
  // Sets total XP (never below 0) without level-ups or rewards, e.g. XP lost on death.
  void SetTotalXp(long long totalXp);
  void SetCurrentHp(double hp);  // clamped to 0..MaxHP

  // One reward screen: the items (GrantItem's) were granted already; an empty list is left out.
  void AddReward(const std::vector<protocol::ItemInfo>& obtainedItems);
  void InventoryChanged() { _inventoryChanged = true; }
  void TasksChanged() { _tasksChanged = true; }

  // Stores the stats and writes the part into the answer, or into the answer's record.
  void WriteTo(nlohmann::json& answer);
  void WriteTo(protocol::LevellingPart& part);

 private:
  CloudFunctionContext& _context;
  LevelCurve _curve;
  protocol::PlayerStats _stats;
  std::vector<protocol::LevelUpData> _levelsReached;
  std::vector<protocol::InventoryItemReward> _itemRewards;
  bool _inventoryChanged = false;
  bool _tasksChanged = false;
};

}  // namespace server::rules
