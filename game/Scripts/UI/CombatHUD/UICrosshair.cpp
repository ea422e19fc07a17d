/*
 * Keeps the crosshair's sprite in step with weapon swaps and its opacity with the player's aim.
 */
#include "Scripts/UI/CombatHUD/UICrosshair.h"

#include "Scripts/Units/Weapons/BaseWeapon.h"

#include "engine/Find.h"

namespace game {

void UICrosshair::Awake() { _playerEntity = engine::FindObjectOfType<PlayerEntity>(); }

void UICrosshair::Start() {
  // Shows the weapon that is already active, without waiting for a swap.
  if (_playerEntity) OnWeaponSwapped(_playerEntity->ActiveGun(), false);
}

void UICrosshair::OnEnable() {
  if (!_playerEntity) return;
  ListenWhileEnabled(_playerEntity->OnSwapWeapon.Subscribe(this, &UICrosshair::OnWeaponSwapped));
  ListenWhileEnabled(_playerEntity->OnTargetAlien.Subscribe(this, &UICrosshair::OnTargetAlien));
}

void UICrosshair::OnWeaponSwapped(const engine::Ref<BaseWeapon>& weapon, bool) {
  if (!weapon || !_crossHair) return;
  if (weapon->CrosshairImage.empty()) {
    // Clearing the sprite also makes HasSprite false, so later aim changes keep the crosshair
    // invisible.
    _crossHair->SetSprite({});
    _crossHair->SetAlpha(0.0f);
    return;
  }
  _crossHair->SetSprite(weapon->CrosshairImage);
  // Asks the player for the current aim, so the new weapon has the right opacity before the next
  // aim event.
  _crossHair->SetAlpha(_playerEntity && _playerEntity->CheckTargetingAlien() ? _inRangeOpacity : _outOfRangeOpacity);
}

void UICrosshair::OnTargetAlien(bool inRange) {
  if (!_crossHair) return;
  _crossHair->SetAlpha(!HasSprite() ? 0.0f : inRange ? _inRangeOpacity : _outOfRangeOpacity);
}

}  // namespace game
