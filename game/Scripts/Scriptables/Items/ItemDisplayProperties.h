#pragma once
// The records that a catalog item's display properties (one JSON object) are read into. Each takes
// the members it knows and ignores the others, so one object serves a class and its base; a member
// the object lacks reads as zero.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Inventory/CatalogItem.h"
#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

// On the wire "drop_rate", "type" and "Rarity".
struct CommonItemProperties {
  int DropRate = 0;
  std::string Type;
  InventoryItemRarity Rarity = InventoryItemRarity::Common;
};

// On the wire `DefenseAmount` is "defense" and `OutfitType` is "BaseType".
struct OutfitItemTemplate {
  float DefenseAmount = 0;
  float MaxDurability = 0;
  game::OutfitType OutfitType = game::OutfitType::None;
};

struct PotionItemProperties {
  int HealAmount = 0;
};

struct ShieldMitigationValues {
  BasicDamageType DamageType = BasicDamageType::None;
  float Mitigation = 0;

  bool operator==(const ShieldMitigationValues&) const = default;
};

struct ShieldItemTemplate {
  game::BasicDamageType BasicDamageType = game::BasicDamageType::None;
  float MaxDurability = 0;
  std::optional<std::vector<ShieldMitigationValues>> MitigationValues;
};

// `Effects` is keyed by status effect: its name or its integer as text.
struct WeaponItemTemplate {
  float Damage = 0;
  game::BasicDamageType BasicDamageType = game::BasicDamageType::None;
  std::optional<std::vector<DamageType>> DamageTypes;
  std::optional<std::map<StatusEffectType, float>> Effects;
  float WeaponRange = 0;
  float MaxDurability = 0;
  InventoryItemRarity Rarity = InventoryItemRarity::Common;
  float CoolDownTime = 0;
};

struct AreaOfEffectItemTemplate {
  float ShootTime = 0;
  float CoolDownTime = 0;
};

struct ChargableItemTemplate {
  float DepleteRate = 0;
  float RechargeRate = 0;
  float ReadyCharge = 0;
  float MaxCharge = 0;
};

struct MeleeItemTemplate {
  float SwingTime = 0;
  float OscilatingSpeed = 0;
};

struct ProjectileItemTemplate {
  game::AmmoType AmmoType = game::AmmoType::None;
  float ProjectileSpeed = 0;
  float ProjectileLifeTime = 0;
  float ShootTime = 0;
  float CoolDownTime = 0;
  float MaxMagBullets = 0;
  float ReloadTime = 0;
};

struct ThrowableItemTemplate {
  float ProjectileSpeed = 0;
  float ProjectileLifeTime = 0;
  float ShootTime = 0;
  float CatchChance = 0;
  float ScaleFactor = 0;
  float MinShootPower = 0;
  float ClampMin = 0;
  float ClampMax = 0;
  std::string HexColor;
  float CoolDownTime = 0;
};

