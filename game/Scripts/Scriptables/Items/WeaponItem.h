#pragma once
// The definition of a weapon, the player's or an alien's; every kind of weapon builds on it.
#include <map>
#include <optional>
#include <vector>

#include "Scripts/Core/Data/Catalog/ItemBase.h"
#include "Scripts/Scriptables/Items/IDurable.h"
#include "Scripts/Scriptables/Items/ItemDisplayProperties.h"

namespace game {

class WeaponItem : public ItemBase, public IDurable {
 public:
  static constexpr float DEFAULT_DAMAGE = 50;

  game::BasicDamageType BasicDamageType = game::BasicDamageType::None;
  std::vector<DamageType> DamageTypes;
  // Probability of each status effect, read by the damage rules.
  std::optional<std::map<StatusEffectType, float>> Effects;
  float Damage = DEFAULT_DAMAGE;
  float WeaponRange = 0;
  float MaxDurability = 0;
  float CoolDownTime = 0;

  game::InventoryItemType WeaponType() const { return InventoryItemType; }
  float GetMaxDurability() const override { return MaxDurability; }
  void SetMaxDurability(float value) override { MaxDurability = value; }

  void FillData(const CatalogItem& item) override;
  bool AreDataTheSame(const CatalogItem& item) const override;
  bool ReadAsset(const JsonValue& asset, JsonReadError& error) override;

 protected:
  void FillWeapon(const CatalogItem& item, const WeaponItemTemplate& weapon);
  bool SameWeapon(const CatalogItem& item, const WeaponItemTemplate& weapon) const;
};

void Members(auto& visit, RecordOf<WeaponItem> auto& r) {
  Members(visit, AsBase<ItemBase>(r));
  visit("BasicDamageType", r.BasicDamageType);
  visit("DamageTypes", r.DamageTypes);
  visit("Effects", r.Effects);
  visit("Damage", r.Damage);
  visit("WeaponRange", r.WeaponRange);
  visit("MaxDurability", r.MaxDurability);
  visit("CoolDownTime", r.CoolDownTime);
}
ORBITSNARE_JSON_RECORD(WeaponItem)

}  // namespace game
