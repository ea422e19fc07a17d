#pragma once
// The definition of a shield.
#include <vector>

#include "Scripts/Core/Data/Catalog/ItemBase.h"
#include "Scripts/Scriptables/Items/IDurable.h"
#include "Scripts/Scriptables/Items/ItemDisplayProperties.h"

namespace game {

class ShieldItem : public ItemBase, public IDurable {
 public:
  game::BasicDamageType BasicDamageType = game::BasicDamageType::None;
  float MaxDurability = 0;
  std::vector<ShieldMitigationValues> MitigationValues;

  game::InventoryItemType ShieldType() const { return InventoryItemType; }
  float GetMaxDurability() const override { return MaxDurability; }
  void SetMaxDurability(float value) override { MaxDurability = value; }

  void FillData(const CatalogItem& item) override;
  bool AreDataTheSame(const CatalogItem& item) const override;
  bool ReadAsset(const JsonValue& asset, JsonReadError& error) override;

};

void Members(auto& visit, RecordOf<ShieldItem> auto& r) {
  Members(visit, AsBase<ItemBase>(r));
  visit("BasicDamageType", r.BasicDamageType);
  visit("MaxDurability", r.MaxDurability);
  visit("MitigationValues", r.MitigationValues);
}
ORBITSNARE_JSON_RECORD(ShieldItem)

}  // namespace game
