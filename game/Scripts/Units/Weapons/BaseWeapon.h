#pragma once
// What every weapon of a fight shares: the numbers of its item, the damage source it hands on, its
// holder, and its states with their events. The concrete weapons run their use cycles as routines
// on themselves; every state change sets State first and then raises OnStateChanged.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Pools/PoolableBulletType.h"
#include "Scripts/Scriptables/Items/WeaponItem.h"
#include "Scripts/Units/Feedback/WeaponFeelBackController.h"
#include "Scripts/Units/Weapons/DamageSourceInfo.h"
#include "Scripts/Units/Weapons/WeaponStates.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace game {

class GunProjectile;

class BaseWeapon : public engine::Component {
 public:
  int WeaponInstanceID() const { return _weaponInstanceID; }
  const std::shared_ptr<const WeaponItem>& BaseStats() const { return _baseStats; }
  void BaseStats(std::shared_ptr<const WeaponItem> stats) { _baseStats = std::move(stats); }
  WeaponStates State() const { return _state; }
  const engine::Ref<engine::GameObject>& Visual() const { return _visual; }
  void Visual(engine::Ref<engine::GameObject> visual) { _visual = std::move(visual); }
  engine::Transform* FirePoint() const { return _firePoint; }
  void FirePoint(engine::Transform* point) { _firePoint = point; }
  const engine::Ref<engine::GameObject>& Holder() const { return _holder; }
  bool CanUse() const { return _canUse; }
  void CanUse(bool value) { _canUse = value; }
  game::BasicDamageType BasicDamageType() const { return _basicDamageType; }
  const std::vector<DamageType>& DamageTypes() const { return _damageTypes; }
  const std::optional<std::map<StatusEffectType, float>>& Effects() const { return _effects; }
  const DamageSourceInfo& OwnerInfo() const { return _ownerInfo; }
  void OwnerInfo(DamageSourceInfo info) { _ownerInfo = std::move(info); }
  bool IsPlayers() const { return _isPlayers; }

  // From the item; the alien scales Damage and CoolDownTime after SetStats.
  float Damage = WeaponItem::DEFAULT_DAMAGE;
  float WeaponRange = 0.0f;
  float CoolDownTime = 0.0f;
  std::string CrosshairImage;  // designer-set sprite name; empty: the weapon shows no crosshair

  engine::Event<const engine::Ref<BaseWeapon>&, bool> OnWeaponUsed;  // a use the fight report counts
  engine::Event<WeaponStates> OnStateChanged;
  engine::Event<float> OnCoolDownSwipe;  // seconds the weapon's button shows its cool-down
  engine::Event<> OnAmmoEmpty;

  // The holder is the player when it carries the tag "MainCamera".
  virtual void SetHolder(const engine::Ref<engine::GameObject>& holder);
  virtual void SetStats(std::shared_ptr<const WeaponItem> stats);
  // Cuts any running cycle short: its routines stop, the weapon may be used again, State is Ready.
  virtual void ForceReady();

  void SetWeaponInstanceID(int id) { _weaponInstanceID = id; }
  void SetVisual(bool isVisible);
  void ChangeGunState(WeaponStates newState);
  void TriggerCoolDownSwipe(float duration) { OnCoolDownSwipe.Invoke(duration); }
  void TriggerAmmoEmptyEvent() { OnAmmoEmpty.Invoke(); }
  void TriggerOnWeaponUsed(const engine::Ref<BaseWeapon>& weapon) { OnWeaponUsed.Invoke(weapon, true); }

 protected:
  // Every enable restores the item's numbers.
  void OnEnable() override;
  // CoolDown, a wait of CoolDownTime as it is when the wait starts, then Ready.
  virtual engine::Routine CoolDown();

 private:
  int _weaponInstanceID = 0;
  std::shared_ptr<const WeaponItem> _baseStats;
  WeaponStates _state = WeaponStates::Ready;
  engine::Ref<engine::GameObject> _visual;
  engine::Transform* _firePoint = nullptr;
  engine::Ref<engine::GameObject> _holder;
  bool _canUse = true;
  game::BasicDamageType _basicDamageType = game::BasicDamageType::None;
  std::vector<DamageType> _damageTypes;
  std::optional<std::map<StatusEffectType, float>> _effects;
  DamageSourceInfo _ownerInfo;
  bool _isPlayers = false;
};

// Weapons that create projectiles or fields and are fired with a plain Use.
class BaseGun : public BaseWeapon {
 public:
  virtual void Use() = 0;

  PoolableBulletType _bulletType = PoolableBulletType::WaterGun;  // designer-set: the bullet it fires
  engine::Ref<WeaponFeelBackController> _feedBackController;       // designer-set; may be absent
  // Every projectile this gun has fired, each once.
  const std::vector<engine::Ref<GunProjectile>>& ShotProjectiles() const { return _shotProjectiles; }

 protected:
  void AddShotProjectile(const engine::Ref<GunProjectile>& projectile);

 private:
  std::vector<engine::Ref<GunProjectile>> _shotProjectiles;
};

class BaseMelee : public BaseWeapon {
 public:
  virtual void Use() = 0;

  // Designer-set: the swing's and the hit's effects from the scene's effect pool.
  PoolableVfxType _muzzleFlashType = PoolableVfxType::None;
  bool _hasOnHitEffect = false;
  PoolableVfxType _onHitVfxType = PoolableVfxType::None;
};

}  // namespace game
