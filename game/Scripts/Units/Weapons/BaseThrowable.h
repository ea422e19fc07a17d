#pragma once
// What the thrower holds and throws: the item and the damage source, the rigid body, the flight
// along a given path at the physics step (then falling on along its last step), the charged spin
// state and the first-contact rules. A throwable that ends its life without touching anything is
// destroyed. Grenade and Web say what a contact does.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/Scriptables/Items/ThrowableItem.h"
#include "Scripts/Units/Feedback/ThrowableFeedBackController.h"
#include "Scripts/Units/Weapons/DamageSourceInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "physics/Rigidbody.h"
#include "physics/TriggerListener.h"
#include "tween/Tween.h"

namespace game {

class Alien;

// A designer's curve of flight speed over the path's length: keys (length, speed) in rising
// length, linear between them and flat beyond the ends.
struct SpeedCurve {
  std::vector<std::pair<float, float>> Keys{{0.0f, 10.0f}};
  float Evaluate(float length) const;
};

// A throwable template as the fight knows it before making one: the engine template's name, the
// kind it makes and its item.
struct ThrowableTemplate {
  std::string Name;
  ThrowableType Kind = ThrowableType::Web;
  std::shared_ptr<const ThrowableItem> Stats;
};

class BaseThrowable : public engine::Component, public physics::TriggerListener {
 public:
  // A body spinning faster than this share of it counts as charged (the physics engine's default
  // maximum angular speed, radians per second).
  static constexpr float DEFAULT_MAX_ANGULAR_SPEED = 7.0f;
  // How long a throw without a lifetime in its item may fly untouched before it is destroyed.
  static constexpr float UNTOUCHED_LIFETIME_FALLBACK = 10.0f;

  // Designer-set.
  float Speed = 0.0f;  // handed to a grenade's field
  float _chargedAngularSpeedPercentage = 0.5f;
  SpeedCurve _speedCurve;
  engine::Ref<physics::Rigidbody> _rigidbody;
  engine::Ref<ThrowableFeedBackController> _feedbackController;  // may be absent
  std::string Icon;

  const engine::Ref<engine::GameObject>& Origin() const { return _origin; }
  const DamageSourceInfo& DamageSource() const { return _damageSource; }
  const std::shared_ptr<const ThrowableItem>& Stats() const { return _stats; }
  void Stats(std::shared_ptr<const ThrowableItem> stats) { _stats = std::move(stats); }
  bool IsCharged() const { return _isCharged; }
  bool IsHeld() const { return _isHeld; }
  // The kind this class makes, whatever its item says.
  virtual ThrowableType Kind() const = 0;

  engine::Event<> OnCharged;
  engine::Event<> OnDischarged;
  engine::Event<> OnUnsuccesfullThrow;  // a web that missed the alien

  // Put in hand by the thrower.
  virtual void Init(const engine::Ref<engine::GameObject>& origin, const DamageSourceInfo& damageSource);
  void Throw(const std::vector<glm::vec3>& points);
  void DisableGravity();
  void EnableGravity();
  void ClearVelocities();
  void Charge();
  void Discharge();
  void InvokeUnsuccesfullThrow() { OnUnsuccesfullThrow.Invoke(); }
  bool IsFollowingPath() const;

  void OnTriggerEnter(physics::Collider& other) override;

 protected:
  void Update() override;
  void FixedUpdate() override;
  // Whether the contact counts: the first one, and not with the thrower's own object.
  virtual bool HitSelf(physics::Collider& other) const;
  // Whether the collider belongs to the alien; the alien is kept in _alienTarget.
  virtual bool HitAlien(physics::Collider& other);

  float _damage = 0.0f;
  float _lifeTime = 0.0f;
  bool _isHeld = true;
  bool _alreadyCollided = false;
  engine::Ref<Alien> _alienTarget;

 private:
  void OnCompletePath();
  engine::Routine EndUntouched(double seconds);

  engine::Ref<engine::GameObject> _origin;
  DamageSourceInfo _damageSource;
  std::shared_ptr<const ThrowableItem> _stats;
  bool _isCharged = false;
  glm::vec3 _lastFramePosition{0.0f};
  tween::Tween _followPathTween;
};

}  // namespace game
