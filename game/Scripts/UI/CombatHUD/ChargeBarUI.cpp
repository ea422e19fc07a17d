/*
 * Draws the set gun's charge each frame as both fill and colour. Without a gun the bar keeps its
 * last look.
 */
#include "Scripts/UI/CombatHUD/ChargeBarUI.h"

#include <algorithm>

namespace game {

void ChargeBarUI::Update() {
  if (!_activeGun) return;
  const float max = _activeGun->MaxCharge();
  const float fill = max > 0.0f ? _activeGun->CurrentChargeValue() / max : 0.0f;  // no item: empty, not NaN
  UpdateBar(fill);
  if (_filledBar) _filledBar->SetColor(BlendColor(fill));
}

ui::Color ChargeBarUI::BlendColor(float fill) const {
  // Limits only the colour mix; the bar itself receives the unclamped fill.
  const float t = std::clamp(fill, 0.0f, 1.0f);
  // Linear mix per channel: with the default colours a fill of 0.5 gives red 0.5, green 0.5 and
  // blue 0.6.
  const auto mix = [t](float a, float b) { return a + (b - a) * t; };
  return {mix(_emptyColor.r, _fullColor.r), mix(_emptyColor.g, _fullColor.g), mix(_emptyColor.b, _fullColor.b),
          mix(_emptyColor.a, _fullColor.a)};
}

void ChargeBarUI::SetRecharge(bool recharge, bool ready) {
  if (_elementToggler) _elementToggler->Toggle(ready);
  if (_textToggler) _textToggler->Toggle(ready);
  if (_upperObject) _upperObject->SetActive(recharge);
}

}  // namespace game
