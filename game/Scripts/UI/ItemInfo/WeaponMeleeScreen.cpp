#include "Scripts/UI/ItemInfo/WeaponMeleeScreen.h"

#include "Scripts/Core/Utils/ItemNumberText.h"
#include "Scripts/Scriptables/Items/MeleeItem.h"
#include "Scripts/UI/ItemInfo/DurabilityViews.h"

namespace game {

void WeaponMeleeScreen::Init(const Item& item, InventoryScreen* inventory, std::optional<int> slotIndex) {
  ItemInfoScreen::Init(item, inventory, slotIndex);
  const auto* weapon = item ? dynamic_cast<const WeaponItem*>(item->ItemTemplate.get()) : nullptr;
  if (!weapon) return;
  // A cool-down of 0 leaves the template's text: there is no rate to show.
  if (_damageText && weapon->CoolDownTime != 0) _damageText->SetText(FloatText(weapon->Damage / weapon->CoolDownTime));
  if (_cooldownText) _cooldownText->SetText(FloatText(weapon->CoolDownTime));
  ShowDurability(*item, weapon->MaxDurability, _progressBar, _durabilityText);
  SetWeaponTypes(_types, *weapon);
}

}  // namespace game
