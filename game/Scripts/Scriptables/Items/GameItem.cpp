#include "Scripts/Scriptables/Items/GameItem.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

#include "Scripts/Core/Utils/PlayFabUtils.h"

namespace game {

void GameItem::FillData(const CatalogItem& item) {
  CommonItemProperties common;
  if (ReadDisplayProperties(item, common)) FillGameItem(item, common);
}

bool GameItem::AreDataTheSame(const CatalogItem& item) const {
  CommonItemProperties common;
  return TryReadDisplayProperties(item, common) && SameGameItem(item, common);
}

bool GameItem::ReadAsset(const JsonValue& asset, JsonReadError& error) { return JsonRead(asset, *this, error); }

void GameItem::FillGameItem(const CatalogItem& item, const CommonItemProperties& common) {
  FillBase(item);
  InventoryItemType = PlayFabUtils::GetInventoryItemTypeFromTags(item.Tags, FriendlyID);
  Type = common.Type;
  DropRate = common.DropRate;
  InventoryItemRarity = common.Rarity;
}

bool GameItem::SameGameItem(const CatalogItem& item, const CommonItemProperties& common) const {
  return SameBase(item) && DropRate == common.DropRate && Type == common.Type && InventoryItemRarity == common.Rarity;
}

ORBITSNARE_JSON_RECORD_CODEC(GameItem)

}  // namespace game
