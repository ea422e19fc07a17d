#include "Scripts/AR/ARSpawnPlacer.h"

#include "Scripts/AR/ARPlaneFinder.h"
#include "Scripts/AR/FightMode.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/Random.h"
#include "physics/Physics.h"

namespace game {

void ARSpawnPlacer::Start() {
  MeasureCheckBox();
  StartCoroutine(PrepareSpawnPlaces());
}

// The check box is half the scale of the beacon's first child, read from a copy that never wakes.
void ARSpawnPlacer::MeasureCheckBox() {
  if (!_spawnPointPrefab) return;
  auto holder = engine::GameObject::Create("BeaconMeasure");
  holder->SetActive(false);
  auto copy = engine::Instantiate(_spawnPointPrefab, holder);
  if (copy && copy->childCount() > 0) _checkHalfExtents = copy->GetChild(0)->transform().localScale() * 0.5f;
  engine::DestroyImmediate(*holder);
}

engine::Routine ARSpawnPlacer::PrepareSpawnPlaces() {
  if (FightMode::UsesAR()) {
    _readyToSpawn = true;
    co_return;
  }
  co_await engine::WaitUntil{[] { return SceneLoader::IsSceneLoaded(SceneLoader::Scenes::NonARScene); }};
  while (_validSpawnPlaces.empty()) {
    engine::Engine::Current().VisitObjects([this](engine::GameObject& go) {
      if (go.activeInHierarchy() && go.tag() == SPAWN_PLACE_TAG) _validSpawnPlaces.push_back(engine::RefTo(&go));
      return true;
    });
    if (_validSpawnPlaces.empty()) co_await engine::WaitForEndOfFrame{};
  }
  MoveFirstPlaceInFrontOfPlayer();
  _readyToSpawn = true;
}

// The first place stands _spawndistance ahead of the player on the floor. Ahead is the view's
// direction flattened and normalised, so looking down does not bring it to the player's feet; when
// looking straight down, the top of the view points ahead.
void ARSpawnPlacer::MoveFirstPlaceInFrontOfPlayer() {
  if (!_player || !_validSpawnPlaces.front()) return;
  const auto& view = _player->transform();
  glm::vec3 ahead(view.forward().x, 0.0f, view.forward().z);
  if (glm::length(ahead) <= 1e-5f) ahead = glm::vec3(view.up().x, 0.0f, view.up().z);
  ahead = glm::length(ahead) > 1e-5f ? glm::normalize(ahead) : glm::vec3(0.0f, 0.0f, 1.0f);
  const glm::vec3 player = view.position();
  _validSpawnPlaces.front()->transform().SetPosition(
      {player.x + ahead.x * _spawndistance, 0.1f, player.z + ahead.z * _spawndistance});
}

void ARSpawnPlacer::TryPlaceBeacon(const ARPlaneFinder* planeInfo) {
  const bool usesAR = FightMode::UsesAR();
  if (!_readyToSpawn) return;
  if (usesAR ? !planeInfo || !planeInfo->CurrentValidPlaneInView() : _validSpawnPlaces.empty()) return;
  if (_beaconCoolDownRoutine.IsRunning()) return;
  const int index = engine::Random::Range(0, static_cast<int>(_validSpawnPlaces.size()));
  glm::vec3 position = usesAR ? planeInfo->CurrentValidPlaneLookPosition() : glm::vec3(0.0f);
  if (!usesAR) {
    const auto& place = _validSpawnPlaces[static_cast<std::size_t>(index)];
    if (!place) return;
    position = place->transform().position();
  }
  if (IsBeaconClose(position)) return;
  auto beacon = engine::Instantiate(_spawnPointPrefab);
  if (!beacon) return;
  beacon->transform().SetPosition(position);
  beacon->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  auto point = beacon->GetComponent<ARSpawnPoint>();
  // It woke at the origin: turn its portal again from where it stands.
  if (point) point->FacePortalsToPlayer();
  PlacedSpawnPoints.push_back(point);
  _beaconCoolDownRoutine = StartCoroutine(BeaconCoolDown());
}

bool ARSpawnPlacer::IsBeaconClose(const glm::vec3& position) const {
  return !physics::Physics::OverlapBox(position, _checkHalfExtents, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), _spawnLayerCheck)
              .empty();
}

engine::Routine ARSpawnPlacer::BeaconCoolDown() {
  ++NumSpawnedBeacons;
  OnSpawnedBeacon.Invoke();
  co_await engine::WaitForSeconds{_beaconCoolDownTime};
  _beaconCoolDownRoutine = {};
}

}  // namespace game
