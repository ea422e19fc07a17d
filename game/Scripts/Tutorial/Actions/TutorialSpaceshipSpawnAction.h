#pragma once
// The first spaceship's step: a ship is spawned near the player, the map camera turns to it a second
// later, and once it has landed it stays until the player taps it (any clickable ship counts).
#include "Scripts/Map/CameraMovement.h"
#include "Scripts/Map/PlayerInteraction.h"
#include "Scripts/Map/Spaceship.h"
#include "Scripts/Map/SpaceshipSpawner.h"
#include "Scripts/Tutorial/TutorialAction.h"

namespace game {

class TutorialSpaceshipSpawnAction : public TutorialAction {
 public:
  static constexpr float CAMERA_LOCKON_DELAY = 1.0f;
  // Longer than a spawn attempt and a landing take; past them the ship is not coming.
  static constexpr double SPAWN_TIMEOUT = 30.0;
  static constexpr double LANDING_TIMEOUT = 30.0;

  void Init(TutorialPlayer& tutorialPlayer) override;
  void StartAction() override;
  void Exit() override;

 private:
  void OnSpaceshipSpawned(const engine::Ref<Spaceship>& ship);
  engine::Routine LockCameraOn(engine::Ref<Spaceship> ship);
  void OnSpaceshipLanded();
  void OnSpaceshipClicked(bool inRange, engine::Ref<Spaceship> ship);

  engine::Ref<CameraMovement> _cameraMovement;
  engine::Ref<SpaceshipSpawner> _spaceshipSpawner;
  engine::Ref<PlayerInteraction> _interactionScript;
  engine::Ref<Spaceship> _spawnedShip;
  engine::Connection _landed;
  engine::Connection _clicked;
};

}  // namespace game
