#include "Scripts/UI/ItemInfo/WeaponShieldScreen.h"

#include "Scripts/Scriptables/Items/ShieldItem.h"
#include "Scripts/UI/ItemInfo/DurabilityViews.h"

namespace game {

void WeaponShieldScreen::Init(const Item& item, InventoryScreen* inventory, std::optional<int> slotIndex) {
  ItemInfoScreen::Init(item, inventory, slotIndex);
  const auto* shield = item ? dynamic_cast<const ShieldItem*>(item->ItemTemplate.get()) : nullptr;
  if (!shield) return;
  for (const auto& entry : shield->MitigationValues) {  // a later entry of a type wins
    if (entry.DamageType == BasicDamageType::Physical && _progressBarPhD) _progressBarPhD->SetFillAmount(entry.Mitigation);
    if (entry.DamageType == BasicDamageType::Energy && _progressBarED) _progressBarED->SetFillAmount(entry.Mitigation);
  }
  ShowDurability(*item, shield->MaxDurability, _progressBarDurability, _durabilityText);
}

}  // namespace game
