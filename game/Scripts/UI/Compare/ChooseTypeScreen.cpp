/*
 * Gives each assigned button its own weapon kind on enable and clears the clicks on disable, so
 * showing the chooser again does not announce a choice twice.
 */
#include "Scripts/UI/Compare/ChooseTypeScreen.h"

namespace game {

void ChooseTypeScreen::OnEnable() {
  const std::pair<engine::Ref<ui::Button>, InventoryItemType> buttons[] = {{_chargeableButton, InventoryItemType::Chargeable},
                                                                           {_projectileButton, InventoryItemType::Projectile},
                                                                           {_meleeButton, InventoryItemType::Melee}};
  // The kind is captured by value, because the local array is gone by the time a button is
  // pressed.
  for (const auto& [button, type] : buttons)
    if (button) button->onClick.Connect([this, type = type] { OnWeaponSelected.Invoke(type); }, this);
}

void ChooseTypeScreen::OnDisable() {
  for (const auto& button : {_chargeableButton, _projectileButton, _meleeButton})
    if (button) button->onClick.Clear();
}

}  // namespace game
