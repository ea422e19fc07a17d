/*
 * Carries a thrown object along a path, at a speed looked up from the path's length, then hands it
 * over to physics. Init has to run before Throw, which reads the life time set there. During the
 * flight FixedUpdate records the position that OnCompletePath later needs, while Update derives
 * the charge from the spin. A trigger contact cuts the path short, and the two hit tests sort out
 * what was touched.
 */
#include "Scripts/Units/Weapons/BaseThrowable.h"

#include <algorithm>

#include "Scripts/Misc/CustomClassExtensions.h"
#include "Scripts/Units/Alien/Alien.h"
#include "engine/Find.h"
#include "physics/Collider.h"
#include "tween/Tweens.h"

namespace game {

namespace {

// Climbs to the topmost parent, so a collider on a child part counts for the whole object.
engine::GameObject& RootOf(engine::GameObject& object) {
  engine::GameObject* root = &object;
  while (root->parentObject()) root = root->parentObject();
  return *root;
}

}  // namespace

// Linear between keys and held at the first and last values outside them; the keys must be in
// ascending order of length. With keys (0, 4) and (10, 8), a length of 5 gives 6.
float SpeedCurve::Evaluate(float length) const {
  if (Keys.empty()) return 0.0f;
  if (length <= Keys.front().first) return Keys.front().second;
  for (std::size_t i = 1; i < Keys.size(); ++i) {
    const auto& [x1, y1] = Keys[i];
    if (length <= x1) {
      const auto& [x0, y0] = Keys[i - 1];
      return x1 > x0 ? y0 + (y1 - y0) * (length - x0) / (x1 - x0) : y1;
    }
  }
  return Keys.back().second;
}

void BaseThrowable::Init(const engine::Ref<engine::GameObject>& origin, const DamageSourceInfo& damageSource) {
  _origin = origin;
  _damage = _stats ? _stats->Damage : 0.0f;
  // A zero life time, as when there is no item, makes Throw use its fallback.
  _lifeTime = _stats ? _stats->ProjectileLifeTime : 0.0f;
  _damageSource = damageSource;
}

void BaseThrowable::Throw(const std::vector<glm::vec3>& points) {
  const float length = CustomClassExtensions::Magnitude(points);
  const float speed = _speedCurve.Evaluate(length);
  // A path of 12 at speed 4 takes 3 seconds; a speed of zero gives a duration of zero instead of a
  // division by zero.
  const double duration = speed > 0.0f ? length / speed : 0.0;
  // The path advances in fixed steps, in line with the positions FixedUpdate records. The callback
  // checks its reference because the object may be gone by the time the path ends.
  _followPathTween = tween::Path(engine::Ref<engine::GameObject>(&gameObject()), points, duration)
                         .SetEase(tween::Ease::Linear)
                         .SetUpdate(tween::UpdateType::Fixed)
                         .OnComplete([self = Self<BaseThrowable>()] {
                           if (self) self->OnCompletePath();
                         });
  _isHeld = false;
  // Nothing stays in the scene for good: an untouched throw ends with its life.
  StartCoroutine(EndUntouched(_lifeTime > 0.0f ? _lifeTime : UNTOUCHED_LIFETIME_FALLBACK));
}

engine::Routine BaseThrowable::EndUntouched(double seconds) {
  co_await engine::WaitForSeconds{seconds};
  // Once a collision is recorded, this timer leaves the object alone.
  if (!_alreadyCollided) engine::Destroy(gameObject());
}

void BaseThrowable::OnCompletePath() {
  // Gravity returns only when the path is completed. The impulse is as long as the last recorded
  // step, so a faster flight gets a stronger push.
  EnableGravity();
  // Falls on in the direction of its last step.
  if (_rigidbody) _rigidbody->AddForce(_rigidbody->position() - _lastFramePosition, physics::ForceMode::Impulse);
}

void BaseThrowable::DisableGravity() {
  if (_rigidbody) _rigidbody->useGravity = false;
}

void BaseThrowable::EnableGravity() {
  if (_rigidbody) _rigidbody->useGravity = true;
}

void BaseThrowable::ClearVelocities() {
  if (!_rigidbody) return;
  _rigidbody->SetVelocity(glm::vec3(0.0f));
  _rigidbody->SetAngularVelocity(glm::vec3(0.0f));
}

void BaseThrowable::Charge() {
  _isCharged = true;
  OnCharged.Invoke();
}

void BaseThrowable::Discharge() {
  _isCharged = false;
  OnDischarged.Invoke();
}

bool BaseThrowable::IsFollowingPath() const {
  return _followPathTween && _followPathTween.IsActive() && !_followPathTween.IsComplete();
}

void BaseThrowable::Update() {
  if (!_rigidbody) return;
  const float spin = glm::length(_rigidbody->angularVelocity());
  const bool fast = spin > DEFAULT_MAX_ANGULAR_SPEED * _chargedAngularSpeedPercentage;
  // Comparing with the current flag raises each event once per crossing of the threshold, not
  // every frame.
  if (fast && !_isCharged)
    Charge();
  else if (!fast && _isCharged)
    Discharge();
}

void BaseThrowable::FixedUpdate() {
  if (_rigidbody) _lastFramePosition = _rigidbody->position();
}

void BaseThrowable::OnTriggerEnter(physics::Collider&) {
  // The first contact ends the flight where it is; gravity stays off.
  if (IsFollowingPath()) _followPathTween.Kill(false);
}

// True means that no collision is recorded yet and that the collider is neither the origin nor
// part of an object whose root is the origin. Without an origin every collider passes that second
// test.
bool BaseThrowable::HitSelf(physics::Collider& other) const {
  if (_alreadyCollided) return false;
  if (!_origin) return true;
  const engine::GameObject* origin = _origin.Get();
  return &other.gameObject() != origin && &RootOf(other.gameObject()) != origin;
}

bool BaseThrowable::HitAlien(physics::Collider& other) {
  engine::GameObject& root = RootOf(other.gameObject());
  if (root.tag() != "Alien") return false;
  // Tag and component are both read from the root. A tagged root without an Alien clears the
  // target, while an untagged one leaves the earlier target in place.
  _alienTarget = root.GetComponent<Alien>();
  return static_cast<bool>(_alienTarget);
}

}  // namespace game
