/*
 * Implements the part of filling, comparing and reading that all item definitions share. The
 * virtual FillData and AreDataTheSame just forward to FillBase and SameBase, which derived classes
 * can call as well.
 */
#include "Scripts/Core/Data/Catalog/ItemBase.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

#include "Scripts/Core/Utils/PlayFabUtils.h"

namespace game {

void ItemBase::FillData(const CatalogItem& item) { FillBase(item); }

bool ItemBase::AreDataTheSame(const CatalogItem& item) const { return SameBase(item); }

bool ItemBase::ReadAsset(const JsonValue& asset, JsonReadError& error) { return JsonRead(asset, *this, error); }

// The rarity is not touched here, so it keeps its earlier value.
void ItemBase::FillBase(const CatalogItem& item) {
  CatalogItemType = PlayFabUtils::GetItemTypeFromContentType(item.ContentType);
  ID = item.Id;
  // The qualifier is needed because the member of the same name hides the enum inside the class.
  InventoryItemType = game::InventoryItemType::None;
  FriendlyID = PlayFabUtils::GetFriendlyIDFromCatalogAlternateIDs(item.AlternateIds).value_or("");
  Title = LocalizedString(item.Title);
  Description = LocalizedString(item.Description);
}

// Derives each value just as FillBase does, including the empty string for a missing friendly ID;
// otherwise a freshly filled definition could still count as different.
bool ItemBase::SameBase(const CatalogItem& item) const {
  return CatalogItemType == PlayFabUtils::GetItemTypeFromContentType(item.ContentType) && ID == item.Id &&
         FriendlyID == PlayFabUtils::GetFriendlyIDFromCatalogAlternateIDs(item.AlternateIds).value_or("") &&
         Title.Neutral == LocalizedString(item.Title).Neutral &&
         Description.Neutral == LocalizedString(item.Description).Neutral;
}

ORBITSNARE_JSON_RECORD_CODEC(ItemBase)

}  // namespace game
