#pragma once
// The definition of a healing potion.
#include "Scripts/Scriptables/Items/GameItem.h"

namespace game {

class PotionItem : public GameItem {
 public:
  int HealAmount = 0;

  void FillData(const CatalogItem& item) override;
  bool AreDataTheSame(const CatalogItem& item) const override;
  bool ReadAsset(const JsonValue& asset, JsonReadError& error) override;

};

void Members(auto& visit, RecordOf<PotionItem> auto& r) {
  Members(visit, AsBase<GameItem>(r));
  visit("HealAmount", r.HealAmount);
}
ORBITSNARE_JSON_RECORD(PotionItem)

}  // namespace game
