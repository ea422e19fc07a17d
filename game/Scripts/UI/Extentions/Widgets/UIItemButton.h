#pragma once
// The button of one weapon or item in the fight's interface: icon, charges and the selected and
// super-effective looks.
#include <memory>
#include <string>

#include "Scripts/Core/Data/Inventory/InventoryItemInstance.h"
#include "Scripts/Scriptables/UICombatButtonSettings.h"
#include "engine/All.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

class UIItemButton : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<ui::Button> BoundButton;
  engine::Ref<ui::Image> WeaponIcon;
  UICombatButtonSettings _visualSprites;
  engine::Ref<ui::Image> _backGroundImage;
  engine::Ref<ui::Image> _selectedImage;
  bool _usesCharges = false;
  engine::Ref<ui::Image> _amountImage;
  engine::Ref<ui::Text> _chargesText;

  std::shared_ptr<InventoryItemInstance> InventoryItemInstance;
  int Charges = 0;

  bool CurrentCharges() const { return Charges > 0; }
  bool Interactable() const { return BoundButton && BoundButton->interactable(); }
  void SetInteractable(bool value);

  void Init(const std::string& friendlyId, bool isSupereffective);
  void SetCharges(int amount);
  void ToggleButton(bool selected);
  void OnButttonClick();

 protected:
  void OnEnable() override;

 private:
  bool _isSupereffective = false;
};

}  // namespace game
