#pragma once
// The fight's test bench: a tester spawns a chosen alien at once (no scanning), replaces it, catches,
// stuns or kills it, heals or kills the player, raises or lowers the shield, makes the player
// invincible, gives another weapon, changes the values of the player, the alien, one weapon and one
// attack, and restarts the scene. The AR test pages drive it. Changes of values or weapons, and
// every bench spawn after the first, mark the game as under test, so that the fight holds its end
// report back. In production every operation is refused with a warning.
//
// Sections: wiring · spawn · units · values · per-frame edit values.
#include <string>

#include <glm/vec3.hpp>

#include "Scripts/AR/ARFightController.h"
#include "Scripts/AR/ARGameCanvasController.h"
#include "Scripts/AR/ARScanningController.h"
#include "Scripts/Core/Data/Aliens/AlienProperties.h"
#include "Scripts/Core/Data/Aliens/AlienScalingSlice.h"
#include "Scripts/Scriptables/PrefabDatabase.h"
#include "Scripts/Units/StateMachine/FSMBrain.h"
#include "engine/All.h"

namespace game {

class BaseWeapon;
class ProjectileGun;
class ChargeableGun;
class MeleeWeapon;

class ARFightControllerTester : public engine::Component {
 public:
  static constexpr const char* NOT_IN_FIGHT = "[ARFightControllerTester] Currently Not In Fight";

  // Designer-set.
  int _spawn_distance_offset = 3;
  float _spawn_height_offset = 0.5f;
  game::PrefabDatabase PrefabDatabase;

  // Found when the bench is created.
  engine::Ref<ARFightController> _arFightController;
  engine::Ref<ARGameCanvasController> _arGameCanvasController;
  engine::Ref<ARScanningController> _arScanningController;

  // ---- Player Section ----
  engine::Ref<PlayerEntity> Player;
  float PlayerMaxHealth = 0.0f;
  float PlayerDefenseValue = 0.0f;

  // ---- Weapon Section ----
  engine::Ref<BaseWeapon> PlayerWeaponToChange;
  float PlayerWeaponDamage = 0.0f;
  float PlayerWeaponCoolDownTime = 0.0f;
  float PlayerProjShootTime = 0.0f;
  float PlayerProjMaxMagBullets = 0.0f;
  float PlayerProjReloadTime = 0.0f;
  float PlayerChargeableDepleteRate = 0.0f;
  float PlayerChargeableRechargeRate = 0.0f;
  float PlayerChargeableReadyCharge = 0.0f;
  float PlayerMeleeOscilatingSpeed = 0.0f;
  float PlayerMeleeWeaponRange = 0.0f;
  std::string selectedWeaponPrefab;

  // ---- Alien Section ----
  engine::Ref<game::Alien> Alien;
  engine::Ref<FSMBrain> AlienBrain;
  std::optional<game::AlienProperties> AlienProperties;
  std::string SelectedAlienPrefab;  // none when empty
  float AlienMaxHealth = 0.0f;
  float AlienDefense = 0.0f;
  float AlienWeakenedAt = 0.0f;
  float AlienMoveSpeed = 0.0f;
  float AlienMoveDuration = 0.0f;
  AlienScalingSlice AlienlevelingSlice;
  engine::Ref<BaseWeapon> AlienAttackToChange;
  float AlienAttackDamage = 0.0f;
  float AlienAttackCoolDownTime = 0.0f;

  bool IsWithinFight() const;
  int SpawnedFromTesterCount() const { return _spawnedFromTesterCount; }

  void SpawnAlien();
  void CatchAlien();
  void StunAlien();
  void KillAlien();
  void HealPlayerToFull();
  void KillPlayer();
  void ActivateShield();
  void DeactivateShield();
  void TogglePlayerInvicibility();
  void SetPlayerInvisibility(bool invincible);
  void EquipWeapon();
  void SetPlayerValues();
  void SetPlayerWeaponValues();
  void SetAlienValues();
  void SetAlienScaledValues();
  void SetAlienAttackValues();
  void RestartScene();

  void SetBaseWeaponProperties(BaseWeapon& weapon, float damage, float coolDown);
  void SetProjectileGunProperties(ProjectileGun& gun, float reloadTime, float shootTime, float bullets);
  void SetChargeableGunProperties(ChargeableGun& gun, float depleteRate, float rechargeRate, float readyCharge);
  void SetMeleeWeaponProperties(MeleeWeapon& weapon, float oscillatingSpeed, float range);
  void InitAlienAttackStats(const BaseWeapon& weapon);
  // Whether the weapon being edited is exactly of that kind.
  bool IsPlayerMelee() const;
  bool IsPlayerChargeable() const;
  bool IsPlayerProjectile() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetPlayer(PlayerEntity& player);
  void SetAlien(game::Alien& alien);
  void LoadWeaponValues(const BaseWeapon& weapon);
  // The environment's check, then in fight with its warning; false when the operation may not run.
  bool Allowed() const;
  bool InFight(const char* warning = NOT_IN_FIGHT) const;

  engine::Ref<BaseWeapon> _playerWeaponToChangeSelected;
  engine::Ref<BaseWeapon> _alienAttackSelected;
  int _spawnedFromTesterCount = 0;
  engine::Connections _connections;
};

}  // namespace game
