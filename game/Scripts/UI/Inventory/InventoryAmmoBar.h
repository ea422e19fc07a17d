#pragma once
// The ammunition bar over the projectile weapons: the amount of each of the four ammunition kinds,
// and a toggle per kind that shows the projectile weapons firing it.
#include <map>
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace game {

class InventoryAmmoBar : public engine::Component {
 public:
  static constexpr const char* SMALL_BORE_ID = "ammo_small-bore";
  static constexpr const char* LARGE_BORE_ID = "ammo_large-bore";
  static constexpr const char* SPECIAL_ID = "ammo_special";
  static constexpr const char* TANK_ID = "ammo_tank";

  // Designer-set.
  engine::Ref<ui::Text> _smallBoreAmmoText, _largeBoreAmmoText, _specialBulletsAmmoText, _tanksAmmoText;
  engine::Ref<ui::Toggle> _smallBoreToggler, _largeBoreToggler, _specialToggler, _tankToggler;

  engine::Event<AmmoType> OnAmmoSelected;

  // The player picked that ammunition kind.
  void SetActive(const engine::Ref<ui::Toggle>& toggler);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<engine::Ref<ui::Toggle>> _togglerList;
  std::map<const ui::Toggle*, AmmoType> _ammoTypeMapping;
};

}  // namespace game
