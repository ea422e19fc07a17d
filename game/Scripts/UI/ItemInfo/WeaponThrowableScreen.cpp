#include "Scripts/UI/ItemInfo/WeaponThrowableScreen.h"

#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "Scripts/Core/Utils/ItemNumberText.h"
#include "Scripts/Scriptables/Items/ThrowableItem.h"

namespace game {

void WeaponThrowableScreen::Init(const Item& item, InventoryScreen* inventory, std::optional<int> slotIndex) {
  StackableItemInfoScreen::Init(item, inventory, slotIndex);
  const auto* weapon = item ? dynamic_cast<const WeaponItem*>(item->ItemTemplate.get()) : nullptr;
  if (!weapon) return;
  if (_damageText) _damageText->SetText(FloatText(weapon->Damage));
  SetPrimaryType(_types, EnumName(weapon->BasicDamageType));
}

}  // namespace game
