/*
 * Drives scanning as a chain of one-way flags that Update checks in order, one stage at a time.
 * Beacon, scanner-bar and tap callbacks set the flags or the chosen beacon, and Update moves on
 * when it next runs. Two coroutines run beside it: the no-planes time-out, and the count-down that
 * ends in OnStartFight. InstantlyStartFight reaches the same end without the stages.
 */
#include "Scripts/AR/ARScanningController.h"

#include <cmath>

#include "Scripts/AR/ARGameCanvasController.h"
#include "Scripts/AR/ARObjectAligner.h"
#include "Scripts/AR/ARPlaneFinder.h"
#include "Scripts/AR/ARSpawnChooser.h"
#include "Scripts/AR/ARSpawnPlacer.h"
#include "Scripts/AR/ARSpawnPoint.h"
#include "Scripts/AR/FightMode.h"
#include "Scripts/Core/Tutorials/Tutorials.h"
#include "Scripts/Input/PlayerInputManager.h"
#include "Scripts/UI/Extentions/Widgets/UISmoothProgressBar.h"
#include "Scripts/UI/Popups/SimplePopup.h"
#include "device/PermissionNames.h"
#include "device/Permissions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

namespace {
constexpr float FULL_BAR_TOLERANCE = 0.001f;
}

void ARScanningController::OnEnable() {
  if (_spawnPlacer)
    ListenWhileEnabled(_spawnPlacer->OnSpawnedBeacon.Subscribe(this, &ARScanningController::OnBeaconSpawned));
  if (_canvasController) {
    if (auto bar = _canvasController->ScannerProgressBarBar())
      ListenWhileEnabled(bar->OnChangeComplete.Subscribe(this, &ARScanningController::OnScannerBarChanged));
    if (auto page = _canvasController->RunAwayRequestPage())
      ListenWhileEnabled(page->OnPopupOpened.Subscribe(this, &ARScanningController::OnRunAwayPageOpened));
  }
  // After a beacon is chosen, enabling the component again must not reopen the choice.
  if (!_chosenSpawnPoint) ListenToTaps(true);
}

void ARScanningController::OnDisable() {
  ListenToTaps(false);
  StopAllCoroutines();
}

// Taps are added and removed by hand, so OnDisable has to undo them. The flag prevents a double
// subscription, and it stays unchanged when there is no input manager, so a later call can try
// again.
void ARScanningController::ListenToTaps(bool listen) {
  if (listen == _listeningToTaps) return;
  auto* input = PlayerInputManager::Instance();
  if (!input) return;
  if (listen) input->OnSingleTap.Add(this, &ARScanningController::OnSingleTap);
  else input->OnSingleTap.Remove(this, &ARScanningController::OnSingleTap);
  _listeningToTaps = listen;
}

void ARScanningController::Start() { Init(); }

void ARScanningController::Init() {
  const bool usesAR = FightMode::UsesAR();
  if (usesAR) CheckCameraAccess();
  const Tutorials* tutorials = Tutorials::Live();
  // A tutorial without a template can never be played: scanning then goes on as for a player who played it.
  if (usesAR && tutorials && tutorials->TutorialsEnabled() && tutorials->HasTutorial(TutorialID::Scanning) &&
      !tutorials->HasTutorialBeenPlayed(TutorialID::Scanning)) {
    // Detection is off while the tutorial plays, and the return below also leaves the time-out
    // unstarted. If the tutorial is not playing after this call, detection is turned back on and
    // the count starts as usual.
    StartCombatTutorial();
    // A tutorial that could not start would leave detection off for good.
    if (tutorials->IsTutorialPlaying(TutorialID::Scanning)) return;
    InCombatTutorialContinue();
  }
  StartTimeOutTimer();
}

// A refused camera is told at once rather than by a time-out that could never end otherwise.
void ARScanningController::CheckCameraAccess() {
  if (device::Permissions::IsGranted(device::permission::kCamera)) return;
  device::Permissions::Request(device::permission::kCamera,
                               [self = Self<ARScanningController>()](const std::string&, device::PermissionAnswer answer) {
                                 // The answer may arrive after this component is gone, so the
                                 // handle is tested before use.
                                 if (!self || answer == device::PermissionAnswer::Granted) return;
                                 engine::Log::Warning("[ARScanningController] The camera may not be used; scanning cannot start");
                                 self->StopTimeOutTimer();
                                 self->OnCameraAccessNotGiven.Invoke();
                               });
}

void ARScanningController::StartCombatTutorial() {
  if (_planeManager) _planeManager->SetEnabled(false);
  if (Tutorials* tutorials = Tutorials::Live()) tutorials->InstantiateTutorial(TutorialID::Scanning, false);
}

void ARScanningController::InCombatTutorialContinue() {
  if (_planeManager) _planeManager->SetEnabled(true);
}

