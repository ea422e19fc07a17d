#include "Scripts/Scriptables/Items/ShieldItem.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

#include "Scripts/Core/Utils/PlayFabUtils.h"

namespace game {

void ShieldItem::FillData(const CatalogItem& item) {
  ShieldItemTemplate shield;
  if (!ReadDisplayProperties(item, shield)) return;
  FillBase(item);
  InventoryItemType = PlayFabUtils::GetInventoryItemTypeFromTags(item.Tags, FriendlyID);
  MitigationValues = shield.MitigationValues.value_or(std::vector<ShieldMitigationValues>{});
  BasicDamageType = shield.BasicDamageType;
  MaxDurability = shield.MaxDurability;
}

bool ShieldItem::AreDataTheSame(const CatalogItem& item) const {
  ShieldItemTemplate shield;
  return TryReadDisplayProperties(item, shield) && SameBase(item) && BasicDamageType == shield.BasicDamageType &&
         MaxDurability == shield.MaxDurability &&
         MitigationValues == shield.MitigationValues.value_or(std::vector<ShieldMitigationValues>{});
}

bool ShieldItem::ReadAsset(const JsonValue& asset, JsonReadError& error) { return JsonRead(asset, *this, error); }

ORBITSNARE_JSON_RECORD_CODEC(ShieldItem)

}  // namespace game
