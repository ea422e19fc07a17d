#pragma once
// One pooled spaceship on the map: it lands (4 s), idles for 10 to 20 s, clickable, and leaves
// (4 s) back to its pool. Inside a hub's invasion area it belongs to that hub.
#include "Scripts/Core/Pooling/Poolable/IPoolable.h"
#include "Scripts/Units/Feedback/SpaceshipFeedBackController.h"
#include "engine/All.h"
#include "physics/TriggerListener.h"

namespace game {

class Hub;

class Spaceship : public engine::Component, public IPoolable, public physics::TriggerListener {
 public:
  enum class SpaceshipLifeStage { Spawn = 0, Idle = 1, Despawn = 2 };
  static constexpr float LIFETIME_END_ANIM_LENGTH = 4.0f;

  // Designer-set.
  PoolableMapEntity _projectileType = PoolableMapEntity::Ship;
  float _lifeSpawnMin = 10.0f;
  float _lifeSpawnMax = 20.0f;
  engine::Ref<SpaceshipFeedBackController> _feedbackController;  // may be absent

  SpaceshipLifeStage LifeStage = SpaceshipLifeStage::Spawn;
  engine::Ref<Hub> ConnectedHub;
  bool IsClickable = false;
  engine::Event<> OnStartAnimEnd;

  PoolKey Type() const override { return PoolKey::Of(_projectileType); }
  bool SetType(const PoolKey& key) override;
  void OnPoolGet() override;
  void OnPoolReturn() override;
  void ReturnToPool() override;

  engine::Ref<Spaceship> SetTransform(const glm::vec3& position, const glm::quat& rotation);
  void StartLifeTimeCoroutine(bool spawn);
  void StopLifeTimeCoroutine();
  bool HasLifeTimeCoroutine() const { return _lifeTimeRoutine.IsRunning(); }
  void OnFightStartSetup();
  void OnFightEndSetup() { StartLifeTimeCoroutine(false); }
  // The range highlight; while the ship lands it shows only once the landing is over.
  void SetHighlightFeedBack(bool play);
  bool IsHighlighted() const { return _highlighted; }
  bool IsSpawningEffectOn() const { return _spawning; }

  void OnTriggerEnter(physics::Collider& other) override;
  void OnTriggerExit(physics::Collider& other) override;

 protected:
  void Awake() override { _selfTransform = &transform(); }
  void OnEnable() override;
  void OnDestroy() override { onPoolReturn.Clear(); }

 private:
  engine::Routine LifeTimeRoutine(bool spawn);
  engine::Routine SpawnAfterAFrame();
  void LeaveInvasionArea() { ConnectedHub.Reset(); }

  engine::Transform* _selfTransform = nullptr;  // its own, living as long as this component
  engine::RoutineHandle _lifeTimeRoutine;
  bool _transformSet = false;
  bool _spawning = false;
  bool _highlighted = false;
};

}  // namespace game
