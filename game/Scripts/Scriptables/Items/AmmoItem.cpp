#include "Scripts/Scriptables/Items/AmmoItem.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

#include "Scripts/Core/Utils/PlayFabUtils.h"
#include "Scripts/Scriptables/Items/ItemDisplayProperties.h"

namespace game {

ORBITSNARE_JSON_RECORD_CODEC(AmmoItem::AmmoItemTemplate)

void AmmoItem::FillData(const CatalogItem& item) {
  AmmoItemTemplate ammo;
  if (!ReadDisplayProperties(item, ammo)) return;
  FillBase(item);
  InventoryItemType = PlayFabUtils::GetInventoryItemTypeFromTags(item.Tags, FriendlyID);
  AmmoType = ammo.AmmoType;
}

bool AmmoItem::AreDataTheSame(const CatalogItem& item) const {
  AmmoItemTemplate ammo;
  return TryReadDisplayProperties(item, ammo) && SameBase(item) && AmmoType == ammo.AmmoType;
}

bool AmmoItem::ReadAsset(const JsonValue& asset, JsonReadError& error) { return JsonRead(asset, *this, error); }

ORBITSNARE_JSON_RECORD_CODEC(AmmoItem)

}  // namespace game
