#pragma once
// The definition of a weapon that hits an area.
#include "Scripts/Scriptables/Items/WeaponItem.h"

namespace game {

class AreaOfEffectItem : public WeaponItem {
 public:
  float ShootTime = 0;

  void FillData(const CatalogItem& item) override;
  bool AreDataTheSame(const CatalogItem& item) const override;
  bool ReadAsset(const JsonValue& asset, JsonReadError& error) override;

};

void Members(auto& visit, RecordOf<AreaOfEffectItem> auto& r) {
  Members(visit, AsBase<WeaponItem>(r));
  visit("ShootTime", r.ShootTime);
}
ORBITSNARE_JSON_RECORD(AreaOfEffectItem)

}  // namespace game
