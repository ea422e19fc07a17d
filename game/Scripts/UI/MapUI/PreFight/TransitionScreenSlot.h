#pragma once
// One loadout slot of the pre-fight pop-up: the item's icon on its rarity border, or the empty look.
#include <memory>
#include <string>

#include "Scripts/Core/Data/Inventory/InventoryItemInstance.h"
#include "engine/All.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

class TransitionScreenSlot : public engine::Component {
 public:
  // Designer-set.
  std::string _commonBorder, _uncommonBorder, _rareBorder, _legendaryBorder, _mythicalBorder;
  std::string _fullSprite, _emptySprite;
  engine::Ref<ui::Image> _slotImage, _itemImage, _rarityImage;

  bool IsEmpty = true;
  std::shared_ptr<InventoryItemInstance> ItemInstance;

  virtual void Init(const std::shared_ptr<InventoryItemInstance>& item);
  virtual void ResetStats();
  std::string DetermineRarityIcon(const InventoryItemInstance& item) const;
};

// A slot that also shows the stack's amount.
class TransitionScreenSlotItem : public TransitionScreenSlot {
 public:
  engine::Ref<ui::Text> _amountText;

  void Init(const std::shared_ptr<InventoryItemInstance>& item) override;
  void ResetStats() override;
};

}  // namespace game