void Members(auto& visit, RecordOf<CommonItemProperties> auto& r) {
  visit("drop_rate", r.DropRate);
  visit("type", r.Type);
  visit("Rarity", r.Rarity);
}
ORBITSNARE_JSON_RECORD(CommonItemProperties)
void Members(auto& visit, RecordOf<OutfitItemTemplate> auto& r) {
  visit("defense", r.DefenseAmount);
  visit("MaxDurability", r.MaxDurability);
  visit("BaseType", r.OutfitType);
}
ORBITSNARE_JSON_RECORD(OutfitItemTemplate)
void Members(auto& visit, RecordOf<PotionItemProperties> auto& r) {
  visit("HealAmount", r.HealAmount);
}
ORBITSNARE_JSON_RECORD(PotionItemProperties)
void Members(auto& visit, RecordOf<ShieldMitigationValues> auto& r) {
  visit("DamageType", r.DamageType);
  visit("Mitigation", r.Mitigation);
}
ORBITSNARE_JSON_RECORD(ShieldMitigationValues)
void Members(auto& visit, RecordOf<ShieldItemTemplate> auto& r) {
  visit("BasicDamageType", r.BasicDamageType);
  visit("MaxDurability", r.MaxDurability);
  visit("MitigationValues", r.MitigationValues);
}
ORBITSNARE_JSON_RECORD(ShieldItemTemplate)
void Members(auto& visit, RecordOf<WeaponItemTemplate> auto& r) {
  visit("Damage", r.Damage);
  visit("BasicDamageType", r.BasicDamageType);
  visit("DamageTypes", r.DamageTypes);
  visit("Effects", r.Effects);
  visit("WeaponRange", r.WeaponRange);
  visit("MaxDurability", r.MaxDurability);
  visit("Rarity", r.Rarity);
  visit("CoolDownTime", r.CoolDownTime);
}
ORBITSNARE_JSON_RECORD(WeaponItemTemplate)
void Members(auto& visit, RecordOf<AreaOfEffectItemTemplate> auto& r) {
  visit("ShootTime", r.ShootTime);
  visit("CoolDownTime", r.CoolDownTime);
}
ORBITSNARE_JSON_RECORD(AreaOfEffectItemTemplate)
void Members(auto& visit, RecordOf<ChargableItemTemplate> auto& r) {
  visit("DepleteRate", r.DepleteRate);
  visit("RechargeRate", r.RechargeRate);
  visit("ReadyCharge", r.ReadyCharge);
  visit("MaxCharge", r.MaxCharge);
}
ORBITSNARE_JSON_RECORD(ChargableItemTemplate)
void Members(auto& visit, RecordOf<MeleeItemTemplate> auto& r) {
  visit("SwingTime", r.SwingTime);
  visit("OscilatingSpeed", r.OscilatingSpeed);
}
ORBITSNARE_JSON_RECORD(MeleeItemTemplate)
void Members(auto& visit, RecordOf<ProjectileItemTemplate> auto& r) {
  visit("AmmoType", r.AmmoType);
  visit("ProjectileSpeed", r.ProjectileSpeed);
  visit("ProjectileLifeTime", r.ProjectileLifeTime);
  visit("ShootTime", r.ShootTime);
  visit("CoolDownTime", r.CoolDownTime);
  visit("MaxMagBullets", r.MaxMagBullets);
  visit("ReloadTime", r.ReloadTime);
}
ORBITSNARE_JSON_RECORD(ProjectileItemTemplate)
// The throw's members, under the same keys in a thrown item's catalog display properties and in
// its asset (`ThrowableItem`).
void ThrowMembers(auto& visit, auto& r) {
  visit("ProjectileSpeed", r.ProjectileSpeed);
  visit("ProjectileLifeTime", r.ProjectileLifeTime);
  visit("ShootTime", r.ShootTime);
  visit("CatchChance", r.CatchChance);
  visit("ScaleFactor", r.ScaleFactor);
  visit("MinShootPower", r.MinShootPower);
  visit("ClampMin", r.ClampMin);
  visit("ClampMax", r.ClampMax);
}
void Members(auto& visit, RecordOf<ThrowableItemTemplate> auto& r) {
  ThrowMembers(visit, r);
  visit("HexColor", r.HexColor);
  visit("CoolDownTime", r.CoolDownTime);
}
ORBITSNARE_JSON_RECORD(ThrowableItemTemplate)

namespace display_detail {
bool ReadEach(const JsonValue&, JsonReadError&);
template <class First, class... Rest>
bool ReadEach(const JsonValue& json, JsonReadError& error, First& first, Rest&... rest) {
  return JsonRead(json, first, error) && ReadEach(json, error, rest...);
}
bool Read(const CatalogItem& item, bool logFailure, const std::function<bool(const JsonValue&, JsonReadError&)>& read);
template <class... Records>
bool ReadInto(const CatalogItem& item, bool logFailure, Records&... records) {
  return Read(item, logFailure,
              [&](const JsonValue& json, JsonReadError& error) { return ReadEach(json, error, records...); });
}
}  // namespace display_detail

// Reads the item's display properties into every record given; the records are only to be used
// when it returns true. A catalog item without display properties reads as an empty object. The first form logs a failure, the second
// is for comparisons, whose caller goes on to fill and so logs it there.
template <class... Records>
bool ReadDisplayProperties(const CatalogItem& item, Records&... records) {
  return display_detail::ReadInto(item, true, records...);
}
template <class... Records>
bool TryReadDisplayProperties(const CatalogItem& item, Records&... records) {
  return display_detail::ReadInto(item, false, records...);
}

}  // namespace game
