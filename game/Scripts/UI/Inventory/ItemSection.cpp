/*
 * Shows a tab's dot when at least one new item has a catalog type the tab covers. Without storage,
 * server data or an inventory, or with an empty type list, nothing matches and the dot is hidden.
 */
#include "Scripts/UI/Inventory/ItemSection.h"

#include <algorithm>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "engine/GameObject.h"

namespace game {

void ItemSection::UpdateNotificationImage() {
  if (!_notificationImage) return;
  bool show = false;
  auto* storage = LocalDataStorage::Instance();
  if (storage && storage->ServerData && storage->ServerData->Inventory)
    for (const auto& entry : storage->ServerData->Inventory->GetNewItems())
      if (entry && entry->ItemTemplate &&
          std::find(_catalogItemTypes.begin(), _catalogItemTypes.end(), entry->ItemTemplate->CatalogItemType) !=
              _catalogItemTypes.end())
        show = true;
  _notificationImage->gameObject().SetActive(show);
}

}  // namespace game