void ARScanningController::Update() {
  // An open run-away page freezes the stages without losing any progress.
  if (_finishedAll || (_canvasController && _canvasController->IsRunAwayPageOpen())) return;
  if (!_seenEnough) {
    // With the default limits, three horizontal planes and no vertical one still wait. Once
    // passed, the stage is not checked again, so planes removed later do not undo it. Without AR
    // it passes at once.
    const bool enough = !FightMode::UsesAR() ||
                        (_planeFinder && _planeFinder->SeenHorizontal() >= _minSeenHorizontal &&
                         _planeFinder->SeenVertical() >= _minSeenVertical);
    if (!enough) return;
    _seenEnough = true;
    OnDoneInitWait.Invoke();
    // Gives beacon placing a full time-out of its own instead of what the search for planes left
    // over.
    ResetTimeoutTimer();
    return;
  }
  if (!_hasEnoughBeacons) {
    // Tried again on each update until OnBeaconSpawned reports enough beacons.
    if (_spawnPlacer) _spawnPlacer->TryPlaceBeacon(_planeFinder.Get());
    return;
  }
  if (!_hasScanningBarFilled) return;
  if (!_swapToChoose) {
    _swapToChoose = true;
    StopTimeOutTimer();
    OnDoneSpawning.Invoke();
  }
  if (_doneAligning) return;
  // Looking at the beacon is not enough: the player must also stand in its area in the same frame.
  if (_objectAligner && _objectAligner->IsAligned() && _chosenSpawnPoint && _chosenSpawnPoint->HasPlayer()) {
    _doneAligning = true;
    // Ends the aligner's per-frame events before the count-down is announced.
    _objectAligner->RemoveObjectToAlign();
    OnSpawnAligned.Invoke(_countDownTime);
    _countDownRoutine = StartCoroutine(CountDown());
  }
}

void ARScanningController::OnBeaconSpawned() {
  const int placed = _spawnPlacer ? _spawnPlacer->NumSpawnedBeacons : 0;
  // Set before the event goes out, so listeners already find the stage complete.
  _hasEnoughBeacons = placed >= _maxBeaconsToSpawn;
  OnSpawnCreated.Invoke(placed, _maxBeaconsToSpawn);
}

void ARScanningController::OnScannerBarChanged(float fill) {
  // A fill of 0.9995 counts as full and 0.99 does not. The flag is not cleared if the bar later
  // drops.
  if (std::abs(fill - 1.0f) <= FULL_BAR_TOLERANCE) _hasScanningBarFilled = true;
}

void ARScanningController::OnSingleTap(const input::Finger& tap) {
  // Taps count only after Update has announced the choice through OnDoneSpawning, not as soon as
  // the bar is full.
  if (!_hasScanningBarFilled || !_swapToChoose || !_spawnChooser || !_spawnPlacer) return;
  engine::Ref<ARSpawnPoint> chosen;
  if (!_spawnChooser->TrySetSpawnPoint(tap, _spawnPlacer->PlacedSpawnPoints, chosen)) return;
  _chosenSpawnPoint = chosen;
  // A tap that hits no beacon returns above and keeps listening; a successful one makes the choice
  // final.
  ListenToTaps(false);
  OnSpawnChosen.Invoke();
  if (_objectAligner) _objectAligner->SetObjectToAlign(engine::RefTo(&chosen->gameObject()));
}

engine::Routine ARScanningController::CountDown() {
  co_await engine::WaitForSeconds{static_cast<double>(_countDownTime)};
  if (_planeFinder) _planeFinder->DisablePlaneVisualsAndStopTracking();
  glm::vec3 spawnPosition(0.0f);
  if (_chosenSpawnPoint) {
    // The position is read before the beacon is turned off; with no beacon the fight starts at the
    // origin.
    spawnPosition = _chosenSpawnPoint->transform().position();
    _chosenSpawnPoint->TurnOffSpawn();
  }
  // Set before the event, so IsFinished is already true for its listeners and Update does nothing
  // more.
  _finishedAll = true;
  OnStartFight.Invoke(spawnPosition);
}

// The aligning stage stays done, so Update does not begin another count-down after this.
void ARScanningController::StopCoutDownTimer() {
  if (_countDownRoutine) StopCoroutine(_countDownRoutine);
}

void ARScanningController::InstantlyStartFight(const glm::vec3& spawnPoint) {
  StopAllCoroutines();
  // The stopped TimeOut routine cannot release its hold itself, so it is released here.
  _timeOutHeld = false;
  if (_planeFinder) _planeFinder->DisablePlaneVisualsAndStopTracking();
  _finishedAll = true;
  OnStartFight.Invoke(spawnPoint);
}

// ---- the no-planes count: one held at a time ----

void ARScanningController::StartTimeOutTimer() {
  if (_timeOutHeld) return;
  _timeOutHeld = true;
  _timeOutRoutine = StartCoroutine(TimeOut());
}

// Stops the count but keeps the hold, so a plain StartTimeOutTimer afterwards does nothing;
// ResetTimeoutTimer releases the hold and counts from zero.
void ARScanningController::StopTimeOutTimer() {
  if (_timeOutRoutine) StopCoroutine(_timeOutRoutine);
}

void ARScanningController::ResetTimeoutTimer() {
  StopTimeOutTimer();
  _timeOutHeld = false;
  StartTimeOutTimer();
}

void ARScanningController::ScanAgain() {
  if (_finishedAll) return;
  ResetTimeoutTimer();
}

engine::Routine ARScanningController::TimeOut() {
  co_await engine::WaitForSeconds{_noPlanesTimeOutTime};
  // Fires once per count. The hold is released after the listeners return, so StartTimeOutTimer
  // called from inside the event is ignored.
  OnTimeout.Invoke();
  _timeOutHeld = false;
}

void ARScanningController::OnRunAwayPageOpened() {
  StopTimeOutTimer();
  StartTimeOutTimer();
}

engine::Ref<ARSpawnPoint> ARScanningController::GetSpawnedBeacon() const {
  // The empty test must come before back(), which is undefined on an empty vector; a last beacon
  // that is gone is treated as none.
  if (!_spawnPlacer || _spawnPlacer->PlacedSpawnPoints.empty() || !_spawnPlacer->PlacedSpawnPoints.back()) {
    engine::Log::Error("[ARScanningController] Cannot get spawn point!");
    return {};
  }
  return _spawnPlacer->PlacedSpawnPoints.back();
}

}  // namespace game
