#include "Scripts/UI/Extentions/Widgets/RewardItemSlot.h"

#include "Scripts/UI/Inventory/Grid/SlidingText.h"

namespace game {

void RewardItemSlot::InitSlot(std::shared_ptr<game::ItemBase> item, const std::optional<std::string>& sprite,
                              const std::optional<std::string>& name, const std::optional<std::string>& amount) {
  _itemBase = std::move(item);
  MenuItemSlot::InitSlot(sprite, name, amount);
  if (_slidingText && _name) _slidingText->ChangeName(*_name);
}

}  // namespace game
