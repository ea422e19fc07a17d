#pragma once
// The chooser of the weapon kind to compare with: chargeable, projectile or melee.
#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "ui/Button.h"

namespace game {

class ChooseTypeScreen : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<ui::Button> _chargeableButton, _projectileButton, _meleeButton;

  engine::Event<InventoryItemType> OnWeaponSelected;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
