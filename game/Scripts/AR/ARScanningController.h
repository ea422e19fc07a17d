#pragma once
// The scanning sequence of the fight scene, from the first planes to the fight's start: enough
// planes seen, beacons placed while the scanner bar fills, a beacon chosen by tap, aligned in the
// view with the player standing in its area, a count-down, then OnStartFight with its position.
// It also owns the no-planes time-out, the camera-access check and the scanning tutorial's start.
#include <glm/glm.hpp>

#include "ar/ARPlaneManager.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "input/Finger.h"

namespace game {

class ARGameCanvasController;
class ARPlaneFinder;
class ARSpawnPlacer;
class ARSpawnChooser;
class ARObjectAligner;
class ARSpawnPoint;
class Popup;
class UISmoothProgressBar;

class ARScanningController : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<ar::ARPlaneManager> _planeManager;
  engine::Ref<ARGameCanvasController> _canvasController;
  engine::Ref<ARPlaneFinder> _planeFinder;
  engine::Ref<ARSpawnPlacer> _spawnPlacer;
  engine::Ref<ARSpawnChooser> _spawnChooser;
  engine::Ref<ARObjectAligner> _objectAligner;
  float _noPlanesTimeOutTime = 20.0f;
  int _minSeenHorizontal = 2;
  int _minSeenVertical = 1;
  int _maxBeaconsToSpawn = 1;
  int _countDownTime = 5;

  engine::Event<> OnDoneInitWait;
  engine::Event<> OnTimeout;
  engine::Event<> OnCameraAccessNotGiven;
  engine::Event<int, int> OnSpawnCreated;  // beacons placed, beacons wanted
  engine::Event<> OnDoneSpawning;
  engine::Event<> OnSpawnChosen;
  engine::Event<int> OnSpawnAligned;        // the count-down's seconds
  engine::Event<glm::vec3> OnStartFight;    // the spawn position

  void Init();
  void StartCombatTutorial();
  void InCombatTutorialContinue();
  void StartTimeOutTimer();
  void StopTimeOutTimer();
  void ResetTimeoutTimer();
  void StopCoutDownTimer();
  void InstantlyStartFight(const glm::vec3& spawnPoint);
  // After a time-out: the no-planes count runs again while scanning goes on.
  void ScanAgain();
  // The last beacon placed; none, with an error, when there is none.
  engine::Ref<ARSpawnPoint> GetSpawnedBeacon() const;

  bool IsFinished() const { return _finishedAll; }
  bool IsTimeOutCounting() const { return _timeOutRoutine.IsRunning(); }
  const engine::Ref<ARSpawnPoint>& ChosenSpawnPoint() const { return _chosenSpawnPoint; }

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Routine TimeOut();
  engine::Routine CountDown();
  void CheckCameraAccess();
  void OnBeaconSpawned();
  void OnScannerBarChanged(float fill);
  void OnRunAwayPageOpened();
  void OnSingleTap(const input::Finger& tap);
  void ListenToTaps(bool listen);

  engine::RoutineHandle _timeOutRoutine;
  bool _timeOutHeld = false;
  engine::RoutineHandle _countDownRoutine;
  bool _seenEnough = false;
  bool _hasEnoughBeacons = false;
  bool _hasScanningBarFilled = false;
  bool _swapToChoose = false;
  bool _doneAligning = false;
  bool _finishedAll = false;
  bool _listeningToTaps = false;
  engine::Ref<ARSpawnPoint> _chosenSpawnPoint;
};

}  // namespace game
