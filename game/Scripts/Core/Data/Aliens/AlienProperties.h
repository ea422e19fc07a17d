#pragma once
// One alien kind, as the title data describes it.
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Aliens/ScalingType.h"
#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

struct AlienProperties {
  std::string FriendlyId;
  std::string DisplayName;
  int AlienTier = 0;  // 1 to 3: selects experience rewards and jail capacity
  DamageType BaseType = DamageType::None;
  std::optional<std::vector<DamageType>> SecondaryType;
  ScalingType Scaling = ScalingType::Brawler;
  float Health = 0;
  float Defense = 0;
  float WeakenedAt = 0;  // fraction of maximum health at or below which the alien is weakened
  std::optional<std::vector<std::string>> AbilityIds;
};

void Members(auto& visit, RecordOf<AlienProperties> auto& r) {
  visit("FriendlyId", r.FriendlyId);
  visit("DisplayName", r.DisplayName);
  visit("AlienTier", r.AlienTier);
  visit("BaseType", r.BaseType);
  visit("SecondaryType", r.SecondaryType);
  visit("Scaling", r.Scaling);
  visit("Health", r.Health);
  visit("Defense", r.Defense);
  visit("WeakenedAt", r.WeakenedAt);
  visit("AbilityIds", r.AbilityIds);
}
ORBITSNARE_JSON_RECORD(AlienProperties)

}  // namespace game
