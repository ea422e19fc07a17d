/*
 * Keeps the fight screen in step with the player, the active gun, the shield and the fight
 * controller by listening to their events. Listeners on the gun and the shield move when these
 * change, so _listenedGun and _listenedShield remember which object to take them off. Clicks
 * travel the other way, from weapon and gallery buttons to the controller or the player.
 * Cool-down, a firing beam and a raised shield each put a reason into _locks; releasing the last
 * one starts a coroutine that waits for the active gun before it enables the buttons.
 */
#include "Scripts/AR/CombatHUD/CombatHud.h"

#include <algorithm>
#include <typeinfo>

#include "Scripts/AR/ARFightController.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Manager/IconStorage.h"
#include "Scripts/Scriptables/Items/PotionItem.h"
#include "Scripts/Scriptables/Items/ThrowableItem.h"
#include "Scripts/UI/CombatHUD/CombatNumberText.h"
#include "Scripts/UI/CombatHUD/UIFloatingCombatText.h"
#include "Scripts/Units/Combat/DamageModifiersHandler.h"
#include "Scripts/Units/Weapons/ChargeableGun.h"
#include "Scripts/Units/Weapons/MeleeWeapon.h"
#include "Scripts/Units/Weapons/ProjectileGun.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "ui/GridLayoutGroup.h"

