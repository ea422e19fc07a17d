#pragma once
// The fight page's HUD, the part of the fight canvas that follows the player's unit: a button per
// gun, the gallery of potions and throwables, the shield's icon and bars, the health bar with its
// floating numbers and the bar of the active weapon's kind. Presses reach the fight controller.
//
// The buttons are locked for reasons (a cool-down, the raised shield, the firing beam); they are
// released, through the delayed toggle that waits until the active gun can be used, only once no
// reason is left.
//
// Sections: wiring · weapon buttons · locks and toggles · gallery and items · shield · health.
#include <set>
#include <string>
#include <vector>

#include "Scripts/UI/CombatHUD/AmmoBarUI.h"
#include "Scripts/UI/CombatHUD/ChargeBarUI.h"
#include "Scripts/UI/CombatHUD/CircularGallery.h"
#include "Scripts/UI/CombatHUD/DynamicGallery.h"
#include "Scripts/UI/CombatHUD/UIMeleeSwingBar.h"
#include "Scripts/UI/CombatHUD/UIShieldProgressBar.h"
#include "Scripts/UI/Extentions/Widgets/UIItemButton.h"
#include "Scripts/UI/Extentions/Widgets/UIProgressBar.h"
#include "Scripts/Units/Player/PlayerEntity.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "ui/Image.h"

namespace game {

class ARFightController;

class CombatHud : public engine::Component {
 public:
  enum class ButtonLock { CoolDown, ShieldUp, BeamFiring };

  // Designer-set.
  engine::Ref<engine::GameObject> _weaponButtonParent;
  engine::Template _uiWeaponPrefab;
  engine::Ref<DynamicGallery> _dynamicGallery;
  engine::Ref<CircularGallery> _circleScrollRectManager;
  engine::Ref<ui::Image> _galleryScrollImage;
  engine::Ref<ChargeBarUI> _chargeBarUI;
  engine::Ref<AmmoBarUI> _ammoBarUI;
  engine::Ref<UIMeleeSwingBar> _meleeSwingBar;
  engine::Ref<UIProgressBar> PlayerhealthBar;
  engine::Ref<engine::GameObject> _feedbackParent;
  engine::Template _combatText;
  engine::Ref<engine::GameObject> _shieldImage;
  engine::Ref<ui::Image> _shieldIcon;
  engine::Ref<ui::Image> _shieldProgressBarIcon;
  engine::Ref<UIProgressBar> _shieldDisabledFillBar;
  float _shieldBreakDelay = 0.2f;

  const std::vector<engine::Ref<UIItemButton>>& SwapWeaponButtons() const { return _swapWeaponButtons; }
  const std::vector<engine::Ref<UIItemButton>>& ItemButtons() const { return _itemButtonsList; }
  const engine::Ref<AmmoBarUI>& AmmoBarUI() const { return _ammoBarUI; }
  const engine::Ref<UIMeleeSwingBar>& MeleeSwingBar() const { return _meleeSwingBar; }
  const engine::Ref<UIShieldProgressBar>& ShieldBar() const { return _shieldInstantiated; }
  bool IsWebEnabled() const { return _isWebEnabled; }
  bool IsLocked(ButtonLock reason) const { return _locks.contains(reason); }

  // Handlers of the player's, its guns' and its shield's events.
  void PlayerWeaponsInstantiated(const std::vector<engine::Ref<BaseWeapon>>& weapons);
  void PlayerWeaponRemoved(int slot, int weaponInstanceId);
  void PlayerSwappedWeapons(const engine::Ref<BaseWeapon>& weapon, bool);
  void PlayerShieldInstantiated(const engine::Ref<BaseShield>& shield);
  void OnShieldStateChanged(BaseShield::ShieldState state);
  void UpdateShieldData(float fraction);
  void OnShieldBreak();
  void UpdateHealthBarDamage(float fraction, float amount);
  void UpdateHealthBarHeal(float fraction, float amount);
  void OnProjectileReloading(WeaponStates state);
  void OnChargeableCharging(WeaponStates state);
  void SetCoolDownSwipe(float seconds);
  void InitGalleryButtons(const std::vector<engine::Ref<UIItemButton>>& buttons);
  void UseItem(const engine::Ref<UIItemButton>& button);
  void ChangeItemAmountUI(const std::string& friendlyId, int amount);

  // Called from elsewhere: the fight controller's web gate, and a plain switch of every button.
  void ToggleWebButton(bool on);
  void ToggleItemAndWeaponButtons(bool on);

 protected:
  void OnEnable() override;
  // The bars start awake (the ammunition bar hears the guns being given) and are then shown by kind.
  void Start() override;
  void OnDisable() override;

 private:
  void MakeUIWeaponButton(const engine::Ref<BaseWeapon>& weapon, bool isSupereffective);
  void RemoveGunListeners();
  void SetGunUI(const engine::Ref<BaseWeapon>& weapon);
  void SetWeaponButtons();
  void DropShieldListeners();
  engine::Routine DestroyBrokenShield(engine::Ref<BaseShield> shield);
  void SetLock(ButtonLock reason, bool locked);
  void StartDelayedToggle(bool on);
  engine::Routine DelayedToggleItemAndWeaponBtns(bool on);
  engine::Routine CoolDownLock(float seconds);
  void ToggleThrowableItemButtons(const engine::Ref<UIItemButton>& button, bool on);
  void ShowCombatNumber(float amount, bool damage);
  bool ActiveGunCanUse() const;

  std::vector<engine::Ref<UIItemButton>> _swapWeaponButtons;
  std::vector<engine::Ref<UIItemButton>> _itemButtonsList;
  std::vector<engine::Ref<ui::Button>> _regularButtonList;
  std::vector<std::uint64_t> _weaponClickConnections;
  bool _isWebEnabled = false;
  engine::Ref<UIShieldProgressBar> _shieldInstantiated;
  engine::Ref<PlayerEntity> _player;
  engine::Ref<ARFightController> _fightController;
  engine::Ref<BaseShield> _listenedShield;
  engine::Ref<BaseWeapon> _listenedGun;
  std::set<ButtonLock> _locks;
  engine::RoutineHandle _toggleRoutine;
  engine::RoutineHandle _coolDownRoutine;
};

}  // namespace game
