#pragma once
// The backend client's catalog and inventory items turned into the game's own records, which the
// catalog and the inventory model read.
#include <vector>

#include "Scripts/Core/Data/Inventory/CatalogItem.h"
#include "Scripts/Core/Data/Inventory/InventoryItem.h"
#include "backend/Records.h"

namespace game {

CatalogItem ToGameCatalogItem(const backend::CatalogItem& item);
std::vector<CatalogItem> ToGameCatalogItems(const std::vector<backend::CatalogItem>& items);
std::vector<InventoryItem> ToGameInventoryItems(const std::vector<backend::InventoryItem>& items);

}  // namespace game
