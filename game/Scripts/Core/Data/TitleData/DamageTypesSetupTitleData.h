#pragma once
// Damage-type relations ("DamageTypesSetup"): which types are super-effective against which, and the
// status effects of each type. Map keys are type names on the wire (an integer as text is read too).
#include <map>
#include <optional>
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct DamageTypesSetupTitleData {
  float SuperEffectivenessMult = 0;  // damage multiplier of a super-effective hit
  // For each attacking type, the target types it is super-effective against.
  std::optional<std::map<DamageType, std::vector<DamageType>>> DamageTypesSetup;
  // For each damage type, the status effects that belong to it.
  std::optional<std::map<DamageType, std::vector<StatusEffectType>>> StatusEffects;
};

void Members(auto& visit, RecordOf<DamageTypesSetupTitleData> auto& r) {
  visit("superEffectivenessMult", r.SuperEffectivenessMult);
  visit("damageTypesSetup", r.DamageTypesSetup);
  visit("statusEffects", r.StatusEffects);
}
ORBITSNARE_JSON_RECORD(DamageTypesSetupTitleData)

}  // namespace game
