#pragma once
// The definition of an outfit piece.
#include "Scripts/Scriptables/Items/GameItem.h"
#include "Scripts/Scriptables/Items/IDurable.h"

namespace game {

class OutfitItem : public GameItem, public IDurable {
 public:
  float DefenseAmount = 0;
  float MaxDurability = 0;
  game::OutfitType OutfitType = game::OutfitType::None;

  float GetMaxDurability() const override { return MaxDurability; }
  void SetMaxDurability(float value) override { MaxDurability = value; }

  void FillData(const CatalogItem& item) override;
  bool AreDataTheSame(const CatalogItem& item) const override;
  bool ReadAsset(const JsonValue& asset, JsonReadError& error) override;

};

void Members(auto& visit, RecordOf<OutfitItem> auto& r) {
  Members(visit, AsBase<GameItem>(r));
  visit("DefenseAmount", r.DefenseAmount);
  visit("MaxDurability", r.MaxDurability);
  visit("OutfitType", r.OutfitType);
}
ORBITSNARE_JSON_RECORD(OutfitItem)

}  // namespace game
