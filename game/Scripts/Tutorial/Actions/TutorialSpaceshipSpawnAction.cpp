/*
 * Spawns a ship and follows it through three callbacks: spawned, landed and clicked. Time-outs
 * cover the spawn and the landing, but not the player's tap, which may take as long as it likes.
 * The ship is kept between callbacks so that landing can stop its lifetime.
 */
#include "Scripts/Tutorial/Actions/TutorialSpaceshipSpawnAction.h"

namespace game {

void TutorialSpaceshipSpawnAction::Init(TutorialPlayer& tutorialPlayer) {
  TutorialAction::Init(tutorialPlayer);
  _spaceshipSpawner = GetComponentReference<SpaceshipSpawner>();
  // Each lookup depends on the one before, so a missing component ends the chain at once.
  if (!_spaceshipSpawner) return;
  _interactionScript = GetComponentReference<PlayerInteraction>();
  if (!_interactionScript) return;
  _cameraMovement = GetComponentReference<CameraMovement>();
}

void TutorialSpaceshipSpawnAction::StartAction() {
  _tutorialPlayer->SetBlackBackground(false, true);
  _tutorialPlayer->SetNarratorFrameVisibility(false);
  StartWaitTimeOut("the tutorial's spaceship to be spawned", SPAWN_TIMEOUT);
  const auto self = Self<TutorialSpaceshipSpawnAction>();
  // The answer can come after the step is gone, hence the test inside the callback.
  _spaceshipSpawner->SpawnTutorialSpaceship([self](const engine::Ref<Spaceship>& ship) {
    if (self) self->OnSpaceshipSpawned(ship);
  });
}

void TutorialSpaceshipSpawnAction::OnSpaceshipSpawned(const engine::Ref<Spaceship>& ship) {
  // Without a ship nothing changes here: the spawn wait goes on, and its time-out decides.
  if (!ship) return;
  _spawnedShip = ship;
  StartWaitTimeOut("the tutorial's spaceship to land", LANDING_TIMEOUT);
  StartCoroutine(LockCameraOn(ship));
  _landed = ship->OnStartAnimEnd.Subscribe(this, &TutorialSpaceshipSpawnAction::OnSpaceshipLanded);
}

engine::Routine TutorialSpaceshipSpawnAction::LockCameraOn(engine::Ref<Spaceship> ship) {
  co_await engine::WaitForSeconds{CAMERA_LOCKON_DELAY};
  // Both are tested after the delay, since either can disappear during it.
  if (ship && _cameraMovement) _cameraMovement->RotateTowardsTarget(ship->transform().position());
}

void TutorialSpaceshipSpawnAction::OnSpaceshipLanded() {
  StopWaitTimeOut();
  if (_spawnedShip) _spawnedShip->StopLifeTimeCoroutine();  // it stays until the player taps it
  _landed.Disconnect();
  _tutorialPlayer->SetNarratorFrameVisibility(true);
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(false);
  // Subscribed only after landing, so a tap on a ship still coming down does not end the step.
  _clicked = _interactionScript->UISpaceshipPageTrigger.Subscribe(this, &TutorialSpaceshipSpawnAction::OnSpaceshipClicked);
}

void TutorialSpaceshipSpawnAction::OnSpaceshipClicked(bool, engine::Ref<Spaceship>) {
  _tutorialPlayer->SetBlackBackground(false, false);
  _clicked.Disconnect();
  OnActionFinishedInvoke();
}

void TutorialSpaceshipSpawnAction::Exit() { _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(true); }

}  // namespace game
