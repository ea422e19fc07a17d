#pragma once
// The player's beam: while the button is held at or above the ready charge it draws a beam from the
// fire point, damages the alien the beam touches this frame and drains its charge; otherwise it
// recharges through Charging, Ready and Charged. It reports one use per second of recharging, one
// beam second per second of firing, and the damage it dealt in whole numbers.
#include <memory>
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Scripts/Units/Alien/Alien.h"  // HasTarget reads the held alien inline
#include "Scripts/Units/Feedback/ChargeableFeedBackController.h"
#include "Scripts/Units/Weapons/BaseWeapon.h"
#include "engine/Event.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "fx/LineRenderer.h"
#include "physics/LayerMask.h"

namespace game {

class ChargeableGun : public BaseWeapon {
 public:
  enum class ChargeableBeamType { LineRenderer = 0, ParticleEffect = 1 };

  // Designer-set.
  physics::LayerMask _interactLayerMask = physics::kAllLayers;
  ChargeableBeamType _beamType = ChargeableBeamType::LineRenderer;
  engine::Ref<engine::GameObject> _muzzleFlash;    // line beam only
  engine::Ref<fx::LineRenderer> _beam;             // line beam only
  engine::Ref<engine::GameObject> _hitParticle;    // the effect where the beam ends
  engine::Ref<engine::ParticleSystem> _particleBeam;  // particle beam only
  engine::Ref<engine::ParticleSystem> _particleHit;   // particle beam only
  float _minChargeValue = 0.0f;  // at or below it the beam stops
  engine::Ref<ChargeableFeedBackController> _feedBackController;  // may be absent

  // From the item.
  float DepleteRate = 0.0f;
  float RechargeRate = 0.0f;
  float ReadyCharge = 0.0f;

  float MaxCharge() const { return _maxCharge; }
  float CurrentChargeValue() const { return _currentChargeValue; }
  bool IsFiring() const { return _isFiring; }

  engine::Event<float> OnDamageAccumulated;                  // whole-number beam damage dealt
  engine::Event<const engine::Ref<BaseWeapon>&> OnChargeableShoot;  // one second of firing

  // The item must be a chargeable weapon's; another is logged and only its weapon numbers are taken.
  void SetStats(std::shared_ptr<const WeaponItem> stats) override;
  // The beam button pressed (true) or released (false); below the ready charge nothing fires.
  void Use(bool isFiring);
  // Freezes (false) or frees the gun; frozen it neither fires nor recharges and shows no beam.
  void SetAbleToUse(bool value);
  // Whether the beam touches an alien this frame.
  bool HasTarget() const { return static_cast<bool>(_alienTarget); }
  // The charge stored on the weapon's inventory instance; the last matching record wins.
  void SetInitChargeAmount();

 protected:
  void Start() override { SetInitChargeAmount(); }
  void LateUpdate() override;

 private:
  void FiringStep();
  void RechargeStep();
  void CastBeam();
  void ShowBeam();
  void ClearVisual();
  void ReportDamage();
  void PlayBeamOffFeedback();

  float _maxCharge = 0.0f;
  float _currentChargeValue = 0.0f;
  bool _ableToUse = true;
  bool _isFiring = false;
  float _ammoReduceTimer = 0.0f;
  float _chargeDepleteTimer = 0.0f;
  float _accumDamage = 0.0f;
  engine::Ref<engine::GameObject> _target;
  engine::Ref<Alien> _alienTarget;
  glm::vec3 _endPoint{0.0f};
  glm::quat _endRotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool _beamShown = false;
  // The beam-off feedback last played: ready (true) or below the ready charge; none before the first.
  std::optional<bool> _beamOffReadyShown;
};

}  // namespace game
