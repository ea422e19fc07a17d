/*
 * Keeps a number of ships around the player, or around a hub while the player is in its invasion
 * area. An initial fill is followed by two repeating timers, one adding ships and one returning
 * those too far away, and both place ships through the same coroutine. That coroutine looks for a
 * free spot over several frames, so attempts can overlap and the cap is enforced when placing. The
 * ship list shrinks through each ship's return event, not at the places that send ships back.
 * Pending first tutorials hold back the initial fill and the timers.
 */
#include "Scripts/Map/SpaceshipSpawner.h"

#include <algorithm>
#include <string>

#include "Scripts/Core/Tutorials/FirstTutorials.h"
#include "Scripts/Map/Hub.h"
#include "Scripts/Map/MapPlayerController.h"
#include "physics/Physics.h"

namespace game {

namespace {

constexpr const char* kSpawnKey = "SpawnNextSpaceships";
constexpr const char* kDistanceKey = "DistanceCheck";

}  // namespace

void SpaceshipSpawner::Awake() {
  auto player = engine::FindWithTag("Player");
  if (!player) {
    engine::Log::Error("[SpaceShipSpawner] Cannot get player gameobject!");
    return;
  }
  _player = player->GetComponent<MapPlayerController>();
  // The player is the centre until an invasion area replaces it; with neither, positions are
  // computed around the world origin.
  _spawnCenter = player;
}

void SpaceshipSpawner::OnEnable() {
  if (_player) {
    ListenWhileEnabled(
        _player->OnInvasionAreaInteraction.Subscribe(this, &SpaceshipSpawner::OnPlayerInvasionAreaInteraction));
    ListenWhileEnabled(
        _player->OnFirstDestinationArrival.Subscribe(this, &SpaceshipSpawner::OnFirstDestinationArrival));
  }
  // Idle ships kept through the disabled time had their timers stopped, so each gets a new idle
  // time without landing again.
  for (const auto& ship : _spawnedSpaceships)
    if (ship) ship->StartLifeTimeCoroutine(false);
  // The first enabling does not fill the map here; later ones top it up.
  if (_wasDisabledAlready) StartInitialSpawn();
}

void SpaceshipSpawner::OnDisable() {
  CancelInvoke();
  _wasDisabledAlready = true;
  _invokesRunning = false;
  // Setting up for the fight can return a ship, which erases it from the member list, so the loop
  // runs over a copy.
  const auto ships = _spawnedSpaceships;
  for (auto it = ships.rbegin(); it != ships.rend(); ++it)
    if (*it) (*it)->OnFightStartSetup();
}

void SpaceshipSpawner::CheckForTutorialPlaying() { _tutorialMode = FirstTutorialsPending(); }

void SpaceshipSpawner::StartInitialSpawn() {
  CheckForTutorialPlaying();
  if (_tutorialMode) return;
  StartCoroutine(InitialSpawn());
}

engine::Routine SpaceshipSpawner::InitialSpawn() {
  // The larger opening number applies once; later fills aim for the minimum.
  const int target = _didInitialSpawn ? _minNumberOfSpaceships : _initialNumberOfSpaceships;
  _currentSpawnInterval = _inInvasionMode ? _spawnIntervalInvasion : _spawnIntervalNonInvasion;
  // Each attempt is awaited before the next, unlike the timer's. With 2 ships out and a target of
  // 5 it makes 3 attempts, and one that finds no free spot is not repeated.
  for (int i = ShipCount(); i < target; ++i) co_await StartCoroutine(GetPositionAndSpawnShip());
  // Entering or leaving an invasion area may have started the timers while the loop was waiting; a
  // second start would double them.
  if (!_invokesRunning) StartInvoking();
  _didInitialSpawn = true;
}

void SpaceshipSpawner::StartInvoking() {
  InvokeRepeating(kSpawnKey, _currentSpawnInterval, _currentSpawnInterval, [this] { SpawnNextSpaceships(); });
  InvokeRepeating(kDistanceKey, _spaceshipPlayerDistanceCheckInterval, _spaceshipPlayerDistanceCheckInterval,
                  [this] { DistanceCheck(); });
  _invokesRunning = true;
}

void SpaceshipSpawner::SpawnNextSpaceships() {
  // At least one attempt is made even above the minimum, so the number climbs towards the cap:
  // with a minimum of 5, 3 ships give 2 attempts and 7 ships give 1.
  const int attempts = std::max(1, _minNumberOfSpaceships - ShipCount());
  for (int i = 0; i < attempts; ++i) StartCoroutine(GetPositionAndSpawnShip());
}

void SpaceshipSpawner::DistanceCheck() {
  if (_player) {
    const glm::vec3 p = _player->transform().position();
    const auto ships = _spawnedSpaceships;
    for (auto it = ships.rbegin(); it != ships.rend(); ++it) {
      if (!*it) continue;
      const glm::vec3 s = (*it)->transform().position();
      // Height is left out, so a ship's flying height does not count towards its distance.
      if (glm::length(glm::vec2(s.x - p.x, s.z - p.z)) >= _maxSpaceshipPlayerDistance) (*it)->ReturnToPool();
    }
  }
  // Refills at once when the returns above brought the number below the minimum, without waiting
  // for the spawn timer.
  if (ShipCount() < _minNumberOfSpaceships) SpawnNextSpaceships();
}

engine::Routine SpaceshipSpawner::GetPositionAndSpawnShip() {
  if (ShipCount() >= _maxNumberOfSpaceships) co_return;
  const glm::quat rotation =
      engine::Transform::FromEuler({0.0f, static_cast<float>(engine::Random::Range(0, 360)), 0.0f});
  glm::vec3 position = ComputeSpawnPosition();
  // Tries one position per frame and maxIteration + 1 in all, so a limit of 10 allows 11. After
  // the last one it ends without a ship.
  for (int iterations = 0; iterations <= maxIteration; ++iterations) {
    if (physics::Physics::OverlapSphere(position, _minDistanceFromOthers, _checkLayer).empty()) {
      // Attempts run side by side: the cap is checked again at the moment of placing.
      if (ShipCount() < _maxNumberOfSpaceships) InstantiateSpaceship(position, rotation);
      co_return;
    }
    co_await engine::NextFrame{};
    position = ComputeSpawnPosition();
  }
}

// Gives an offset of either sign whose size lies between min and max: 10 and 20 yield -20 to -10
// or 10 to 20.
float SpaceshipSpawner::GetRandomPosition(float min, float max) {
  const float offset = engine::Random::Range(min, max);
  return engine::Random::value() <= 0.5f ? offset : -offset;
}

glm::vec3 SpaceshipSpawner::ComputeSpawnPosition() const {
  float min = _inInvasionMode ? _minSpawnDistanceHub : _minSpawnDistancePlayer;
  float max = _inInvasionMode ? _maxSpawnDistanceHub : _maxSpawnDistancePlayer;
  // Tutorial ships appear closer, as a range of 10 to 40 becomes 10 to 20. The lower bound stays,
  // so max should be at least twice min.
  if (_tutorialMode) max /= 2.0f;
  const glm::vec3 centre = _spawnCenter ? _spawnCenter->transform().position() : glm::vec3(0.0f);
  // Both axes keep the minimum offset, so ships appear diagonally from the centre: with 10 to 20
  // the distance is about 14.1 to 28.3.
  const float x = centre.x + GetRandomPosition(min, max);
  const float z = centre.z + GetRandomPosition(min, max);
  return {x, _instantiateHeight, z};
}

void SpaceshipSpawner::InstantiateSpaceship(const glm::vec3& point, const glm::quat& rotation) {
  if (!_shipFactory) return;
  auto ship = _shipFactory->SpawnShip(_entityType, point, rotation);
  if (!ship) return;
  _spawnedSpaceships.push_back(ship);
  // The subscription is kept per ship, so its return can drop exactly this one.
  _shipReturns.Keep(ship, ship->onPoolReturn.Subscribe(this, &SpaceshipSpawner::RemoveSpaceShipFromArray));
}

void SpaceshipSpawner::RemoveSpaceShipFromArray(IPoolable& poolable) {
  auto* ship = dynamic_cast<Spaceship*>(&poolable);
  const auto it = std::find(_spawnedSpaceships.begin(), _spawnedSpaceships.end(), engine::RefTo(ship));
  if (!ship || it == _spawnedSpaceships.end()) {
    engine::Log::Error("[SpaceshipSpawner] Failed to remove spaceship with instance ID " +
                       std::to_string(ship ? ship->gameObject().InstanceId() : 0) + " from spaceships array!");
    return;
  }
  // Pooled ships are used again; without dropping the old subscription the next spawn of this ship
  // would add a second one.
  _shipReturns.Drop(*ship);
  _spawnedSpaceships.erase(it);
}

// Switches centre and interval together and restarts the timers, so the new interval counts from
// this moment. Without a hub the player stays the centre even in invasion mode.
void SpaceshipSpawner::OnPlayerInvasionAreaInteraction(bool inTheArea, engine::Ref<Hub> hub) {
  _inInvasionMode = inTheArea;
  _spawnCenter = inTheArea && hub ? engine::RefTo(&hub->gameObject())
                                  : (_player ? engine::RefTo(&_player->gameObject()) : engine::Ref<engine::GameObject>{});
  _currentSpawnInterval = inTheArea ? _spawnIntervalInvasion : _spawnIntervalNonInvasion;
  CancelInvoke();
  _invokesRunning = false;
  // The first tutorials hold back the repeating spawns, also inside an invasion area.
  CheckForTutorialPlaying();
  if (!_tutorialMode) StartInvoking();
}

void SpaceshipSpawner::SpawnTutorialSpaceship(std::function<void(const engine::Ref<Spaceship>&)> callback) {
  StartCoroutine(TutorialSpawn(std::move(callback)));
}

engine::Routine SpaceshipSpawner::TutorialSpawn(std::function<void(const engine::Ref<Spaceship>&)> callback) {
  // Shortens the spawn distance and stays set until CheckForTutorialPlaying next runs.
  _tutorialMode = true;
  co_await StartCoroutine(GetPositionAndSpawnShip());
  // The attempt may have found no free spot, in which case the callback is not called. The front
  // is the longest-standing ship, and so the new one if the list was empty before.
  if (_spawnedSpaceships.empty() || !_spawnedSpaceships.front()) {
    engine::Log::Error("[Spawner] Cannot get debug spaceship!");
    co_return;
  }
  if (callback) callback(_spawnedSpaceships.front());
}

}  // namespace game
