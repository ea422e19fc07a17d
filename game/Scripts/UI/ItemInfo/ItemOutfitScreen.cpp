/*
 * Fills an outfit's screen from its definition once the base Init has run; an item whose
 * definition is no OutfitItem keeps only what the base set up.
 */
#include "Scripts/UI/ItemInfo/ItemOutfitScreen.h"

#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "Scripts/Core/Utils/ItemNumberText.h"
#include "Scripts/Scriptables/Items/OutfitItem.h"
#include "Scripts/UI/ItemInfo/DurabilityViews.h"

namespace game {

void ItemOutfitScreen::Init(const Item& item, InventoryScreen* inventory, std::optional<int> slotIndex) {
  ItemInfoScreen::Init(item, inventory, slotIndex);
  const auto* outfit = item ? dynamic_cast<const OutfitItem*>(item->ItemTemplate.get()) : nullptr;
  if (!outfit) return;
  if (_text) _text->SetText(FloatText(outfit->DefenseAmount));
  ShowDurability(*item, outfit->MaxDurability, _progressBarDurability, _durabilityText);
  // The empty name given for None makes SetPrimaryType hide the primary image.
  SetPrimaryType(_types, outfit->OutfitType == OutfitType::None ? std::string() : EnumName(outfit->OutfitType));
}

}  // namespace game
