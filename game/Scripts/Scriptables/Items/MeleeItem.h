#pragma once
// The definition of a weapon swung at close range.
#include "Scripts/Scriptables/Items/WeaponItem.h"

namespace game {

class MeleeItem : public WeaponItem {
 public:
  float SwingTime = 0;
  float OscilatingSpeed = 0;

  void FillData(const CatalogItem& item) override;
  bool AreDataTheSame(const CatalogItem& item) const override;
  bool ReadAsset(const JsonValue& asset, JsonReadError& error) override;

};

void Members(auto& visit, RecordOf<MeleeItem> auto& r) {
  Members(visit, AsBase<WeaponItem>(r));
  visit("SwingTime", r.SwingTime);
  visit("OscilatingSpeed", r.OscilatingSpeed);
}
ORBITSNARE_JSON_RECORD(MeleeItem)

}  // namespace game
