#pragma once
// A tab header of the inventory: its dot shows while some new item is of a catalog type the tab
// covers.
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Image.h"

namespace game {

class ItemSection : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<ui::Image> _notificationImage;
  std::vector<CatalogItemType> _catalogItemTypes;

  void Init() { UpdateNotificationImage(); }
  void UpdateNotificationImage();
};

}  // namespace game
