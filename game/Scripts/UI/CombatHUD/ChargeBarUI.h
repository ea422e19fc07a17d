#pragma once
// The beam's charge bar: every frame the set gun's charge over its maximum, the fill coloured from
// the empty to the full colour; the beam's states switch its ready and recharging looks.
#include "Scripts/UI/Extentions/Widgets/UIElementToggler.h"
#include "Scripts/UI/Extentions/Widgets/UIProgressBar.h"
#include "Scripts/Units/Weapons/ChargeableGun.h"
#include "ui/Color.h"

namespace game {

class ChargeBarUI : public UIProgressBar {
 public:
  // Designer-set.
  engine::Ref<UIElementToggler> _elementToggler;
  engine::Ref<UIElementToggler> _textToggler;
  engine::Ref<engine::GameObject> _upperObject;
  ui::Color _fullColor{0.0f, 0.8f, 1.0f, 1.0f};
  ui::Color _emptyColor{1.0f, 0.2f, 0.2f, 1.0f};

  engine::Ref<ChargeableGun> _activeGun;  // none shows nothing new

  void SetChargeableGun(engine::Ref<ChargeableGun> gun) { _activeGun = std::move(gun); }
  void SetRecharge(bool recharge, bool ready);
  // The fill colour at a fill, clamped to 0..1.
  ui::Color BlendColor(float fill) const;

 protected:
  void Update() override;
};

}  // namespace game
