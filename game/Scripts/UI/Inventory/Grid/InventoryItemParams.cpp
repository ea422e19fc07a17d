/*
 * Maps a rarity to the designer's border sprite name; the result refers to a member, so it is
 * valid only while these params live.
 */
#include "Scripts/UI/Inventory/Grid/InventoryItemParams.h"

namespace game {

const std::string& InventoryItemParams::RaritySprite(InventoryItemRarity rarity) const {
  switch (rarity) {
    case InventoryItemRarity::Uncommon:
      return Uncommon;
    case InventoryItemRarity::Rare:
      return Rare;
    case InventoryItemRarity::Legendary:
      return Legendary;
    case InventoryItemRarity::Mythical:
      return Mythical;
    // Common has no case of its own and lands here, as does any value not listed.
    default:
      return Common;
  }
}

}  // namespace game
