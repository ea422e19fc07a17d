#pragma once
// Chooses the information screen template of an item by its definition and opens it, replacing the
// screen that is open.
#include <memory>

#include "Scripts/Core/Data/Inventory/InventoryItemInstance.h"
#include "engine/Template.h"

namespace game {

class ItemInfoScreenHandler;

class ItemScreenFactory {
 public:
  // The template for the item's kind; none for a kind without a screen (ammunition, ...).
  static const engine::Template* ChooseTemplate(const ItemBase& definition, const ItemInfoScreenHandler& handler);
  void InstantiateItemScreen(const std::shared_ptr<InventoryItemInstance>& item, ItemInfoScreenHandler& handler);
};

}  // namespace game
