#pragma once
// The inventory grid's designer settings: slot sprites, the rarity borders and the control that
// offers more slots.
#include <string>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace game {

struct InventoryItemParams {
  std::string MythicalSlotSprite = "slot_mythical";
  std::string ActiveSlotSprite = "slot_active";
  std::string InactiveSlotSprite = "slot_inactive";
  std::string IncreaseSpaceSprite = "slot_increase";
  engine::Ref<engine::GameObject> IncreaseSpace;  // shown when the items do not fit in the view
  std::string Common = "rarity_common";
  std::string Uncommon = "rarity_uncommon";
  std::string Rare = "rarity_rare";
  std::string Legendary = "rarity_legendary";
  std::string Mythical = "rarity_mythical";

  const std::string& RaritySprite(InventoryItemRarity rarity) const;
};

}  // namespace game
