#include "Scripts/Scriptables/Items/OutfitItem.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

void OutfitItem::FillData(const CatalogItem& item) {
  CommonItemProperties common;
  OutfitItemTemplate outfit;
  if (!ReadDisplayProperties(item, common, outfit)) return;
  FillGameItem(item, common);
  DefenseAmount = outfit.DefenseAmount;
  OutfitType = outfit.OutfitType;
  MaxDurability = outfit.MaxDurability;
}

bool OutfitItem::AreDataTheSame(const CatalogItem& item) const {
  CommonItemProperties common;
  OutfitItemTemplate outfit;
  return TryReadDisplayProperties(item, common, outfit) && SameGameItem(item, common) &&
         DefenseAmount == outfit.DefenseAmount && MaxDurability == outfit.MaxDurability &&
         OutfitType == outfit.OutfitType;
}

bool OutfitItem::ReadAsset(const JsonValue& asset, JsonReadError& error) { return JsonRead(asset, *this, error); }

ORBITSNARE_JSON_RECORD_CODEC(OutfitItem)

}  // namespace game
