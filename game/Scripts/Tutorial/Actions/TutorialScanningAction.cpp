/*
 * Moves through scanning on the scanning controller's signals, with one tap at the start. Each
 * handler drops the connection that called it and subscribes to the next signal, so the stages run
 * in order: spawning done, spawn chosen, spawn aligned. Between the first two, a flag makes
 * LateUpdate keep the tap animation on the beacon.
 */
#include "Scripts/Tutorial/Actions/TutorialScanningAction.h"

#include "Scripts/AR/ARGameCanvasController.h"
#include "Scripts/AR/ARScanningController.h"
#include "Scripts/AR/ARSpawnPoint.h"
#include "engine/Camera.h"

namespace game {

void TutorialScanningAction::Init(TutorialPlayer& tutorialPlayer) {
  TutorialAction::Init(tutorialPlayer);
  _arGameCanvasController = GetComponentReference<ARGameCanvasController>();
  // A first lookup that abandoned the step makes the second one pointless, so it is not tried.
  if (Abandoned()) return;
  _arScanningController = GetComponentReference<ARScanningController>();
}

void TutorialScanningAction::StartAction() {
  _arGameCanvasController->TutorialHideAllWindows();
  _tutorialPlayer->SetBlackBackground(false, false);
  _tutorialPlayer->SetNarratorFramePosition(TutorialFramePosition::Down);
  StartCoroutine(BindNextTap([this] { OnAfterPhoneAnimShown(); }));
}

void TutorialScanningAction::OnAfterPhoneAnimShown() {
  SetShown(_movePhoneAnimation, true);
  _tutorialPlayer->MoveToNextNarratorText();
  _tutorialPlayer->SetNarratorFrameTapToContinueVisibility(false);
  _tutorialPlayer->SetBlackBackground(false, true);
  _arGameCanvasController->SwapToScanning();
  _arScanningController->InCombatTutorialContinue();
  _doneSpawning = _arScanningController->OnDoneSpawning.Subscribe(this, &TutorialScanningAction::OnBeaconSpawned);
}

void TutorialScanningAction::OnBeaconSpawned() {
  SetShown(_movePhoneAnimation, false);
  _doneSpawning.Disconnect();
  _tutorialPlayer->MoveToNextNarratorText();
  _spawnedBeaconPoint = _arScanningController->GetSpawnedBeacon();
  SetShown(_onTapAnimation, true);
  _spawnChosen = _arScanningController->OnSpawnChosen.Subscribe(this, &TutorialScanningAction::OnBeaconClicked);
  // The flag hands the following to LateUpdate, and the direct call places the animation at once
  // instead of leaving it at its old spot until then.
  _followBeaconPosition = true;
  PinTapAnimToBeacon();
}

// The tap animation stands over the beacon on the screen, wherever the phone looks.
void TutorialScanningAction::PinTapAnimToBeacon() {
  if (!_spawnedBeaconPoint || !_onTapAnimation) return;
  const auto camera = engine::Camera::main();
  const auto& beacon = _spawnedBeaconPoint->Beacon();
  if (!camera) return;
  // Falls back to the spawn point when it has no beacon object. The offset is added in world units
  // before projecting: a beacon at height 0.5 with an offset of 3 is projected from height 3.5, so
  // the gap on screen shrinks with distance.
  glm::vec3 above = beacon ? beacon->transform().position() : _spawnedBeaconPoint->transform().position();
  above.y += _onTapAnimBeaconYOffset;
  _onTapAnimation->transform().SetPosition(camera->WorldToScreenPoint(above));
}

void TutorialScanningAction::LateUpdate() {
  if (_followBeaconPosition && _spawnedBeaconPoint) PinTapAnimToBeacon();
}

void TutorialScanningAction::OnBeaconClicked() {
  _spawnChosen.Disconnect();
  _followBeaconPosition = false;
  SetShown(_onTapAnimation, false);
  _tutorialPlayer->MoveToNextNarratorText();
  _spawnAligned = _arScanningController->OnSpawnAligned.Subscribe(this, &TutorialScanningAction::OnCountdownStarting);
}

// The count itself is not needed. Disconnecting first keeps a further signal from finishing the
// step twice.
void TutorialScanningAction::OnCountdownStarting(int) {
  _spawnAligned.Disconnect();
  OnActionFinishedInvoke();
}

}  // namespace game