namespace game {

namespace {

// True for the class T alone: typeid of a polymorphic object gives its dynamic type, so a subclass
// of T fails here, while As accepts it.
template <class T>
bool IsExactly(const engine::Ref<BaseWeapon>& weapon) {
  if (!weapon) return false;
  const BaseWeapon& held = *weapon;
  return typeid(held) == typeid(T);
}

template <class T>
engine::Ref<T> As(const engine::Ref<BaseWeapon>& weapon) {
  return engine::Ref<T>(dynamic_cast<T*>(weapon.Get()));
}

// The pointer is borrowed from the button's item, so use it at once and do not store it. Null
// means either no item or an item of another kind.
const ThrowableItem* ThrowableOf(const UIItemButton& button) {
  if (!button.InventoryItemInstance) return nullptr;
  return dynamic_cast<const ThrowableItem*>(button.InventoryItemInstance->ItemTemplate.get());
}

bool IsPotion(const UIItemButton& button) {
  return button.InventoryItemInstance &&
         dynamic_cast<const PotionItem*>(button.InventoryItemInstance->ItemTemplate.get()) != nullptr;
}

// An object without a parent counts as index 0, just like a first child.
int SiblingIndex(const engine::GameObject& object) {
  const engine::GameObject* parent = object.parentObject();
  if (!parent) return 0;
  const auto& children = parent->children();
  for (std::size_t i = 0; i < children.size(); ++i)
    if (children[i].get() == &object) return static_cast<int>(i);
  return 0;
}

}  // namespace

// ---- wiring ----

void CombatHud::OnEnable() {
  _player = engine::FindObjectOfType<PlayerEntity>();
  _fightController = engine::FindObjectOfType<ARFightController>();
  if (_player) {
    ListenWhileEnabled(_player->OnShieldInstantiated.Subscribe(this, &CombatHud::PlayerShieldInstantiated));
    ListenWhileEnabled(_player->OnWeaponsInstantiated.Subscribe(this, &CombatHud::PlayerWeaponsInstantiated));
    ListenWhileEnabled(_player->onWeaponRemoved.Subscribe(this, &CombatHud::PlayerWeaponRemoved));
    ListenWhileEnabled(_player->OnDamageTaken.Subscribe(this, &CombatHud::UpdateHealthBarDamage));
    ListenWhileEnabled(_player->OnHeal.Subscribe(this, &CombatHud::UpdateHealthBarHeal));
    ListenWhileEnabled(_player->OnSwapWeapon.Subscribe(this, &CombatHud::PlayerSwappedWeapons));
    // Filled by hand because the damage and heal events report only later changes. A maximum of 0
    // gives an empty bar instead of a division by zero.
    if (PlayerhealthBar)
      PlayerhealthBar->UpdateBar(_player->MaxHealth() > 0.0f ? _player->CurrentHealth() / _player->MaxHealth() : 0.0f);
  }
  if (_fightController) ListenWhileEnabled(_fightController->OnHeal.Subscribe(this, &CombatHud::ChangeItemAmountUI));
  if (_dynamicGallery) {
    // Both subscriptions come before Init, so an OnItemsSpawned raised while Init runs still
    // reaches InitGalleryButtons.
    ListenWhileEnabled(_dynamicGallery->OnItemsSpawned.Subscribe(this, &CombatHud::InitGalleryButtons));
    ListenWhileEnabled(_dynamicGallery->OnButtonClicked.Subscribe(this, &CombatHud::UseItem));
    const auto* storage = LocalDataStorage::Instance();
    const auto& equipped = storage->ServerData ? storage->ServerData->Player.EquippedItems() : std::nullopt;
    _dynamicGallery->Init(equipped && equipped->EquippedItems ? *equipped->EquippedItems : EquippedItemType{});
  }
}

// Picks the bars for the gun already in hand; the gun's listeners are added in
// PlayerSwappedWeapons.
void CombatHud::Start() { SetGunUI(_player ? _player->ActiveGun() : engine::Ref<BaseWeapon>{}); }

// The shield, gun and click handlers were not registered through ListenWhileEnabled, so they are
// taken off by hand here.
void CombatHud::OnDisable() {
  DropShieldListeners();
  RemoveGunListeners();
  for (std::size_t i = 0; i < _swapWeaponButtons.size() && i < _weaponClickConnections.size(); ++i)
    if (_swapWeaponButtons[i] && _swapWeaponButtons[i]->BoundButton)
      _swapWeaponButtons[i]->BoundButton->onClick.Disconnect(_weaponClickConnections[i]);
  _weaponClickConnections.clear();
}

// ---- weapon buttons ----

void CombatHud::PlayerWeaponsInstantiated(const std::vector<engine::Ref<BaseWeapon>>& weapons) {
  const engine::Ref<Alien> alien = _fightController ? _fightController->Alien() : engine::Ref<Alien>{};
  const std::vector<DamageType> none;
  for (const auto& weapon : weapons) {
    if (!weapon) continue;
    // The weapon's own Damage serves only when it has no base stats. Without an alien, the weapon
    // is compared with an empty list of damage types.
    const float damage = weapon->BaseStats() ? weapon->BaseStats()->Damage : weapon->Damage;
    const auto& effects = weapon->Effects();
    const bool super = DamageModifiersHandler::DetermineSupereffectiveness(
                           damage, weapon->DamageTypes(), alien ? alien->AllDamageTypes() : none,
                           effects ? *effects : StatusEffectThresholds{})
                           .IsSupereffective;
    MakeUIWeaponButton(weapon, super);
  }
  if (const auto column = _weaponButtonParent ? _weaponButtonParent->GetComponent<ui::GridLayoutGroup>()
                                              : engine::Ref<ui::GridLayoutGroup>{})
    column->SetLayout();
}

// Adds one entry to both _swapWeaponButtons and _weaponClickConnections, so index i means the same
// button in each. A button with nothing to click stores 0 as its connection for that reason, and a
// failed template adds to neither list.
void CombatHud::MakeUIWeaponButton(const engine::Ref<BaseWeapon>& weapon, bool isSupereffective) {
  auto object = engine::Instantiate(_uiWeaponPrefab, _weaponButtonParent);
  auto button = object ? object->GetComponent<UIItemButton>() : engine::Ref<UIItemButton>{};
  if (!button) {
    engine::Log::Error("[CombatHud] The weapon button template has no item button");
    return;
  }
  // Read once and captured by the click handler: the first child swaps to the first gun, a later
  // one to the second. Removing a button does not change what the others call.
  const bool first = SiblingIndex(*object) == 0;
  if (button->BoundButton)
    _weaponClickConnections.push_back(button->BoundButton->onClick.Connect(
        [this, first] {
          if (!_fightController) return;
          if (first)
            _fightController->SwapFirstGun();
          else
            _fightController->SwapSecondGun();
        },
        this));
  else
    _weaponClickConnections.push_back(0);
  button->Init(weapon->BaseStats() ? weapon->BaseStats()->FriendlyID : std::string(), isSupereffective);
  _swapWeaponButtons.push_back(button);
}

// Erases the slot from both lists to keep them aligned. With two buttons, removing slot 0 moves
// the second to index 0, the index SetWeaponButtons then compares with the active weapon. A slot
// out of range is ignored.
void CombatHud::PlayerWeaponRemoved(int slot, int) {
  if (slot < 0 || slot >= static_cast<int>(_swapWeaponButtons.size())) return;
  const auto index = static_cast<std::size_t>(slot);
  if (_swapWeaponButtons[index]) engine::Destroy(_swapWeaponButtons[index]->gameObject());
  _swapWeaponButtons.erase(_swapWeaponButtons.begin() + slot);
  if (index < _weaponClickConnections.size()) _weaponClickConnections.erase(_weaponClickConnections.begin() + slot);
}

void CombatHud::PlayerSwappedWeapons(const engine::Ref<BaseWeapon>& weapon, bool) {
  RemoveGunListeners();
  SetGunUI(weapon);
  _listenedGun = weapon;
  // The exact class decides what is listened to. A chargeable gun gets no cool-down listener: its
  // Using state takes a lock of its own instead.
  if (IsExactly<ProjectileGun>(weapon)) {
    weapon->OnStateChanged.Add(this, &CombatHud::OnProjectileReloading);
    weapon->OnCoolDownSwipe.Add(this, &CombatHud::SetCoolDownSwipe);
  } else if (IsExactly<ChargeableGun>(weapon)) {
    // The event tells only of changes, so the state the gun already has is applied by hand. A gun
    // swapped in while Using takes its lock here.
    OnChargeableCharging(weapon->State());
    weapon->OnStateChanged.Add(this, &CombatHud::OnChargeableCharging);
  } else if (weapon) {
    weapon->OnCoolDownSwipe.Add(this, &CombatHud::SetCoolDownSwipe);
  }
  SetWeaponButtons();
}

// Handlers were added to the gun that was active then, which is no longer the active one when a
// swap is announced: they are dropped from that gun.
void CombatHud::RemoveGunListeners() {
  if (!_listenedGun) return;
  _listenedGun->OnStateChanged.Remove(this, &CombatHud::OnProjectileReloading);
  _listenedGun->OnStateChanged.Remove(this, &CombatHud::OnChargeableCharging);
  _listenedGun->OnCoolDownSwipe.Remove(this, &CombatHud::SetCoolDownSwipe);
  _listenedGun = {};
  SetLock(ButtonLock::BeamFiring, false);  // a beam no longer followed fires no more for the buttons
}

// Subclasses count here, unlike in the choice of listeners. The charge and swing bars are handed
// an empty reference when the gun is of another kind.
void CombatHud::SetGunUI(const engine::Ref<BaseWeapon>& weapon) {
  auto chargeable = As<ChargeableGun>(weapon);
  auto melee = As<MeleeWeapon>(weapon);
  if (_chargeBarUI) {
    _chargeBarUI->gameObject().SetActive(static_cast<bool>(chargeable));
    _chargeBarUI->SetChargeableGun(chargeable);
  }
  if (_meleeSwingBar) {
    _meleeSwingBar->gameObject().SetActive(static_cast<bool>(melee));
    _meleeSwingBar->SetMeleeWeapon(melee);
  }
  if (_ammoBarUI) _ammoBarUI->gameObject().SetActive(static_cast<bool>(As<ProjectileGun>(weapon)));
}

void CombatHud::SetWeaponButtons() {
  // Without a player, -1 matches no weapon button. Throwables share one slot, so all their buttons
  // get the same flag.
  const int active = _player ? _player->ActiveWeaponIndex() : -1;
  for (std::size_t i = 0; i < _swapWeaponButtons.size(); ++i)
    if (_swapWeaponButtons[i]) _swapWeaponButtons[i]->ToggleButton(static_cast<int>(i) == active);
  for (const auto& button : _itemButtonsList)
    if (button && ThrowableOf(*button)) button->ToggleButton(active == PlayerEntity::THROWER_SLOT);
}

void CombatHud::OnProjectileReloading(WeaponStates state) {
  if (!_ammoBarUI) return;
  if (state == WeaponStates::Reloading) _ammoBarUI->SetReload(false);
  if (state == WeaponStates::Ready) _ammoBarUI->SetReload(true);
}

// Using takes the beam lock, and Charging or Ready gives it back. Charged changes only the bar and
// leaves the lock as it was.
void CombatHud::OnChargeableCharging(WeaponStates state) {
  switch (state) {
    case WeaponStates::Using:
      SetLock(ButtonLock::BeamFiring, true);
      if (_chargeBarUI) _chargeBarUI->SetRecharge(false, false);
      break;
    case WeaponStates::Charged:
      if (_chargeBarUI) _chargeBarUI->SetRecharge(false, false);
      break;
    case WeaponStates::Charging:
      SetLock(ButtonLock::BeamFiring, false);
      if (_chargeBarUI) _chargeBarUI->SetRecharge(true, false);
      break;
    case WeaponStates::Ready:
      SetLock(ButtonLock::BeamFiring, false);
      if (_chargeBarUI) _chargeBarUI->SetRecharge(true, true);
      break;
    default:
      break;
  }
}

// ---- locks and toggles ----

void CombatHud::SetCoolDownSwipe(float seconds) {
  _regularButtonList.clear();
  for (const auto& button : _swapWeaponButtons)
    if (button && button->BoundButton) _regularButtonList.push_back(button->BoundButton);
  // A newer cool-down replaces the one running: the lock ends with the last one.
  if (_coolDownRoutine.IsRunning()) StopCoroutine(_coolDownRoutine);
  _coolDownRoutine = StartCoroutine(CoolDownLock(seconds));
}

// If a 2 s cool-down is running and a 1 s one arrives after 0.5 s, the first is stopped before its
// release and the second frees the lock at about 1.5 s. The reason stays in _locks throughout, and
// one erase clears it.
engine::Routine CombatHud::CoolDownLock(float seconds) {
  SetLock(ButtonLock::CoolDown, true);
  co_await engine::WaitForSeconds{seconds};
  _coolDownRoutine = {};
  SetLock(ButtonLock::CoolDown, false);
}

// With ShieldUp and CoolDown both held, lowering the shield leaves one reason and the buttons stay
// off; the end of the cool-down empties _locks and starts the enabling. Releasing a reason that is
// not held returns early, so it cannot enable buttons that were switched off by another route.
void CombatHud::SetLock(ButtonLock reason, bool locked) {
  if (locked) {
    _locks.insert(reason);
    StartDelayedToggle(false);
    return;
  }
  if (_locks.erase(reason) == 0) return;
  if (_locks.empty()) StartDelayedToggle(true);
}

// Goes past _locks: it neither adds a reason nor looks at those held.
void CombatHud::ToggleItemAndWeaponButtons(bool on) { StartDelayedToggle(on); }

// A newer request stops the one still waiting. A lock taken while an enabling waits for the gun
// therefore cancels that enabling.
void CombatHud::StartDelayedToggle(bool on) {
  if (_toggleRoutine.IsRunning()) StopCoroutine(_toggleRoutine);
  _toggleRoutine = StartCoroutine(DelayedToggleItemAndWeaponBtns(on));
}

bool CombatHud::ActiveGunCanUse() const { return _player && _player->ActiveGun() && _player->ActiveGun()->CanUse(); }

// Switching off needs no wait. Switching on waits for a usable gun, and keeps waiting while there
// is no player or no active gun.
engine::Routine CombatHud::DelayedToggleItemAndWeaponBtns(bool on) {
  if (on) co_await engine::WaitUntil{[this] { return ActiveGunCanUse(); }};
  _toggleRoutine = {};
  for (const auto& button : _swapWeaponButtons)
    if (button && button->BoundButton) button->BoundButton->SetInteractable(on);
  // Throwables and potions whose CurrentCharges() tests false are left as they are in both
  // directions, so the end of a lock does not enable them.
  for (const auto& button : _itemButtonsList) {
    if (!button) continue;
    if (ThrowableOf(*button))
      ToggleThrowableItemButtons(button, on);
    else if (IsPotion(*button) && button->CurrentCharges() && button->BoundButton)
      button->BoundButton->SetInteractable(on);
  }
}

void CombatHud::ToggleThrowableItemButtons(const engine::Ref<UIItemButton>& button, bool on) {
  const ThrowableItem* item = ThrowableOf(*button);
  if (!item || !button->BoundButton || !button->CurrentCharges()) return;
  // An explosive follows the flag directly. A web follows it only while _isWebEnabled is set, so
  // the end of a lock does not enable a web that ToggleWebButton has held back.
  if (item->ThrowableType == ThrowableType::Explosive || (item->ThrowableType == ThrowableType::Web && _isWebEnabled))
    button->BoundButton->SetInteractable(on);
}

void CombatHud::ToggleWebButton(bool on) {
  bool found = false;
  for (const auto& button : _itemButtonsList) {
    const ThrowableItem* item = button ? ThrowableOf(*button) : nullptr;
    if (!item || item->ThrowableType != ThrowableType::Web) continue;
    found = true;
    if (button->BoundButton) button->BoundButton->SetInteractable(on);
  }
  // Remembered for later toggles, but only if a web button exists; otherwise the earlier value
  // stands.
  if (found) _isWebEnabled = on;
}

// ---- gallery and items ----

void CombatHud::InitGalleryButtons(const std::vector<engine::Ref<UIItemButton>>& buttons) {
  // An empty gallery hides its scroll image and skips the layout.
  if (buttons.empty()) {
    if (_galleryScrollImage) _galleryScrollImage->gameObject().SetActive(false);
    return;
  }
  _itemButtonsList.insert(_itemButtonsList.end(), buttons.begin(), buttons.end());
  if (const auto column = _dynamicGallery ? _dynamicGallery->GetComponent<ui::GridLayoutGroup>()
                                          : engine::Ref<ui::GridLayoutGroup>{})
    column->SetLayout();
}

// A click is dropped once the fight has ended or while the active gun cannot be used. A throwable
// makes the player swap weapons by the item's id; a potion goes to the fight controller, whose
// OnHeal event is the one ChangeItemAmountUI listens to.
void CombatHud::UseItem(const engine::Ref<UIItemButton>& button) {
  if ((_fightController && _fightController->FightHasEnded()) || !ActiveGunCanUse()) return;
  if (!button || !button->InventoryItemInstance) return;
  if (ThrowableOf(*button)) {
    if (_player && button->InventoryItemInstance->ItemTemplate)
      _player->SwapToWebGun(button->InventoryItemInstance->ItemTemplate->FriendlyID);
  } else if (IsPotion(*button) && _fightController && button->InventoryItemInstance->ItemTemplate) {
    _fightController->HealPlayer(button->InventoryItemInstance->ItemTemplate->FriendlyID);
  }
}

// Updates the first button whose item has this id and stops there.
void CombatHud::ChangeItemAmountUI(const std::string& friendlyId, int amount) {
  for (const auto& button : _itemButtonsList) {
    if (!button || !button->InventoryItemInstance || !button->InventoryItemInstance->ItemTemplate) continue;
    if (button->InventoryItemInstance->ItemTemplate->FriendlyID != friendlyId) continue;
    button->SetCharges(amount);
    return;
  }
}

// ---- shield ----

void CombatHud::PlayerShieldInstantiated(const engine::Ref<BaseShield>& shield) {
  if (!shield) {
    if (_shieldImage) _shieldImage->SetActive(false);
    engine::Log::Info("[Shield] Player Has No Shield");
    return;
  }
  const std::string friendlyId = shield->Stats() ? shield->Stats()->FriendlyID : std::string();
  auto* icons = IconStorage::Instance();
  if (_shieldIcon) _shieldIcon->SetSprite(icons->GetIcon(friendlyId, CatalogItemType::None, SpriteSize::Thumbnail).value_or(""));
  if (_shieldProgressBarIcon)
    _shieldProgressBarIcon->SetSprite(icons->GetIcon(friendlyId, CatalogItemType::None, SpriteSize::Unique).value_or(""));
  if (_shieldImage) _shieldImage->SetActive(true);
  const float max = shield->Stats() ? shield->Stats()->MaxDurability : 0.0f;
  if (_shieldDisabledFillBar) _shieldDisabledFillBar->UpdateBar(max > 0.0f ? shield->CurrentBlockAmount() / max : 0.0f);
  // Must come before _listenedShield is overwritten, or the earlier shield could no longer be
  // reached to remove its handlers. It also keeps a shield announced twice from being heard twice.
  DropShieldListeners();
  _listenedShield = shield;
  shield->OnDamageMitigated.Add(this, &CombatHud::UpdateShieldData);
  shield->OnStateChanged.Add(this, &CombatHud::OnShieldStateChanged);
  shield->OnShieldBreak.Add(this, &CombatHud::OnShieldBreak);
}

void CombatHud::DropShieldListeners() {
  if (!_listenedShield) return;
  _listenedShield->OnDamageMitigated.Remove(this, &CombatHud::UpdateShieldData);
  _listenedShield->OnStateChanged.Remove(this, &CombatHud::OnShieldStateChanged);
  _listenedShield->OnShieldBreak.Remove(this, &CombatHud::OnShieldBreak);
  _listenedShield = {};
}

void CombatHud::OnShieldStateChanged(BaseShield::ShieldState state) {
  const engine::Ref<BaseShield> shield = _listenedShield;
  // The progress bar is made at the first state change rather than with the shield, and is then
  // kept and only shown or hidden.
  if (!_shieldInstantiated && shield && !shield->ShieldUIPrefab.empty()) {
    auto object = engine::Templates::Instantiate(shield->ShieldUIPrefab, engine::Ref<engine::GameObject>(&gameObject()));
    _shieldInstantiated = object ? object->GetComponent<UIShieldProgressBar>() : engine::Ref<UIShieldProgressBar>{};
  }
  // Any state but Active counts as lowered: the idle image returns, scrolling is enabled and the
  // ShieldUp lock is released.
  const bool raised = state == BaseShield::ShieldState::Active;
  if (_shieldImage) _shieldImage->SetActive(!raised);
  if (_shieldInstantiated) _shieldInstantiated->gameObject().SetActive(raised);
  if (_circleScrollRectManager) _circleScrollRectManager->SetEnabled(!raised);
  SetLock(ButtonLock::ShieldUp, raised);
  // Sent after the bar is made, so a new bar starts at the shield's present fraction.
  if (shield) {
    const float max = shield->Stats() ? shield->Stats()->MaxDurability : 0.0f;
    UpdateShieldData(max > 0.0f ? shield->CurrentBlockAmount() / max : 0.0f);
  }
}

void CombatHud::UpdateShieldData(float fraction) {
  if (_shieldInstantiated) _shieldInstantiated->UpdateBar(fraction);
  if (_shieldDisabledFillBar) _shieldDisabledFillBar->UpdateBar(fraction);
}

void CombatHud::OnShieldBreak() {
  UpdateShieldData(0.0f);
  // Copied first because DropShieldListeners empties _listenedShield, which would leave nothing to
  // destroy.
  const engine::Ref<BaseShield> shield = _listenedShield;
  DropShieldListeners();
  if (shield) StartCoroutine(DestroyBrokenShield(shield));
}

// Takes the reference by value: the coroutine outlives OnShieldBreak, whose local is gone once the
// wait begins. It is tested again afterwards because the shield may have been destroyed meanwhile.
engine::Routine CombatHud::DestroyBrokenShield(engine::Ref<BaseShield> shield) {
  co_await engine::WaitForSeconds{_shieldBreakDelay};
  if (shield) engine::Destroy(shield->gameObject());
}

// ---- health ----

void CombatHud::UpdateHealthBarDamage(float fraction, float amount) {
  if (PlayerhealthBar) PlayerhealthBar->UpdateBar(fraction);
  if (amount != 0.0f) ShowCombatNumber(amount, true);
}

void CombatHud::UpdateHealthBarHeal(float fraction, float amount) {
  if (PlayerhealthBar) PlayerhealthBar->UpdateBar(fraction);
  if (amount != 0.0f) ShowCombatNumber(amount, false);
}

void CombatHud::ShowCombatNumber(float amount, bool damage) {
  if (!_combatText) return;
  auto object = engine::Instantiate(_combatText, _feedbackParent);
  auto number = object ? object->GetComponent<UIFloatingCombatText>() : engine::Ref<UIFloatingCombatText>{};
  if (!number) return;
  const std::string text = CombatNumberText(amount);
  if (damage)
    number->SetCombatTextDamage(text);
  else
    number->SetCombatTextHeal(text);
  // Comes last, once the text is set, so the feedback does not start on an empty number.
  number->PlayFeedBack();
}

}  // namespace game
