/*
 * Runs a pooled ship through landing, idling and leaving, with one coroutine handle that other
 * code can stop and start. Taking the ship from the pool starts the landing a frame later, and the
 * end of the routine returns it. A fight stops the timer and keeps only idle ships, which later
 * begin a new idle time without landing again. Trigger contacts with an invasion area set and
 * clear the connected hub independently of these stages.
 */
#include "Scripts/Map/Spaceship.h"

#include "Scripts/Core/Utils/ReliableOnTriggerExit.h"
#include "Scripts/Map/Hub.h"
#include "physics/Collider.h"

namespace game {

namespace {

constexpr const char* kInvasionAreaTag = "InvasionArea";
constexpr float kSpawnStageLength = 4.0f;

}  // namespace

bool Spaceship::SetType(const PoolKey& key) {
  const auto type = key.As<PoolableMapEntity>();
  // A key of another kind leaves the type as it was and yields false.
  if (type) _projectileType = *type;
  return type.has_value();
}

engine::Ref<Spaceship> Spaceship::SetTransform(const glm::vec3& position, const glm::quat& rotation) {
  _selfTransform->SetPosition(position);
  _selfTransform->SetRotation(rotation);
  _transformSet = true;
  return Self<Spaceship>();
}

void Spaceship::OnPoolGet() {
  LifeStage = SpaceshipLifeStage::Spawn;
  StartCoroutine(SpawnAfterAFrame());
}

engine::Routine Spaceship::SpawnAfterAFrame() {
  // SpawnShip places the ship right after taking it, so a frame later the feedback plays at the
  // new position.
  co_await engine::NextFrame{};
  if (_feedbackController) {
    _feedbackController->PlaySpawnFeedback();
    _feedbackController->PlaySpawnSound();
  }
  StartLifeTimeCoroutine(true);
}

void Spaceship::StartLifeTimeCoroutine(bool spawn) {
  // Stopping the old routine first keeps two timers from running on one ship.
  StopLifeTimeCoroutine();
  _lifeTimeRoutine = StartCoroutine(LifeTimeRoutine(spawn));
}

void Spaceship::StopLifeTimeCoroutine() {
  if (_lifeTimeRoutine.IsRunning()) StopCoroutine(_lifeTimeRoutine);
  _lifeTimeRoutine = {};
}

engine::Routine Spaceship::LifeTimeRoutine(bool spawn) {
  if (spawn) {
    IsClickable = false;
    LifeStage = SpaceshipLifeStage::Spawn;
    _spawning = true;
    if (_feedbackController) _feedbackController->IsSpawning = true;
    co_await engine::WaitForSeconds{kSpawnStageLength};
    OnStartAnimEnd.Invoke();
  }
  LifeStage = SpaceshipLifeStage::Idle;
  IsClickable = true;
  _spawning = false;
  if (_feedbackController) _feedbackController->IsSpawning = false;
  // A ship that has not been placed yet waits here, so its idle time starts only after
  // SetTransform.
  co_await engine::WaitUntil{[this] { return _transformSet; }};
  if (_feedbackController) _feedbackController->PlayIdleSound(true);
  co_await engine::WaitForSeconds{engine::Random::Range(_lifeSpawnMin, _lifeSpawnMax)};
  LifeStage = SpaceshipLifeStage::Despawn;
  // With the handle cleared, StopLifeTimeCoroutine no longer reaches this routine. The departure
  // runs to its end, and ReturnToPool below does not stop the coroutine it is called from.
  _lifeTimeRoutine = {};
  _highlighted = false;
  if (_feedbackController) {
    _feedbackController->PlayIdleSound(false);
    _feedbackController->SetHighlightFeedback(false);
    _feedbackController->PlayDespawnFeedback();
    _feedbackController->PlayDespawnSound();
  }
  IsClickable = false;
  co_await engine::WaitForSeconds{LIFETIME_END_ANIM_LENGTH};
  ReturnToPool();
}

void Spaceship::OnEnable() {
  if (_feedbackController && HasLifeTimeCoroutine()) _feedbackController->PlayIdleSound(true);
}

void Spaceship::ReturnToPool() {
  StopLifeTimeCoroutine();
  if (_feedbackController) _feedbackController->StopAllFeedbacks();
  _highlighted = false;
  _spawning = false;
  IPoolable::ReturnToPool();
}

void Spaceship::OnPoolReturn() {
  ConnectedHub.Reset();
  // The next life has to wait for its own placing.
  _transformSet = false;
  StopLifeTimeCoroutine();
}

void Spaceship::OnFightStartSetup() {
  StopLifeTimeCoroutine();
  // Ships that are landing or leaving go back to the pool at once; an idle one stays with its
  // timer stopped.
  if (LifeStage != SpaceshipLifeStage::Idle) ReturnToPool();
}

void Spaceship::SetHighlightFeedBack(bool play) {
  _highlighted = play;
  if (_feedbackController) _feedbackController->SetHighlightFeedback(play);
}

void Spaceship::OnTriggerEnter(physics::Collider& other) {
  if (!other.CompareTag(kInvasionAreaTag)) return;
  // The callback clears the hub when the helper reports the exit itself. LeaveInvasionArea only
  // resets a reference, so running it twice does no harm.
  ReliableOnTriggerExit::NotifyTriggerEnter(other, gameObject(),
                                            [this](const engine::Ref<physics::Collider>&) { LeaveInvasionArea(); });
  ConnectedHub = other.gameObject().GetComponentInParent<Hub>();
  if (!ConnectedHub)
    engine::Log::Error("[InvasionChecker] Cannot get hub on contact with invasion collider! Please investigate");
}

void Spaceship::OnTriggerExit(physics::Collider& other) {
  if (!other.CompareTag(kInvasionAreaTag)) return;
  if (ReliableOnTriggerExit::NotifyTriggerExit(engine::RefTo(&other), gameObject())) LeaveInvasionArea();
}

}  // namespace game
