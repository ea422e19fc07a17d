/*
 * Runs the map scene from the first tile to the start of a fight. Tile loads drive the beginning:
 * each tile's points of interest are filtered in a coroutine, and once enough tiles are in, either
 * a tutorial plays or the first server update is sent. That update's answer, good or bad, declares
 * the map ready and schedules the next request, so the chain feeds itself until OnDisable cuts it
 * and OnEnable takes it up again. Alongside it, a polling coroutine restarts a stopped location
 * service and reports its troubles.
 */
#include "Scripts/Map/MapSceneManager.h"

#include <cmath>
#include <ctime>

#include "Scripts/Core/Data/Hubs/MapUpdateInfo.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/Core/Screens/Screens.h"
#include "Scripts/Core/Tutorials/Tutorials.h"
#include "Scripts/Core/Utils/TimeUtils.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LoadSceneManager.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/Manager/SoundManager.h"
#include "Scripts/Map/Spaceship.h"

namespace game {

namespace {

constexpr const char* kGpsNotFound = "GPS service not found!";
constexpr const char* kGpsStopped = "GPS service has been stopped";

// "10:00:42" and "Friday, 1 January 2027", in UTC.
std::pair<std::string, std::string> LongTimeAndDate(engine::UtcTime time) {
  const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char clock[16], date[48];
  std::strftime(clock, sizeof clock, "%H:%M:%S", &tm);
  std::strftime(date, sizeof date, "%A, %e %B %Y", &tm);
  std::string day = date;
  // %e pads a one-digit day with a blank, so the text reads "Friday,  1 January 2027" with two
  // blanks and one is erased. A day such as 15 has no double blank and stays as it is.
  if (const auto blank = day.find("  "); blank != std::string::npos) day.erase(blank, 1);
  return {clock, day};
}

}  // namespace

engine::Ref<engine::Camera>& MapSceneManager::MapCamera() {
  struct Published {
    engine::Ref<engine::Camera> camera;
  };
  return engine::RunState<Published>().camera;
}

void MapSceneManager::Awake() {
  MapCamera() = _camera;
  // The map is a square of tiles: 3 per side make 9 to wait for.
  _numTilesToLoad = _map ? _map->TilesPerSide() * _map->TilesPerSide() : 0;
  _player = engine::FindWithTag("Player");
  if (GameManager::Exist()) GameManager::Instance()->MapManager = Self<MapSceneManager>();
}

void MapSceneManager::Start() {
  // These subscriptions are held apart from the ListenWhileEnabled ones and OnDisable leaves them
  // alone, so tiles that load while the map is disabled still count.
  _mapLoading += OnMapLoadComplete.Subscribe(this, &MapSceneManager::OnMapStatusChanged);
  if (_map) _mapLoading += _map->OnTileLoad.Subscribe(this, &MapSceneManager::OnTileLoad);
  if (_locationProvider) {
    _lastLocationCheckStatus = _locationProvider->status();
    // The grace period for a starting service runs from here, until LocationEnabledCheck sees a
    // later change to Initializing and sets it anew.
    _initializingSince = engine::Time::realtimeSinceStartup();
    TryToShowErrorPopup(_lastLocationCheckStatus);
  }
}

void MapSceneManager::OnEnable() {
  StartGPSCheck();
  ListenWhileEnabled(GameplayEvents::OnFightStart().Subscribe(this, &MapSceneManager::OnTransitionStart));
  if (Screens* screens = Screens::Live())
    ListenWhileEnabled(screens->OnLevelUpStart.Subscribe(this, &MapSceneManager::OnLevelUpStart));
  // False on the first enable, when OnTileLoad starts the chain instead. On a return to the map, a
  // tutorial takes precedence over the update.
  if (_mapInitialized) {
    TryPlayTutorials();
    if (!_tutorialMode) {
      engine::Log::Info("[MapSceneManager] checking map status");
      DoMapUpdate(true);
    }
  }
}

void MapSceneManager::OnDisable() {
  StopGPSCheck();
  _starterPackTutorialEnd.Disconnect();
  // Deactivating the object has stopped the wait already; its handle says there was one.
  if (_nextMapUpdateRoutine)
    engine::Log::Info("[MapSceneManager] stopping _nextMapUpdateRoutine -> will check when your back again");
  StopNextMapUpdate();
  // An answer still on its way belongs to a chain that ends here.
  ++_updateGeneration;
}

void MapSceneManager::OnLevelUpStart() {
  if (_feedbackController) _feedbackController->PlayLevelUpFeedBack();
}

// Clears the handle even when the routine has already ended, so that a set handle means a wait
// that was not yet dealt with.
void MapSceneManager::StopNextMapUpdate() {
  if (_nextMapUpdateRoutine.IsRunning()) StopCoroutine(_nextMapUpdateRoutine);
  _nextMapUpdateRoutine = {};
}

// ---- tiles and points of interest ----

void MapSceneManager::OnTileLoad(maptiles::MapTile& tile) {
  // Started for every tile, also those beyond the number needed for the start, so hubs are
  // filtered on late tiles too.
  StartCoroutine(FilterPoi(tile.Self<maptiles::MapTile>()));
  ++_numTilesLoaded;
  // With 9 tiles to load, the first 8 report Loading and the ninth goes on to start the map. Later
  // tiles stop at _enoughTilesToStart, so the start happens once.
  if (_numTilesLoaded < _numTilesToLoad) {
    OnMapLoadComplete.Invoke(ModuleState::Loading);
    return;
  }
  if (_enoughTilesToStart) return;
  _enoughTilesToStart = true;
  engine::Log::Info("[MapSceneManager] " + std::to_string(_numTilesLoaded) + " tiles loaded, the map can start");
  TryPlayTutorials();
  // Normally the map becomes ready with the first server answer. In tutorial mode no update is
  // sent, so readiness has to be declared here or the loading scene would stay.
  if (!_tutorialMode) DoMapUpdate(false);
  else CheckMapInitialized();
}

// Waits frame by frame until the tile is done, then thins out its points of interest and
// initialises the hubs that remain. The tile is held by a reference that is tested again after
// each wait, because it can be destroyed in the meantime.
engine::Routine MapSceneManager::FilterPoi(engine::Ref<maptiles::MapTile> tile) {
  for (;;) {
    if (!tile) co_return;
    const auto status = tile->status();
    if (status == maptiles::TileStatus::Error) {
      engine::Log::Warning("[MapManager Filter] there was some error loading the tile, just move past it");
      co_return;
    }
    co_await engine::NextFrame{};
    if (status == maptiles::TileStatus::Done) break;
  }
  if (!tile) co_return;
  engine::Ref<engine::GameObject> poiParent;
  for (const auto& child : tile->gameObject().children())
    if (child->name() == poiParentName) {
      poiParent = engine::Ref<engine::GameObject>(child.get());
      break;
    }
  if (!poiParent) co_return;

  // A snapshot: destroying an object takes effect at the end of the frame, so indices stay put.
  std::vector<engine::Ref<engine::GameObject>> pois;
  for (const auto& child : poiParent->children()) pois.emplace_back(child.get());
  const int n = static_cast<int>(pois.size());
  // The required distance depends on how many points the tile has: the default curve has keys of
  // 10 for 1 point and 5 for 20, so crowded tiles may keep points closer together.
  const float threshold = poiDistanceThreshold.Evaluate(static_cast<float>(n));
  std::vector<std::string> hubNames;
  // Goes from last to first and compares each point with those before it, so the later one of a
  // close pair is removed. Points already marked for destruction do not matter, but ones that will
  // be removed later do: with a threshold of 5 and points at 0, 4 and 8 on a line, 8 goes because
  // of 4, then 4 because of 0.
  for (int i = n - 1; i >= 0; --i) {
    auto& poi = pois[static_cast<std::size_t>(i)];
    if (!poi) continue;
    bool tooClose = false;
    for (int j = i - 1; j >= 0 && !tooClose; --j) {
      const auto& other = pois[static_cast<std::size_t>(j)];
      tooClose = other && glm::distance(poi->transform().position(), other->transform().position()) < threshold;
    }
    if (tooClose) {
      engine::Destroy(*poi);
      continue;
    }
    auto hub = poi->GetComponent<Hub>();
    if (!hub) {
      engine::Log::Error("[MapSceneManager] Error, cannot get hub component from " + poi->name() + ", cannot init!");
      continue;
    }
    const auto info = hub->Init(_player);
    if (!info) continue;
    // Names are compared within this tile only. As the loop runs backwards, the point with the
    // higher index keeps the name and the earlier one is destroyed.
    if (std::find(hubNames.begin(), hubNames.end(), info->Name) != hubNames.end()) engine::Destroy(*poi);
    else hubNames.push_back(info->Name);
  }
}

// ---- readiness ----

void MapSceneManager::CheckMapInitialized() {
  if (_mapInitialized) return;
  _mapInitialized = true;
  OnMapLoadComplete.Invoke(ModuleState::Finished);
}

void MapSceneManager::OnMapStatusChanged(ModuleState state) {
  if (state != ModuleState::Finished) return;
  SoundManager::Instance()->PlayMusic("map");
  if (!SceneLoader::IsSceneLoaded(SceneLoader::Scenes::Loading)) return;
  LoadSceneManager::Instance()->UnloadLoadingScene(true);
  if (_inGameCanvas) _inGameCanvas->SetActive(true);
  engine::Log::Info("[MapSceneManager] The map is ready");
  GameplayEvents::OnLoadedToMapInvoke();
}

// ---- the map update chain ----

void MapSceneManager::DoMapUpdate(bool allowStartInvasion) {
  // Drops a pending wait first, so a request made by hand or on enable replaces the scheduled one
  // and does not start a second chain.
  StopNextMapUpdate();
  const int generation = ++_updateGeneration;
  MapCoordinates coords;
  if (_locationProvider) {
    const auto& at = _locationProvider->currentLocation();
    coords = {at.latitude, at.longitude, at.altitude, at.timestampLastUpdate};
  }
  const MapUpdateInfo info(allowStartInvasion, coords, _hubManager ? _hubManager->GetHubListSerialized() : std::vector<std::string>{});
  // The callbacks hold this reference and test it, so an answer that arrives after the manager is
  // destroyed is ignored. The generation is copied, which lets the answer be matched with its own
  // request.
  auto self = Self<MapSceneManager>();
  PlayFabManager::Instance()->UpdateMap(
      info,
      [self, generation](const OnMapUpdateResponse& result) {
        if (self) self->OnServerMapUpdateDone(result, generation);
      },
      [self, generation](const backend::BackendError& error) {
        if (self) self->OnServerMapUpdateError(error, generation);
      });
}

void MapSceneManager::OnServerMapUpdateDone(const OnMapUpdateResponse& result, int generation) {
  // Applied before the generation test, so hub states from an overtaken request still count. An
  // answer without UpdatedHubs passes an empty list.
  if (_hubManager) _hubManager->UpdateAllHubStatesByServer(result.UpdatedHubs.value_or(std::vector<MapHubUpdateResult>{}));
  CheckMapInitialized();
  if (generation != _updateGeneration) return;  // a newer request carries the chain on
  _retryInterval = 0.0;
  if (!gameObject().activeInHierarchy()) {
    engine::Log::Info("[MapSceneManager] Trying to run a map update when the " + gameObject().name() + " is disabled");
    return;
  }
  // The fallback time, kept unless the server names a later moment than now. At 10:00:00 with the
  // default 10 seconds, a next call of 10:00:42 is used as given, while a missing one or 09:59:50
  // gives 10:00:10.
  engine::UtcTime next = engine::Time::UtcNow() + std::chrono::microseconds(static_cast<std::int64_t>(_minUpdateInterval * 1e6));
  if (!result.NextUpdateCall) {
    engine::Log::Warning("[MapSceneManager] The map update named no next call; asking again in " +
                         std::to_string(static_cast<int>(_minUpdateInterval)) + " s");
  } else if (*result.NextUpdateCall <= engine::Time::UtcNow()) {
    engine::Log::Warning("[MapSceneManager] The map update's next call is already past; asking again in " +
                         std::to_string(static_cast<int>(_minUpdateInterval)) + " s");
  } else {
    next = *result.NextUpdateCall;
  }
  _nextMapUpdateRoutine = StartCoroutine(ScheduleNextMapUpdateCall(next, true));
}

void MapSceneManager::OnServerMapUpdateError(const backend::BackendError& error, int generation) {
  engine::Log::Error("[MapSceneManager] - " + error.ErrorMessage);
  // Zero means that the last handled answer was a success or that none has come yet. OnDisable
  // does not reset it, so an outage carries on across a disable.
  const bool outageBegins = _retryInterval == 0.0;
  Screens* screens = Screens::Live();
  if (outageBegins && screens)
    screens->OpenPopUp(Screens::PopUpType::ErrorPopup, "Something went wrong.", true,
                       static_cast<float>(ERROR_POPUP_LIFETIME));
  // A failed first update also makes the map ready, so the player is not kept on the loading scene
  // while the server is down.
  CheckMapInitialized();
  if (generation != _updateGeneration || !isActiveAndEnabled()) return;
  // With the defaults, failures in a row wait 30, 60, 120, 240 and then 300 seconds, where it
  // stays until a success sets the interval back to zero.
  _retryInterval = outageBegins ? _retryFirstInterval : std::min(_retryInterval * 2.0, _retryMaxInterval);
  engine::Log::Warning("[MapSceneManager] The map update failed; trying again in " +
                       std::to_string(static_cast<int>(_retryInterval)) + " s");
  _nextMapUpdateRoutine = StartCoroutine(RetryMapUpdate(_retryInterval));
}

engine::Routine MapSceneManager::ScheduleNextMapUpdateCall(engine::UtcTime nextUpdateTime, bool allowStartInvasion) {
  const float seconds = TimeUtils::GetTimeRemaining(nextUpdateTime);
  const auto [clock, date] = LongTimeAndDate(nextUpdateTime);
  engine::Log::Info("[MapSceneManager] next map update will be in " + std::to_string(static_cast<int>(std::lround(seconds))) +
                    " s at " + clock + ", " + date);
  if (seconds > 0) co_await engine::WaitForSeconds{seconds};
  else co_await engine::NextFrame{};
  // Must come before DoMapUpdate, which calls StopNextMapUpdate: with the handle still set, this
  // routine would be stopping itself in the middle of its run. RetryMapUpdate does the same.
  _nextMapUpdateRoutine = {};
  DoMapUpdate(allowStartInvasion);
}

engine::Routine MapSceneManager::RetryMapUpdate(double seconds) {
  co_await engine::WaitForSeconds{seconds};
  _nextMapUpdateRoutine = {};
  DoMapUpdate(true);
}

// ---- tutorials ----

void MapSceneManager::TryPlayTutorials() {
  _tutorialMode = false;
  Tutorials* tutorials = Tutorials::Live();
  if (!tutorials || !tutorials->TutorialsEnabled()) return;
  // A tutorial that could not be made (its template is missing) holds nothing back.
  if (!tutorials->HasTutorialBeenPlayed(TutorialID::StarterPack)) {
    tutorials->InstantiateTutorial(TutorialID::StarterPack, false);
    if (!tutorials->IsTutorialPlaying(TutorialID::StarterPack)) return;
    // Subscribed only after the tutorial is known to be playing, so one that could not be made
    // leaves no connection waiting.
    _starterPackTutorialEnd = tutorials->OnTutorialEnd.Subscribe(this, &MapSceneManager::OnStarterPackTutorialEnd);
    _tutorialMode = true;
  } else if (!tutorials->HasTutorialBeenPlayed(TutorialID::FirstEquipScreen)) {
    tutorials->InstantiateTutorial(TutorialID::FirstEquipScreen, false);
    _tutorialMode = tutorials->IsTutorialPlaying(TutorialID::FirstEquipScreen);
  }
}

void MapSceneManager::OnStarterPackTutorialEnd(TutorialID id) {
  _starterPackTutorialEnd.Disconnect();
  // The follow-up tutorial starts a frame later and _tutorialMode stays true. Within this class,
  // the update chain then begins at a later OnEnable that finds no tutorial to play.
  if (id == TutorialID::StarterPack) StartCoroutine(PlayStarterPackTutorial());
}

engine::Routine MapSceneManager::PlayStarterPackTutorial() {
  co_await engine::NextFrame{};
  if (Tutorials* tutorials = Tutorials::Live()) tutorials->InstantiateTutorial(TutorialID::FirstEquipScreen, false);
}

// ---- fights ----

void MapSceneManager::OnTransitionStart(Spaceship& spaceship) {
  if (_inGameUI) _inGameUI->SetActive(false);
  engine::Ref<engine::GameObject> effect;
  if (_transitionVisual) effect = engine::Instantiate(_transitionVisual, _visualSpawnPoint);
  // Passes references, not the spaceship itself, because either object may be gone when the
  // two-second wait ends; OnTransitionEnd tests both before using them.
  StartCoroutine(OnTransitionEnd(engine::RefTo(&spaceship), effect));
}

engine::Routine MapSceneManager::OnTransitionEnd(engine::Ref<Spaceship> spaceship,
                                                 engine::Ref<engine::GameObject> transitionEffect) {
  SoundManager::Instance()->PlayOneShotSFX("fight_start");
  co_await engine::WaitForSeconds{static_cast<double>(TRANSITION_TIME)};
  // The UI hidden by OnTransitionStart is switched on again before the scene change, so the map is
  // not left with it inactive.
  if (_inGameUI) _inGameUI->SetActive(true);
  if (spaceship && spaceship->gameObject().activeSelf()) spaceship->ReturnToPool();  // not yet back by itself
  if (transitionEffect) engine::Destroy(*transitionEffect);
  LoadSceneManager::Instance()->GoMapToAR();
}

// ---- the location check ----

void MapSceneManager::StartGPSCheck() {
  // The test keeps a second enable from starting another polling loop beside the first.
  if (!_locationCheckCoroutine.IsRunning()) _locationCheckCoroutine = StartCoroutine(LocationEnabledCheck());
}

void MapSceneManager::StopGPSCheck() {
  if (_locationCheckCoroutine.IsRunning()) StopCoroutine(_locationCheckCoroutine);
  _locationCheckCoroutine = {};
}

engine::Routine MapSceneManager::LocationEnabledCheck() {
  for (;;) {
    co_await engine::WaitForSecondsRealtime{_locationEnableCheckInterval};
    if (!_locationProvider) continue;
    auto status = _locationProvider->status();
    engine::Log::Debug(std::string("[Map manager] Doing location check! Current status: ") +
                      maptiles::LocationServiceStatusName(status) +
                      ",  previous status: " + maptiles::LocationServiceStatusName(_lastLocationCheckStatus));
    if (status == maptiles::LocationServiceStatus::Stopped) {
      // Waits for the restart attempt and reads the status again, so the comparison below judges
      // its outcome. If the service was Stopped before and still is, nothing changed and no new
      // pop-up opens.
      co_await StartCoroutine(_locationProvider->StartGPS());
      if (!_locationProvider) continue;
      status = _locationProvider->status();
    }
    // A change is reported once. An unchanged Initializing needs the second branch: started at 100
    // seconds, it is reported by the first check at or after 120, and the remembered pop-up text
    // then prevents a repeat each interval.
    if (status != _lastLocationCheckStatus) {
      if (status == maptiles::LocationServiceStatus::Initializing) _initializingSince = engine::Time::realtimeSinceStartup();
      TryToShowErrorPopup(status);
    } else if (status == maptiles::LocationServiceStatus::Initializing && !_locationPopupText &&
               engine::Time::realtimeSinceStartup() - _initializingSince >= LOCATION_START_GRACE) {
      TryToShowErrorPopup(status);
    }
    _lastLocationCheckStatus = status;
  }
}

void MapSceneManager::TryToShowErrorPopup(maptiles::LocationServiceStatus status) {
  Screens* screens = Screens::Live();
  if (!screens) return;
  // Remembering the text serves two purposes: the Running case can recognise its own pop-up, and
  // LocationEnabledCheck can tell that a trouble was already shown.
  const auto show = [&](const char* text) {
    screens->OpenPopUp(Screens::PopUpType::ErrorPopup, std::string(text));
    _locationPopupText = text;
  };
  switch (status) {
    case maptiles::LocationServiceStatus::Initializing:
      // A start takes a while; only one that never ends means there is no service.
      if (engine::Time::realtimeSinceStartup() - _initializingSince >= LOCATION_START_GRACE) show(kGpsNotFound);
      return;
    case maptiles::LocationServiceStatus::Failed:
      show(kGpsNotFound);
      return;
    case maptiles::LocationServiceStatus::Stopped:
      show(kGpsStopped);
      return;
    case maptiles::LocationServiceStatus::Running: {
      // Only the pop-up this check opened: an error shown since by others stays.
      if (_locationPopupText && screens->IsPopupOpened(Screens::PopUpType::ErrorPopup) &&
          screens->ErrorPopUpText() == *_locationPopupText)
        screens->HidePopUp(Screens::PopUpType::ErrorPopup);
      _locationPopupText.reset();
      return;
    }
  }
}

void MapSceneManager::DebugLocationFailedPopup() {
  // Also overwrites the remembered status, so the next check sees a service that is really running
  // as a change and closes the pop-up again.
  _lastLocationCheckStatus = maptiles::LocationServiceStatus::Failed;
  TryToShowErrorPopup(_lastLocationCheckStatus);
}

void MapSceneManager::DebugLocationStoppedPopup() {
  _lastLocationCheckStatus = maptiles::LocationServiceStatus::Stopped;
  TryToShowErrorPopup(_lastLocationCheckStatus);
}

}  // namespace game
