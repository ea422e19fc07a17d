#pragma once
// The root of the map scene. It counts the tiles the map loads around the player, makes the points
// of interest of each tile into hubs, declares the map ready (then the loading scene goes), watches
// the location service, and keeps one chain of server map updates ("OnMapUpdate") that brings the
// hub states, each update asked for when the previous answer's NextUpdateCall says.
//
// The chain: every request carries a generation number and only the newest answer schedules the
// next one (older answers' hub states still apply); a NextUpdateCall that is missing or already past
// waits _minUpdateInterval; a failed update is retried while the map is enabled, after
// _retryFirstInterval doubling up to _retryMaxInterval, and its error pop-up shows once per outage.
#include <optional>
#include <string>

#include "Scripts/Core/Data/Hubs/HubResponses.h"
#include "Scripts/Core/Data/Player/TutorialID.h"
#include "Scripts/Map/HubManager.h"
#include "Scripts/Map/PoiDistanceCurve.h"
#include "Scripts/Units/Feedback/PlayerFeedbackController.h"
#include "backend/BackendError.h"
#include "engine/All.h"
#include "engine/Camera.h"
#include "maptiles/LocationManager.h"
#include "maptiles/Map.h"

namespace game {

class Spaceship;

class MapSceneManager : public engine::Component {
 public:
  enum class ModuleState { Loading = 0, Finished = 1 };

  static constexpr int TRANSITION_TIME = 2;
  static constexpr int ERROR_POPUP_LIFETIME = 20;
  // A start still initialising this long counts as a location service that cannot be found.
  static constexpr double LOCATION_START_GRACE = 20.0;

  // Designer-set.
  engine::Ref<engine::GameObject> _inGameUI;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<maptiles::Map> _map;
  engine::Ref<maptiles::LocationManager> _locationProvider;
  engine::Ref<HubManager> _hubManager;
  engine::Ref<engine::GameObject> _inGameCanvas;
  engine::Ref<PlayerFeedbackController> _feedbackController;  // the avatar's level-up effect
  float _locationEnableCheckInterval = 1.0f;
  PoiDistanceCurve poiDistanceThreshold{{{1.0f, 10.0f}, {20.0f, 5.0f}}};
  std::string poiParentName = maptiles::MapTile::kPoiParentName;
  engine::Template _transitionVisual;
  engine::Ref<engine::GameObject> _visualSpawnPoint;
  double _minUpdateInterval = 10.0;
  double _retryFirstInterval = 30.0;
  double _retryMaxInterval = 300.0;

  engine::Event<ModuleState> OnMapLoadComplete;

  const engine::Ref<maptiles::Map>& Map() const { return _map; }
  // The map's camera, published when the map scene's manager is made.
  static engine::Ref<engine::Camera>& MapCamera();
  bool MapInitialized() const { return _mapInitialized; }
  int NumTilesLoaded() const { return _numTilesLoaded; }
  int NumTilesToLoad() const { return _numTilesToLoad; }
  bool TutorialMode() const { return _tutorialMode; }
  bool UpdateScheduled() const { return _nextMapUpdateRoutine.IsRunning(); }

  void DoMapUpdate(bool allowStartInvasion);
  // Developer hooks.
  void DoMapUpdateTest() { DoMapUpdate(true); }
  void DebugLocationFailedPopup();
  void DebugLocationStoppedPopup();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTileLoad(maptiles::MapTile& tile);
  engine::Routine FilterPoi(engine::Ref<maptiles::MapTile> tile);
  void OnServerMapUpdateDone(const OnMapUpdateResponse& result, int generation);
  void OnServerMapUpdateError(const backend::BackendError& error, int generation);
  engine::Routine ScheduleNextMapUpdateCall(engine::UtcTime nextUpdateTime, bool allowStartInvasion);
  engine::Routine RetryMapUpdate(double seconds);
  void OnMapStatusChanged(ModuleState state);
  void CheckMapInitialized();
  void TryPlayTutorials();
  void OnStarterPackTutorialEnd(TutorialID id);
  engine::Routine PlayStarterPackTutorial();
  void OnTransitionStart(Spaceship& spaceship);
  void OnLevelUpStart();
  engine::Routine OnTransitionEnd(engine::Ref<Spaceship> spaceship, engine::Ref<engine::GameObject> transitionEffect);
  engine::Routine LocationEnabledCheck();
  void TryToShowErrorPopup(maptiles::LocationServiceStatus status);
  void StartGPSCheck();
  void StopGPSCheck();
  void StopNextMapUpdate();

  engine::Ref<engine::GameObject> _player;
  maptiles::LocationServiceStatus _lastLocationCheckStatus = maptiles::LocationServiceStatus::Stopped;
  double _initializingSince = 0.0;
  std::optional<std::string> _locationPopupText;  // the error pop-up text the location check showed
  engine::RoutineHandle _locationCheckCoroutine;
  bool _mapInitialized = false;
  int _numTilesLoaded = 0;
  int _numTilesToLoad = 0;
  engine::RoutineHandle _nextMapUpdateRoutine;
  bool _tutorialMode = false;
  engine::Connection _starterPackTutorialEnd;  // while the starter pack runs
  bool _enoughTilesToStart = false;
  int _updateGeneration = 0;
  double _retryInterval = 0.0;  // 0: no outage
  engine::Connections _mapLoading;  // the map's tiles and load status, from the start on
};

}  // namespace game
