#include "Scripts/Scriptables/Items/PotionItem.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

#include "Scripts/Core/Utils/PlayFabUtils.h"

namespace game {

void PotionItem::FillData(const CatalogItem& item) {
  CommonItemProperties common;
  PotionItemProperties potion;
  if (!ReadDisplayProperties(item, common, potion)) return;
  FillGameItem(item, common);
  InventoryItemType = PlayFabUtils::GetInventoryItemTypeFromTags(item.Tags, FriendlyID);
  HealAmount = potion.HealAmount;
}

bool PotionItem::AreDataTheSame(const CatalogItem& item) const {
  CommonItemProperties common;
  PotionItemProperties potion;
  return TryReadDisplayProperties(item, common, potion) && SameGameItem(item, common) &&
         HealAmount == potion.HealAmount;
}

bool PotionItem::ReadAsset(const JsonValue& asset, JsonReadError& error) { return JsonRead(asset, *this, error); }

ORBITSNARE_JSON_RECORD_CODEC(PotionItem)

}  // namespace game
