#pragma once
// The definition of an item (or of an alien's weapon): a designer data asset with the item's
// identity, classification, texts and stats, refreshed from its backend catalog item whenever the
// two differ. Each class of the family (Scriptables/Items) reads its own members from the designer
// asset and from the catalog item's display properties; a class runs its base's steps before its own.
#include <string>

#include "Scripts/Core/Data/Inventory/CatalogItem.h"
#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/Core/Data/Inventory/LocalizedString.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

class ItemBase {
 public:
  ItemBase() = default;
  ItemBase(const ItemBase&) = default;
  ItemBase& operator=(const ItemBase&) = default;
  virtual ~ItemBase() = default;

  game::CatalogItemType CatalogItemType = game::CatalogItemType::None;
  game::InventoryItemType InventoryItemType = game::InventoryItemType::None;
  game::InventoryItemRarity InventoryItemRarity = game::InventoryItemRarity::Common;
  std::string FriendlyID;
  std::string ID;  // the catalog ID
  LocalizedString Title;
  LocalizedString Description;

  // Overwrites the definition from the catalog item. Display properties that cannot be read are
  // logged and leave the definition as it was, rather than half refreshed.
  virtual void FillData(const CatalogItem& item);
  // True when filling would change nothing that the class compares.
  virtual bool AreDataTheSame(const CatalogItem& item) const;

  // Fills the designer-set members from a designer asset; false when a member is of the wrong kind.
  virtual bool ReadAsset(const JsonValue& asset, JsonReadError& error);

 protected:
  // The base part of filling and comparing, shared by every class.
  void FillBase(const CatalogItem& item);
  bool SameBase(const CatalogItem& item) const;
};

void Members(auto& visit, RecordOf<ItemBase> auto& r) {
  visit("CatalogItemType", r.CatalogItemType);
  visit("InventoryItemType", r.InventoryItemType);
  visit("InventoryItemRarity", r.InventoryItemRarity);
  visit("FriendlyID", r.FriendlyID);
  visit("ID", r.ID);
  visit("Title", r.Title);
  visit("Description", r.Description);
}
ORBITSNARE_JSON_RECORD(ItemBase)

}  // namespace game
