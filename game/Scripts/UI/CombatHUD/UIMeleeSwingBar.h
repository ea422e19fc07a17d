#pragma once
// The melee swing bar: its arrow slides along the bar with the weapon's oscillating value, within
// the bar's movable share of its width.
#include "Scripts/Units/Weapons/MeleeWeapon.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/RectTransform.h"

namespace game {

class UIMeleeSwingBar : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<ui::RectTransform> _swingArrow;
  engine::Ref<ui::RectTransform> _swingBarImage;
  engine::Ref<ui::RectTransform> _background;
  float _moveableArea = 0.95f;

  engine::Ref<MeleeWeapon> _weapon;

  const engine::Ref<ui::RectTransform>& SwingArrow() const { return _swingArrow; }
  const engine::Ref<ui::RectTransform>& Background() const { return _background; }
  void SetMeleeWeapon(engine::Ref<MeleeWeapon> weapon) { _weapon = std::move(weapon); }

 protected:
  void Update() override;
};

}  // namespace game
