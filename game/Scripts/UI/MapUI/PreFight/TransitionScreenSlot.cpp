#include "Scripts/UI/MapUI/PreFight/TransitionScreenSlot.h"

#include "Scripts/Manager/IconStorage.h"

namespace game {

void TransitionScreenSlot::Init(const std::shared_ptr<InventoryItemInstance>& item) {
  ItemInstance = item;
  if (_slotImage) _slotImage->SetSprite(_fullSprite);
  if (_itemImage && item && item->ItemTemplate) {
    _itemImage->SetEnabled(true);
    const auto icon = IconStorage::Instance()->GetIcon(item->ItemTemplate->FriendlyID,
                                                       item->ItemTemplate->CatalogItemType, SpriteSize::Default);
    _itemImage->SetSprite(icon.value_or(""));
  }
  if (_rarityImage && item) _rarityImage->SetSprite(DetermineRarityIcon(*item));
  IsEmpty = false;
}

void TransitionScreenSlot::ResetStats() {
  ItemInstance.reset();
  if (_slotImage) _slotImage->SetSprite(_emptySprite);
  if (_itemImage) _itemImage->SetEnabled(false);
  if (_rarityImage) _rarityImage->SetSprite(_commonBorder);
  IsEmpty = true;
}

std::string TransitionScreenSlot::DetermineRarityIcon(const InventoryItemInstance& item) const {
  if (!item.ItemTemplate) return {};
  switch (item.ItemTemplate->InventoryItemRarity) {
    case InventoryItemRarity::Common: return _commonBorder;
    case InventoryItemRarity::Uncommon: return _uncommonBorder;
    case InventoryItemRarity::Rare: return _rareBorder;
    case InventoryItemRarity::Legendary: return _legendaryBorder;
    case InventoryItemRarity::Mythical: return _mythicalBorder;
  }
  return {};
}

void TransitionScreenSlotItem::Init(const std::shared_ptr<InventoryItemInstance>& item) {
  TransitionScreenSlot::Init(item);
  if (_amountText && item) _amountText->SetText(std::to_string(item->Amount));
}

void TransitionScreenSlotItem::ResetStats() {
  if (_amountText) _amountText->SetText("0");
  TransitionScreenSlot::ResetStats();
}

}  // namespace game
