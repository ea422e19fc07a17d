#pragma once
// The definition of a game item: outfits, potions and resources build on it.
#include <string>

#include "Scripts/Core/Data/Catalog/ItemBase.h"
#include "Scripts/Scriptables/Items/ItemDisplayProperties.h"

namespace game {

class GameItem : public ItemBase {
 public:
  int DropRate = 0;
  std::string Type;

  game::InventoryItemType ItemType() const { return InventoryItemType; }

  void FillData(const CatalogItem& item) override;
  bool AreDataTheSame(const CatalogItem& item) const override;
  bool ReadAsset(const JsonValue& asset, JsonReadError& error) override;

 protected:
  void FillGameItem(const CatalogItem& item, const CommonItemProperties& common);
  bool SameGameItem(const CatalogItem& item, const CommonItemProperties& common) const;
};

void Members(auto& visit, RecordOf<GameItem> auto& r) {
  Members(visit, AsBase<ItemBase>(r));
  visit("DropRate", r.DropRate);
  visit("Type", r.Type);
}
ORBITSNARE_JSON_RECORD(GameItem)

}  // namespace game
