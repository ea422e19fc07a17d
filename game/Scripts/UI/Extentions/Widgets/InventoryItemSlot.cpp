#include "Scripts/UI/Extentions/Widgets/InventoryItemSlot.h"

namespace game {

void InventoryItemSlot::InitSlot(const std::optional<std::string>& sprite, const std::optional<std::string>& name,
                                 const std::optional<std::string>& amount, InventoryItemRarity rarity) {
  MenuItemSlot::InitSlot(sprite, name, amount);
  _rarity = rarity;
  if (!_rarityBorder) return;
  switch (rarity) {
    case InventoryItemRarity::Common: _rarityBorder->SetSprite(_commonBorder); break;
    case InventoryItemRarity::Uncommon: _rarityBorder->SetSprite(_uncommonBorder); break;
    case InventoryItemRarity::Rare: _rarityBorder->SetSprite(_rareBorder); break;
    case InventoryItemRarity::Legendary: _rarityBorder->SetSprite(_legendaryBorder); break;
    case InventoryItemRarity::Mythical: _rarityBorder->SetSprite(_mythicalBorder); break;
  }
}

}  // namespace game
