#pragma once
// The player's side of a fight, on the fight scene's camera object ("MainCamera"): health from the
// player's data, the equipped guns, the thrower and the shield created when the fight arms it, the
// weapon actions the fight's input asks for, the shield with its parry window, potions, and the
// aim along the view with the targeting ray.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Scriptables/Items/PotionItem.h"
#include "Scripts/Units/Entity.h"
#include "Scripts/Units/Shields/BaseShield.h"
#include "Scripts/Units/Weapons/BaseThrowable.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "physics/LayerMask.h"

namespace game {

class GunProjectile;

class PlayerEntity : public Entity {
 public:
  static constexpr int MAX_WEAPON_COUNT = 2;
  static constexpr int THROWER_SLOT = 2;

  const engine::Ref<BaseShield>& Shield() const { return _shield; }
  const engine::Ref<BaseWeapon>& ThrowableGunObject() const { return _throwableGunObject; }
  bool IsShieldUp() const { return _isShieldUp; }
  bool IsUsingChargeable() const { return _isUsingChargeable; }
  bool IsParrying() const { return _isParrying; }
  bool IsTargeting() const { return _isTargeting; }

  // Designer-set: the names of the weapon and shield templates the fight knows; a template's name is
  // its item's friendly ID.
  std::vector<std::string> ValidGunTemplates;
  std::vector<std::string> ValidShields;
  std::vector<std::shared_ptr<const PotionItem>> ValidPotions;
  std::vector<ThrowableTemplate> ValidThrowables;
  std::string ThrowableGunPrefab;  // the thrower's template, none when empty
  engine::Transform* _webParent = nullptr;
  bool BlockingEnabled = true;
  bool IsInvincible = false;  // test tools: projectile damage is ignored
  float _parryTime = 1.5f;
  physics::LayerMask _targetLayer = physics::kAllLayers;
  float _weaponRange = 3.0f;

  engine::Event<const std::vector<engine::Ref<BaseWeapon>>&> OnWeaponsInstantiated;
  engine::Event<const engine::Ref<BaseWeapon>&> OnThrowerInstantiated;
  engine::Event<const engine::Ref<BaseShield>&> OnShieldInstantiated;
  engine::Event<bool> OnTargetAlien;
  engine::Event<const PotionItem&> OnPotionUsed;
  engine::Event<int, int> onWeaponRemoved;  // slot, weapon instance ID

  void SetGuns() override;
  void SetWeb();
  void SetShield();
  void SetActiveGun(int gunIndex) override;
  // Puts the throwable of that friendly ID into the thrower and selects the thrower's slot.
  void SwapToWebGun(const std::string& throwableFriendlyId);
  void SwingMeleeAttack();
  void ShootProjectile();
  void ShootChargeable(bool buttonState);
  void Block();
  void Unblock();
  void UseHealthPotion(const std::string& potionFriendlyId);
  using Entity::TakeDamage;
  // Every projectile or field that hits the player: parry, invincibility, then the raised shield.
  void TakeDamage(float amount, const GunProjectile& source);
  bool CheckTargetingAlien() const;
  bool CanDoWeaponAction() const { return WeaponActionFinished() && !_isShieldUp; }
  // Test bench: one more gun from a template, or one taken away.
  void SetGun(const std::string& weaponTemplate, int slotIdx);
  void RemoveGunFromSlot(int slotIdx);

  // The template of that friendly ID among the valid ones, or none.
  const engine::Template* FriendlyIDToValidGun(const std::string& friendlyId) const;
  const engine::Template* FriendlyIDToValidShield(const std::string& friendlyId) const;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void GunReadyCheck(WeaponStates state) override;

 private:
  void InitStats();
  engine::Ref<BaseWeapon> InstantiateGun(const engine::Template& weaponTemplate, int instanceId);
  void ShieldReadyCheck(BaseShield::ShieldState state);
  engine::Routine ParryWindow();
  void StopParry();

  engine::Ref<BaseShield> _shield;
  engine::Ref<BaseWeapon> _throwableGunObject;
  engine::Ref<BaseWeapon> _listenedGun;
  bool _isShieldUp = false;
  bool _isUsingChargeable = false;
  bool _isParrying = false;
  bool _isTargeting = false;
  bool _lastRangeCheck = false;
  engine::RoutineHandle _parryRoutine;
};

}  // namespace game
