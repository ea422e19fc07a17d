#pragma once
// The information screen of a stackable kind (potions, resources, throwables): the owned amount
// against the stack's space.
#include "Scripts/UI/ItemInfo/ItemInfoScreen.h"

namespace game {

class UIMinMaxProgressBar;

class StackableItemInfoScreen : public ItemInfoScreen {
 public:
  static constexpr int DEFAULT_MAX_SIZE = 30;

  // Designer-set.
  engine::Ref<UIMinMaxProgressBar> _progressBar;

  void Init(const Item& item, InventoryScreen* inventory, std::optional<int> slotIndex) override;
};

}  // namespace game
