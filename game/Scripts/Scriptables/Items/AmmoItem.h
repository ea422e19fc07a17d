#pragma once
// The definition of an ammunition kind.
#include "Scripts/Core/Data/Catalog/ItemBase.h"

namespace game {

class AmmoItem : public ItemBase {
 public:
  struct AmmoItemTemplate {
    game::AmmoType AmmoType = game::AmmoType::None;
  };

  game::AmmoType AmmoType = game::AmmoType::None;

  void FillData(const CatalogItem& item) override;
  bool AreDataTheSame(const CatalogItem& item) const override;
  bool ReadAsset(const JsonValue& asset, JsonReadError& error) override;

};

void Members(auto& visit, RecordOf<AmmoItem::AmmoItemTemplate> auto& r) {
  visit("AmmoType", r.AmmoType);
}
ORBITSNARE_JSON_RECORD(AmmoItem::AmmoItemTemplate)

void Members(auto& visit, RecordOf<AmmoItem> auto& r) {
  Members(visit, AsBase<ItemBase>(r));
  visit("AmmoType", r.AmmoType);
}
ORBITSNARE_JSON_RECORD(AmmoItem)

}  // namespace game
