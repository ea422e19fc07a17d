/*
 * Lets a tester steer a running fight by hand: spawn a chosen alien, catch, stun or kill it, heal,
 * kill or arm the player, and change the numbers of live units and weapons. Awake subscribes to
 * the fight controller's two spawn events, whose handlers keep the spawned unit and fill the edit
 * fields from it; the value setters later write those fields back. Update refills the weapon
 * fields whenever another weapon is selected. The test actions ask Allowed first, many also need a
 * fight that has started and not ended, and the value setters mark testing before they write.
 */
#include "Scripts/AR/ARFightControllerTester.h"

#include <cmath>
#include <typeinfo>

#include "Scripts/AR/CombatHUD/CombatHud.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/UI/TestScene/TestToolsEnvironment.h"
#include "Scripts/Units/Alien/States/IdleState.h"
#include "Scripts/Units/Weapons/ChargeableGun.h"
#include "Scripts/Units/Weapons/MeleeWeapon.h"
#include "Scripts/Units/Weapons/ProjectileGun.h"
#include "engine/Template.h"

namespace game {

namespace {

constexpr const char* kName = "ARFightControllerTester";
// Tolerance for the player's health and defence only: a maximum of 100 edited to 100.0005 counts
// as unchanged, while 100.01 is written. The alien's and the weapons' values are compared exactly.
constexpr float kSameValue = 0.001f;

void Warn(const std::string& text) { engine::Log::Warning(std::string("[ARFightControllerTester] ") + text); }

// Where they differ, the edit value goes into the unit's or weapon's value.
void Take(float& target, float value) {
  if (target != value) target = value;
}

// Matches the object's own class only, so a weapon of a class derived from Kind gives false, where
// the dynamic_casts in the setters below would accept it. An empty reference gives false before
// anything is dereferenced.
template <class Kind>
bool IsExactly(const engine::Ref<BaseWeapon>& weapon) {
  if (!weapon) return false;
  const BaseWeapon& held = *weapon;
  return typeid(held) == typeid(Kind);
}

// The idle state that a ShowCase alien's brain runs as its move state.
IdleState* ShowCaseMoveState(const game::Alien& alien) {
  // Null comes back for another alien type, a missing brain, a brain without a move state, or a
  // move state that is not an IdleState, so callers must test the result.
  if (alien.AlienType != AlienTypes::ShowCase || !alien.AlienBrain) return nullptr;
  engine::Ref<FSMBaseState> state;
  if (!alien.AlienBrain->GetState(FSMStateType::Move, state)) return nullptr;
  return dynamic_cast<IdleState*>(state.Get());
}

}  // namespace

// ---- wiring ----

void ARFightControllerTester::Awake() {
  _arFightController = engine::FindObjectOfType<ARFightController>();
  _arGameCanvasController = engine::FindObjectOfType<ARGameCanvasController>();
  _arScanningController = engine::FindObjectOfType<ARScanningController>();
  // Without a fight controller nothing is subscribed, and the later methods test the reference
  // before they use it.
  if (!_arFightController) return;
  _connections += _arFightController->OnAlienSpawned.Subscribe(this, &ARFightControllerTester::SetAlien);
  _connections += _arFightController->OnPlayerSpawned.Subscribe(this, &ARFightControllerTester::SetPlayer);
}

// The mark stays while the test canvas is still up over the map: it is the canvas's until then.
void ARFightControllerTester::OnDestroy() {
  // The subscriptions were made with a pointer to this object, so they are dropped here; a later
  // spawn must not call into a destroyed tester.
  _connections.DisconnectAll();
  MarkTesting(SceneLoader::IsSceneLoaded(SceneLoader::Scenes::TestScene));
}

bool ARFightControllerTester::Allowed() const { return TestToolsAllowed(kName); }

// True only between the fight's start and its end; a missing controller counts as no fight.
bool ARFightControllerTester::IsWithinFight() const {
  return _arFightController && _arFightController->FightHasStarted() && !_arFightController->FightHasEnded();
}

// The same test as IsWithinFight, but it logs the given warning on refusal. Actions that should
// refuse silently call IsWithinFight directly.
bool ARFightControllerTester::InFight(const char* warning) const {
  if (IsWithinFight()) return true;
  engine::Log::Warning(warning);
  return false;
}

// Filling the fields from the new player means that SetPlayerValues, called with nothing edited,
// finds no difference and leaves health and defence alone.
void ARFightControllerTester::SetPlayer(PlayerEntity& player) {
  Player = engine::Ref<PlayerEntity>(&player);
  PlayerMaxHealth = player.MaxHealth();
  PlayerDefenseValue = player.DefenseValue();
}

void ARFightControllerTester::SetAlien(game::Alien& alien) {
  const ServerData* mirror = TestedMirror();
  // Each link of this lookup may be missing: the mirror, its alien table, or an entry for this
  // friendly ID. In each case AlienProperties is emptied, so the previous alien's entry does not
  // linger.
  const AlienTitleData* kinds = mirror && mirror->Title.AlienTitleData ? &*mirror->Title.AlienTitleData : nullptr;
  const game::AlienProperties* kind = kinds ? kinds->GetProperties(alien.FriendlyId) : nullptr;
  AlienProperties = kind ? std::optional(*kind) : std::nullopt;
  Alien = engine::Ref<game::Alien>(&alien);
  AlienBrain = alien.AlienBrain;
  AlienMaxHealth = alien.MaxHealth();
  AlienDefense = alien.DefenseValue();
  AlienWeakenedAt = alien.WeakenedAt();
  AlienlevelingSlice = alien.AlienInstance().ScalingValues.value_or(AlienScalingSlice{});
  // The move fields are filled for a ShowCase alien only; after any other alien they keep what
  // they held.
  if (alien.AlienType != AlienTypes::ShowCase) return;
  AlienMoveSpeed = 0.0f;
  if (const IdleState* move = ShowCaseMoveState(alien)) AlienMoveDuration = move->WaitTime;
}

// ---- spawn ----

void ARFightControllerTester::SpawnAlien() {
  if (!Allowed() || !_arFightController || !_arScanningController) return;
  // The tester's first spawn sets no mark here; from the second on, testing is marked before the
  // alien is replaced.
  if (_spawnedFromTesterCount > 0) MarkTesting(true);
  if (SelectedAlienPrefab.empty()) {
    engine::Log::Info("[ARFightControllerTester asdf] nothing has been selected - > setting Selected Prefab to be first");
    if (PrefabDatabase.AlienPrefabs.empty()) {
      engine::Log::Error("[ARFightControllerTester] The template database lists no alien");
      return;
    }
    SelectedAlienPrefab = PrefabDatabase.AlienPrefabs.front();
  }
  // Flag and name are handed over before InstantlyStartFight, so that a spawn following from that
  // call finds them already set.
  _arFightController->DebugSpecificAlien = true;
  _arFightController->AlienPrefab = SelectedAlienPrefab;
  glm::vec3 position{};
  // A present alien is replaced on the spot: its position is read before the object is destroyed.
  // With neither alien nor player, the position stays at the origin.
  if (const auto& alien = _arFightController->Alien()) {
    position = alien->transform().position();
    engine::Destroy(alien->gameObject());
  } else if (const auto& player = _arFightController->Player()) {
    // Ahead of the player by the distance offset and lower by the height offset. A player at (0,
    // 1, 0) facing (0, 0, 1), with offsets 3 and 1.5, gives (0, -0.5, 3).
    const engine::Transform& at = player->transform();
    position = at.position() + at.forward() * static_cast<float>(_spawn_distance_offset) +
               glm::vec3(0.0f, -1.0f, 0.0f) * _spawn_height_offset;
  }
  ++_spawnedFromTesterCount;
  _arScanningController->InstantlyStartFight(position);
}

// ---- units ----

void ARFightControllerTester::CatchAlien() {
  if (!Allowed() || !InFight()) return;
  if (!Alien) return Warn("Cannot get alien reference, cannot test catch");
  Alien->Catch();
}

void ARFightControllerTester::StunAlien() {
  if (!Allowed() || !InFight()) return;
  if (!Alien) return Warn("Cannot get alien reference, cannot test stun");
  Alien->Stun();
}

void ARFightControllerTester::KillAlien() {
  if (!Allowed() || !InFight()) return;
  // Read from the controller at the time of the call, not from the reference kept by SetAlien as
  // the catch and the stun do.
  const auto& alien = _arFightController->Alien();
  if (!alien) {
    engine::Log::Error("[ARFightControllerTester] Cannot get alien reference, cannot test death");
    return;
  }
  alien->Death();
}

void ARFightControllerTester::HealPlayerToFull() {
  if (!Allowed() || !InFight()) return;
  if (!Player) return Warn("NoPlayer to Heal");
  Player->Heal(Player->MaxHealth());
}

void ARFightControllerTester::KillPlayer() {
  if (!Allowed() || !InFight()) return;
  if (!Player) return Warn("NoPlayer to Kill");
  Player->TakeDamage(Player->MaxHealth());
  // The player's defence takes its share of any hit: the kill must kill all the same.
  if (!Player->IsDead()) {
    // If defence took half of a 100-point hit, a player with 100 health would still have 50.
    // Health is zeroed first, so that Death starts with none left.
    Player->SetCurrentHealth(0.0f);
    Player->Death();
  }
}

void ARFightControllerTester::ActivateShield() {
  if (!Allowed() || !InFight("[ARFightControllerTester] shield cannot be put up becuase fight has not started"))
    return;
  if (!Player) return Warn("No Player To activate shield on");
  Player->Block();
}

void ARFightControllerTester::DeactivateShield() {
  if (!Allowed() || !InFight()) return;
  if (!Player) return Warn("No Player To deactivate shield on");
  Player->Unblock();
}

void ARFightControllerTester::TogglePlayerInvicibility() {
  if (!Allowed() || !InFight()) return;
  if (!Player) return Warn("No Player To make Invicible");
  // The call repeats both checks, because SetPlayerInvisibility can also be called on its own.
  SetPlayerInvisibility(!Player->IsInvincible);
}

// Despite its name, this sets the IsInvincible flag. Without a player it does nothing and logs
// nothing.
void ARFightControllerTester::SetPlayerInvisibility(bool invincible) {
  if (!Allowed() || !InFight()) return;
  if (Player) Player->IsInvincible = invincible;
}

void ARFightControllerTester::EquipWeapon() {
  if (!Allowed() || !IsWithinFight() || !Player) return;
  // The drop-down shows the first weapon before any choice; and no gun is taken without one to give.
  if (selectedWeaponPrefab.empty() && !PrefabDatabase.WeaponPrefabs.empty())
    selectedWeaponPrefab = PrefabDatabase.WeaponPrefabs.front();
  if (!engine::Templates::Find(selectedWeaponPrefab)) {
    Warn("No weapon template \"" + selectedWeaponPrefab + "\" to equip");
    return;
  }
  // Marked only after the template was found, so a refused swap leaves the mark as it was.
  MarkTesting(true);
  Player->RemoveGunFromSlot(1);
  Player->SetGun(selectedWeaponPrefab, 1);
}

void ARFightControllerTester::RestartScene() {
  // No fight is required, so a restart also works before the start and after the end.
  if (!Allowed()) return;
  if (_arGameCanvasController) _arGameCanvasController->ResetScene();
}

// ---- values ----

void ARFightControllerTester::SetPlayerValues() {
  // Needs a player but no running fight, unlike the weapon values below.
  if (!Allowed() || !Player) return;
  MarkTesting(true);
  PlayerEntity& player = *Player;
  if (std::fabs(player.MaxHealth() - PlayerMaxHealth) > kSameValue) {
    // Current health comes down before the maximum, so it never exceeds the new one. Going from
    // 100 of 100 to a maximum of 60 sets current health to 60, then the maximum to 60.
    if (PlayerMaxHealth < player.CurrentHealth()) player.SetCurrentHealth(PlayerMaxHealth);
    player.SetMaxHealth(PlayerMaxHealth);
    // Read back from the player after both setters, so the bar shows what the player really holds:
    // 50 of 200 gives 0.25. A maximum of zero gives an empty bar instead of a division by zero.
    const float fraction = player.MaxHealth() > 0.0f ? player.CurrentHealth() / player.MaxHealth() : 0.0f;
    if (_arGameCanvasController && _arGameCanvasController->_combatHud &&
        _arGameCanvasController->_combatHud->PlayerhealthBar)
      _arGameCanvasController->_combatHud->PlayerhealthBar->UpdateBar(fraction);
  }
  if (std::fabs(player.DefenseValue() - PlayerDefenseValue) > kSameValue) player.SetDefensiveValue(PlayerDefenseValue);
}

void ARFightControllerTester::SetPlayerWeaponValues() {
  if (!Allowed()) return;
  if (!PlayerWeaponToChange) return Warn("no weapon to change");
  if (!IsWithinFight()) return;
  MarkTesting(true);
  BaseWeapon& weapon = *PlayerWeaponToChange;
  // The values shared by all weapons go first, then those of whichever kind the casts below
  // recognise, derived classes included. A weapon of none of the three kinds gets only damage and
  // cool-down.
  SetBaseWeaponProperties(weapon, PlayerWeaponDamage, PlayerWeaponCoolDownTime);
  if (auto* gun = dynamic_cast<ProjectileGun*>(&weapon))
    SetProjectileGunProperties(*gun, PlayerProjReloadTime, PlayerProjShootTime, PlayerProjMaxMagBullets);
  if (auto* beam = dynamic_cast<ChargeableGun*>(&weapon))
    SetChargeableGunProperties(*beam, PlayerChargeableDepleteRate, PlayerChargeableRechargeRate,
                               PlayerChargeableReadyCharge);
  if (auto* melee = dynamic_cast<MeleeWeapon*>(&weapon))
    SetMeleeWeaponProperties(*melee, PlayerMeleeOscilatingSpeed, PlayerMeleeWeaponRange);
}

void ARFightControllerTester::SetAlienValues() {
  if (!Allowed() || !Alien) return;
  MarkTesting(true);
  game::Alien& alien = *Alien;
  if (alien.MaxHealth() != AlienMaxHealth) {
    // Same order as for the player: current health is lowered first, so it does not stand above
    // the new maximum.
    if (alien.CurrentHealth() > AlienMaxHealth) alien.SetCurrentHealth(AlienMaxHealth);
    alien.SetMaxHealth(AlienMaxHealth);
  }
  if (alien.DefenseValue() != AlienDefense) alien.SetDefensiveValue(AlienDefense);
  if (alien.WeakenedAt() != AlienWeakenedAt) alien.SetWeakenedAt(AlienWeakenedAt);
  // Only a ShowCase alien with an idle move state takes the duration; for the others the field has
  // no effect.
  if (IdleState* move = ShowCaseMoveState(alien)) move->WaitTime = AlienMoveDuration;
}

void ARFightControllerTester::SetAlienScaledValues() {
  if (!Allowed() || !IsWithinFight() || !Alien) return;
  MarkTesting(true);
  game::Alien& alien = *Alien;
  // Scales the alien's present values, not its original ones, so repeated calls compound: with an
  // HP factor of 1.2, 100 becomes 120 and then 144.
  AlienMaxHealth = alien.MaxHealth() * AlienlevelingSlice.HP;
  if (alien.CurrentHealth() > AlienMaxHealth) alien.SetCurrentHealth(AlienMaxHealth);
  alien.SetMaxHealth(AlienMaxHealth);
  alien.SetDefensiveValue(alien.DefenseValue() * AlienlevelingSlice.Defense);
  // Both edit fields end up matching the scaled alien; with stale ones, a later SetAlienValues
  // would undo the scaling.
  AlienDefense = alien.DefenseValue();
}

void ARFightControllerTester::SetAlienAttackValues() {
  if (!Allowed()) return;
  // The selected attack is all this needs; neither a running fight nor the kept alien is checked.
  if (!AlienAttackToChange) return Warn("No Alien Attack To Modify");
  MarkTesting(true);
  Take(AlienAttackToChange->Damage, AlienAttackDamage);
  Take(AlienAttackToChange->CoolDownTime, AlienAttackCoolDownTime);
}

// Neither this helper nor the three after it asks Allowed or marks testing; SetPlayerWeaponValues
// does both before calling them.
void ARFightControllerTester::SetBaseWeaponProperties(BaseWeapon& weapon, float damage, float coolDown) {
  Take(weapon.Damage, damage);
  Take(weapon.CoolDownTime, coolDown);
}

void ARFightControllerTester::SetProjectileGunProperties(ProjectileGun& gun, float reloadTime, float shootTime,
                                                         float bullets) {
  Take(gun.ReloadTime, reloadTime);
  Take(gun.ShootTime, shootTime);
  Take(gun.MaxMagBullets, bullets);
}

void ARFightControllerTester::SetChargeableGunProperties(ChargeableGun& gun, float depleteRate, float rechargeRate,
                                                         float readyCharge) {
  Take(gun.DepleteRate, depleteRate);
  Take(gun.RechargeRate, rechargeRate);
  Take(gun.ReadyCharge, readyCharge);
}

void ARFightControllerTester::SetMeleeWeaponProperties(MeleeWeapon& weapon, float oscillatingSpeed, float range) {
  Take(weapon.OscilatingSpeed, oscillatingSpeed);
  Take(weapon.WeaponRange, range);
  // Raised even when neither value differed, and not lowered again by this method.
  if (_arFightController) _arFightController->DebugSpecificWeapon = true;
}

void ARFightControllerTester::InitAlienAttackStats(const BaseWeapon& weapon) {
  AlienAttackDamage = weapon.Damage;
  AlienAttackCoolDownTime = weapon.CoolDownTime;
}

// These three compare exact classes, so at most one is true for a given weapon, and all are false
// when none is selected.
bool ARFightControllerTester::IsPlayerMelee() const { return IsExactly<MeleeWeapon>(PlayerWeaponToChange); }
bool ARFightControllerTester::IsPlayerChargeable() const { return IsExactly<ChargeableGun>(PlayerWeaponToChange); }
bool ARFightControllerTester::IsPlayerProjectile() const { return IsExactly<ProjectileGun>(PlayerWeaponToChange); }

// ---- per-frame edit values ----

void ARFightControllerTester::LoadWeaponValues(const BaseWeapon& weapon) {
  // The reverse of SetPlayerWeaponValues, with the same casts. Fields of the kinds that do not
  // match keep their old numbers, which does no harm to this weapon since the setter skips those
  // kinds too.
  PlayerWeaponDamage = weapon.Damage;
  PlayerWeaponCoolDownTime = weapon.CoolDownTime;
  if (const auto* gun = dynamic_cast<const ProjectileGun*>(&weapon)) {
    PlayerProjShootTime = gun->ShootTime;
    PlayerProjMaxMagBullets = gun->MaxMagBullets;
    PlayerProjReloadTime = gun->ReloadTime;
  }
  if (const auto* beam = dynamic_cast<const ChargeableGun*>(&weapon)) {
    PlayerChargeableDepleteRate = beam->DepleteRate;
    PlayerChargeableRechargeRate = beam->RechargeRate;
    PlayerChargeableReadyCharge = beam->ReadyCharge;
  }
  if (const auto* melee = dynamic_cast<const MeleeWeapon*>(&weapon)) {
    PlayerMeleeOscilatingSpeed = melee->OscilatingSpeed;
    PlayerMeleeWeaponRange = melee->WeaponRange;
  }
}

void ARFightControllerTester::Update() {
  // Loads only when the selection changes; loading every frame would overwrite a number being
  // edited before it could be applied. Clearing the selection is remembered as well, so choosing
  // the same weapon again reloads its values.
  if (PlayerWeaponToChange.Get() != _playerWeaponToChangeSelected.Get()) {
    _playerWeaponToChangeSelected = PlayerWeaponToChange;
    if (PlayerWeaponToChange) LoadWeaponValues(*PlayerWeaponToChange);
  }
  // The same rule for the alien's attack, remembered separately so that changing one selection
  // does not reset the edits of the other.
  if (AlienAttackToChange.Get() != _alienAttackSelected.Get()) {
    _alienAttackSelected = AlienAttackToChange;
    if (AlienAttackToChange) InitAlienAttackStats(*AlienAttackToChange);
  }
}

}  // namespace game
