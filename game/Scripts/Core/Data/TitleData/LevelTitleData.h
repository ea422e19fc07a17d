#pragma once
// Levelling rules ("LevellingData"): base values and per-level increments. The download does not
// read this key; the record is here for the readers that do.
#include <optional>
#include <utility>
#include <vector>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

// On the wire "level" and "increment".
struct IncrementData {
  int Level = 0;
  float Increment = 0;

  IncrementData() = default;
  IncrementData(int level, float increment) : Level(level), Increment(increment) {}
};

struct LevelTitleData {
  int BaseXP = 0;
  float BaseHealth = 0;
  int BaseLevel = 0;
  std::optional<std::vector<IncrementData>> Increments;
  std::optional<std::vector<IncrementData>> HealthIncrements;

  LevelTitleData() = default;
  LevelTitleData(int baseXP, float baseHealth, int baseLevel, std::optional<std::vector<IncrementData>> increments,
                 std::optional<std::vector<IncrementData>> healthIncrements)
      : BaseXP(baseXP),
        BaseHealth(baseHealth),
        BaseLevel(baseLevel),
        Increments(std::move(increments)),
        HealthIncrements(std::move(healthIncrements)) {}
};

void Members(auto& visit, RecordOf<IncrementData> auto& r) {
  visit("level", r.Level);
  visit("increment", r.Increment);
}
ORBITSNARE_JSON_RECORD(IncrementData)
void Members(auto& visit, RecordOf<LevelTitleData> auto& r) {
  visit("BaseXP", r.BaseXP);
  visit("BaseHealth", r.BaseHealth);
  visit("BaseLevel", r.BaseLevel);
  visit("Increments", r.Increments);
  visit("HealthIncrements", r.HealthIncrements);
}
ORBITSNARE_JSON_RECORD(LevelTitleData)

}  // namespace game
