#pragma once
// The player's close-range weapon. A tap swings it; after the swing time a short ray from the fire
// point decides whether the alien was hit. The damage follows a timing game: a value oscillates
// between 0 and 1 all the time (the HUD's swing bar), and its value at the hit picks the multiplier.
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Scripts/Units/Feedback/WeaponFeelBackController.h"
#include "Scripts/Units/Weapons/BaseWeapon.h"
#include "anim/ClipEventReceiver.h"
#include "engine/Routine.h"
#include "physics/LayerMask.h"
#include "physics/RaycastHit.h"

namespace game {

class MeleeWeapon : public BaseMelee, public anim::ClipEventReceiver {
 public:
  MeleeWeapon();

  // The bounds of the swing multiplier's bands.
  static constexpr float LOW_SWING_BOUND = 0.33f;
  static constexpr float HIGH_SWING_BOUND = 0.66f;

  physics::LayerMask _interactLayer = physics::kAllLayers;  // designer-set: what the swing may hit
  engine::Ref<WeaponFeelBackController> _feedbackController;  // designer-set; may be absent

  float OscillatingValue() const { return _oscillatingValue; }
  float SwingTime() const { return _swingTime; }
  float OscilatingSpeed = 0.0f;

  void Use() override;
  // The item must be a melee weapon's; another is logged and only its weapon numbers are taken.
  void SetStats(std::shared_ptr<const WeaponItem> stats) override;
  // 0.5 below 0.33, 0.75 from 0.33 to 0.66, 1 above.
  float GetSwingMultiplier() const { return SwingMultiplierOf(_oscillatingValue); }
  static float SwingMultiplierOf(float value);
  static float CalculateOscillatingValue(float time, float oscillatingSpeed);
  void DamageTarget(engine::Transform& target, const physics::RaycastHit& hitInfo);
  void PlayOnHitVisual(const glm::vec3& position, const glm::quat& rotation);
  // The swing's flash where the shoot feedback sits (its controller's object); the swing clip's event.
  void OnPlaySwingVisual();

 protected:
  void Update() override;

 private:
  engine::Routine UseCycle();
  engine::Routine Swing();
  void RefreshOscillatingValue();

  float _oscillatingValue = 0.0f;
  float _swingTime = 0.0f;
};

}  // namespace game
