#pragma once
// Multipliers applied to an alien kind's base values. A multiplier the backend leaves out (absent
// or null) is 1.0, so a partial record is still usable.
#include <optional>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct AlienScalingSlice {
  float HP = 1.0f;
  float Defense = 1.0f;
  float DPH = 1.0f;  // multiplies the damage of the alien's weapon per hit
  float AttackAccuracy = 1.0f;
  float AttackFrequency = 1.0f;

  AlienScalingSlice() = default;
  AlienScalingSlice(std::optional<float> hp, std::optional<float> defense, std::optional<float> dph,
                    std::optional<float> attackAccuracy, std::optional<float> attackFrequency);
};

void Members(auto& visit, RecordOf<AlienScalingSlice> auto& r) {
  visit("HP", NullKeepsDefault(r.HP));
  visit("Defense", NullKeepsDefault(r.Defense));
  visit("DPH", NullKeepsDefault(r.DPH));
  visit("AttackAccuracy", NullKeepsDefault(r.AttackAccuracy));
  visit("AttackFrequency", NullKeepsDefault(r.AttackFrequency));
}
ORBITSNARE_JSON_RECORD(AlienScalingSlice)

}  // namespace game
