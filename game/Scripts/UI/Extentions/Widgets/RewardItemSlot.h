#pragma once
// A slot of the reward screen: an item's icon, name and amount, and the item it shows. A name too
// long for the slot scrolls, through the slot's sliding label.
#include <memory>
#include <optional>
#include <string>

#include "Scripts/Core/Data/Catalog/ItemBase.h"
#include "Scripts/UI/Extentions/Widgets/MenuItemSlot.h"

namespace game {

class SlidingText;

class RewardItemSlot : public MenuItemSlot {
 public:
  using MenuItemSlot::InitSlot;

  // Designer-set: the scrolling label of the name, when the slot has one.
  engine::Ref<SlidingText> _slidingText;

  const std::shared_ptr<ItemBase>& ItemBase() const { return _itemBase; }

  void InitSlot(std::shared_ptr<game::ItemBase> item, const std::optional<std::string>& sprite,
                const std::optional<std::string>& name, const std::optional<std::string>& amount);

 private:
  std::shared_ptr<game::ItemBase> _itemBase;
};

}  // namespace game
