#include "Scripts/UI/Extentions/Widgets/UIItemButton.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Tutorials/Tutorials.h"
#include "Scripts/Manager/IconStorage.h"
#include "Scripts/UI/Screens/ScreenManager.h"

namespace game {

void UIItemButton::SetInteractable(bool value) {
  if (BoundButton) BoundButton->SetInteractable(value);
  ToggleButton(value);
}

void UIItemButton::Init(const std::string& friendlyId, bool isSupereffective) {
  const auto& inventory = LocalDataStorage::Instance()->ServerData->Inventory;
  InventoryItemInstance = inventory ? inventory->GetItem(friendlyId) : nullptr;
  if (!InventoryItemInstance) {
    const std::string message = "Inventory item instance for item " + friendlyId + " not found";
    engine::Log::Error("[UIItemButton] - " + message);
    if (ScreenManager::Exist())
      ScreenManager::Instance()->OpenPopUp(ScreenManager::PopUpType::ErrorPopup, message, true, 5.0f);
  }
  if (WeaponIcon)
    WeaponIcon->SetSprite(IconStorage::Instance()->GetIcon(friendlyId, CatalogItemType::None, SpriteSize::Default).value_or(""));
  _isSupereffective = isSupereffective;
  SetCharges(inventory ? inventory->GetInventoryItemCount(friendlyId) : 0);
}

void UIItemButton::SetCharges(int amount) {
  if (Tutorials::Played(TutorialID::Combat)) {
    if (!_chargesText || !_amountImage) return;
    Charges = amount;
    _chargesText->SetText(std::to_string(Charges));
    if (Charges < 1) SetInteractable(false);
    return;
  }
  if (_amountImage) _amountImage->gameObject().SetActive(false);
}

void UIItemButton::ToggleButton(bool selected) {
  const float inactive = _visualSprites.InactiveAlpha;
  if (WeaponIcon) WeaponIcon->SetAlpha(selected ? (_usesCharges && Charges <= 0 ? inactive : 1.0f) : inactive);
  if (_backGroundImage) {
    if (selected)
      _backGroundImage->SetSprite(_isSupereffective ? _visualSprites.SuperActiveBackground : _visualSprites.StandardActiveBackground);
    else
      _backGroundImage->SetSprite(_isSupereffective ? _visualSprites.SuperInactiveBackground
                                                    : _visualSprites.StandardInactiveBackground);
    _backGroundImage->SetAlpha(selected ? 1.0f : inactive);
  }
  if (_selectedImage) {
    _selectedImage->SetSprite(selected ? (_isSupereffective ? _visualSprites.SuperSelection : _visualSprites.StandardSelection)
                                       : std::string());
    _selectedImage->SetAlpha(selected ? 1.0f : 0.0f);
  }
}

void UIItemButton::OnEnable() {
  if (auto button = GetComponent<ui::Button>())
    ListenWhileEnabled(button->onClick.Subscribe(this, &UIItemButton::OnButttonClick));
}

void UIItemButton::OnButttonClick() { engine::Log::Debug("GALLERY! ItemButton clicked: " + gameObject().name()); }

}  // namespace game
