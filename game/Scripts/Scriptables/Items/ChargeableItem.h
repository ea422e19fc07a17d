#pragma once
// The definition of a weapon that spends charge and recharges over time.
#include "Scripts/Scriptables/Items/WeaponItem.h"

namespace game {

class ChargeableItem : public WeaponItem {
 public:
  float DepleteRate = 0;
  float RechargeRate = 0;
  float ReadyCharge = 0;
  float MaxCharge = 0;

  void FillData(const CatalogItem& item) override;
  bool AreDataTheSame(const CatalogItem& item) const override;
  bool ReadAsset(const JsonValue& asset, JsonReadError& error) override;

};

void Members(auto& visit, RecordOf<ChargeableItem> auto& r) {
  Members(visit, AsBase<WeaponItem>(r));
  visit("DepleteRate", r.DepleteRate);
  visit("RechargeRate", r.RechargeRate);
  visit("ReadyCharge", r.ReadyCharge);
  visit("MaxCharge", r.MaxCharge);
}
ORBITSNARE_JSON_RECORD(ChargeableItem)

}  // namespace game
