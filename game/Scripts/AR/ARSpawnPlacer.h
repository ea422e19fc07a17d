#pragma once
// Sets spawn beacons down during scanning: where the player looks at a valid plane with augmented
// reality, on one of the virtual room's spawn places without it. One beacon at most every
// _beaconCoolDownTime seconds, and never where one already stands.
#include <vector>

#include <glm/glm.hpp>

#include "Scripts/AR/ARSpawnPoint.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Template.h"
#include "physics/LayerMask.h"

namespace game {

class ARPlaneFinder;

class ARSpawnPlacer : public engine::Component {
 public:
  static constexpr const char* SPAWN_PLACE_TAG = "SpawnPoint";

  // Designer-set.
  engine::Template _spawnPointPrefab = ARSpawnPoint::CreateTemplate();
  physics::LayerMask _spawnLayerCheck = 0;
  std::vector<engine::Ref<engine::GameObject>> _validSpawnPlaces;
  float _beaconCoolDownTime = 2.0f;
  engine::Ref<engine::GameObject> _player;
  float _spawndistance = 3.0f;

  std::vector<engine::Ref<ARSpawnPoint>> PlacedSpawnPoints;
  int NumSpawnedBeacons = 0;
  engine::Event<> OnSpawnedBeacon;

  bool ReadyToSpawn() const { return _readyToSpawn; }
  // Called every frame of the placing phase.
  void TryPlaceBeacon(const ARPlaneFinder* planeInfo);

 protected:
  void Start() override;

 private:
  engine::Routine PrepareSpawnPlaces();
  engine::Routine BeaconCoolDown();
  bool IsBeaconClose(const glm::vec3& position) const;
  void MeasureCheckBox();
  void MoveFirstPlaceInFrontOfPlayer();

  bool _readyToSpawn = false;
  glm::vec3 _checkHalfExtents{0.5f};
  engine::RoutineHandle _beaconCoolDownRoutine;
};

}  // namespace game
