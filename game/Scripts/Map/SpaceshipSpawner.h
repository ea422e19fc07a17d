#pragma once
// Keeps a population of pooled spaceships around the player, or around the hub whose invasion area
// the player is in: a first fill of 7 once the avatar first arrives, then every 45 s (25 s in an
// invasion area) enough attempts to keep 5, never more than 12; ships too far away go back.
#include <functional>
#include <vector>

#include "Scripts/Core/ConnectionsTo.h"
#include "Scripts/Core/Pooling/Poolable/PoolKeys.h"
#include "Scripts/Map/MapLayers.h"
#include "Scripts/Map/ShipFactory.h"
#include "engine/All.h"
#include "physics/LayerMask.h"

namespace game {

class Hub;
class MapPlayerController;

class SpaceshipSpawner : public engine::Component {
 public:
  // Designer-set.
  float _minSpawnDistanceHub = 10;
  float _maxSpawnDistanceHub = 10;
  float _minSpawnDistancePlayer = 10;
  float _maxSpawnDistancePlayer = 20;
  engine::Ref<ShipFactory> _shipFactory;
  PoolableMapEntity _entityType = PoolableMapEntity::Ship;
  physics::LayerMask _checkLayer = MapLayers::SPAWN_CHECK_MASK;
  int _initialNumberOfSpaceships = 7;
  float _spawnIntervalInvasion = 25;
  float _spawnIntervalNonInvasion = 45;
  int _minNumberOfSpaceships = 5;
  int _maxNumberOfSpaceships = 12;
  float _minDistanceFromOthers = 5;
  float _maxSpaceshipPlayerDistance = 80;
  float _spaceshipPlayerDistanceCheckInterval = 2;
  float _instantiateHeight = 0;

  engine::Ref<MapPlayerController> _player;
  engine::Ref<engine::GameObject> _spawnCenter;
  std::vector<engine::Ref<Spaceship>> _spawnedSpaceships;
  ConnectionsTo<Spaceship> _shipReturns;  // the spawned ships' returns to their pool
  int maxIteration = 100;
  float _currentSpawnInterval = 45;
  bool _invokesRunning = false;
  bool _tutorialMode = false;
  bool _didInitialSpawn = false;
  bool _wasDisabledAlready = false;

  bool InInvasionMode() const { return _inInvasionMode; }

  void StartInitialSpawn();
  void SpawnTutorialSpaceship(std::function<void(const engine::Ref<Spaceship>&)> callback);
  void DebugSpawnSpaceship() { StartCoroutine(GetPositionAndSpawnShip()); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine InitialSpawn();
  engine::Routine TutorialSpawn(std::function<void(const engine::Ref<Spaceship>&)> callback);
  engine::Routine GetPositionAndSpawnShip();
  void StartInvoking();
  void SpawnNextSpaceships();
  void DistanceCheck();
  glm::vec3 ComputeSpawnPosition() const;
  static float GetRandomPosition(float min, float max);
  void InstantiateSpaceship(const glm::vec3& point, const glm::quat& rotation);
  void RemoveSpaceShipFromArray(IPoolable& poolable);
  void CheckForTutorialPlaying();
  void OnPlayerInvasionAreaInteraction(bool inTheArea, engine::Ref<Hub> hub);
  void OnFirstDestinationArrival() { StartInitialSpawn(); }
  int ShipCount() const { return static_cast<int>(_spawnedSpaceships.size()); }

  bool _inInvasionMode = false;
};

}  // namespace game
