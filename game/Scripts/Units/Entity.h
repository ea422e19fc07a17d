#pragma once
// The base of the two combat units of a fight: health, defence, the dead and stunned flags, the
// weapons with the active one, and the hit, low-health, heal and death feedbacks. It owns the one
// damage path and the one healing path and announces every change through its events; arming and
// the answer to weapon states are the subclasses'.
#include <memory>
#include <vector>

#include "Scripts/Units/Weapons/WeaponStates.h"
#include "audio/FeedbackPlayer.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace game {

class BaseWeapon;

class Entity : public engine::Component {
 public:
  float MaxHealth() const { return _maxHealth; }
  void MaxHealth(float value) { _maxHealth = value; }
  float CurrentHealth() const { return _currentHealth; }
  void CurrentHealth(float value) { _currentHealth = value; }
  float DefenseValue() const { return _defenseValue; }
  void DefenseValue(float value);  // held within 0 to 1
  bool IsDead() const { return _isDead; }
  void IsDead(bool value) { _isDead = value; }
  bool IsStunned() const { return _isStunned; }
  void IsStunned(bool value) { _isStunned = value; }
  engine::Transform* FeedBackHolder() const { return _feedBackHolder; }
  void FeedBackHolder(engine::Transform* value) { _feedBackHolder = value; }
  int ActiveWeaponIndex() const { return _activeWeaponIndex; }
  void ActiveWeaponIndex(int value) { _activeWeaponIndex = value; }
  const engine::Ref<BaseWeapon>& ActiveGun() const { return _activeGun; }
  void ActiveGun(engine::Ref<BaseWeapon> value) { _activeGun = std::move(value); }
  bool WeaponActionFinished() const { return _weaponActionFinished; }
  void WeaponActionFinished(bool value) { _weaponActionFinished = value; }

  float MinHealthThreshold = 0.2f;
  // Designer-set; each may be absent, and then nothing is played.
  std::shared_ptr<audio::FeedbackPlayer> _onHealthLowFeedback;
  std::shared_ptr<audio::FeedbackPlayer> _onHitFeedback;
  std::shared_ptr<audio::FeedbackPlayer> _onHealFeedback;
  std::shared_ptr<audio::FeedbackPlayer> _onDeathFeedback;
  engine::Transform* _gunParent = nullptr;
  std::vector<engine::Ref<BaseWeapon>> ValidGuns;
  std::vector<engine::Ref<BaseWeapon>> InstantiatedGuns;

  engine::Event<float, float> OnDamageTaken;  // health fraction, amount taken
  engine::Event<float, float> OnHeal;         // health fraction, amount applied
  engine::Event<> OnEntityDeath;
  engine::Event<const engine::Ref<BaseWeapon>&, bool> OnSwapWeapon;

  virtual void SetGuns() = 0;
  virtual void SetActiveGun(int gunIndex) = 0;
  virtual void TakeDamage(float amount);
  virtual void Heal(float amount);
  virtual void Death();

  // Test tools: plain setters, no events.
  void SetMaxHealth(float newMaxHealth) { _maxHealth = newMaxHealth; }
  void SetCurrentHealth(float newCurrentHealth) { _currentHealth = newCurrentHealth; }
  void SetDefensiveValue(float newDefense) { DefenseValue(newDefense); }
  void TriggerSwapWeapon() { OnSwapWeapon.Invoke(_activeGun, false); }

 protected:
  virtual void GunReadyCheck(WeaponStates state) = 0;
  // Health over maximum health; 0 for a unit without a maximum.
  float HealthFraction() const;

 private:
  void HealedAboveThreshold();

  float _maxHealth = 0.0f;
  float _currentHealth = 0.0f;
  float _defenseValue = 0.0f;
  bool _isDead = false;
  bool _isStunned = false;
  engine::Transform* _feedBackHolder = nullptr;
  int _activeWeaponIndex = 0;
  engine::Ref<BaseWeapon> _activeGun;
  bool _weaponActionFinished = true;
};

}  // namespace game
