#include "Scripts/Manager/LoadSceneManager.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/Manager/SoundManager.h"
#include "Scripts/Manager/XRManager.h"

namespace game {

using Scenes = SceneLoader::Scenes;

bool LoadSceneManager::UseAR() { return LocalDataStorage::Instance()->PersistentData.UseAR(); }

void LoadSceneManager::PlayMusic(const char* music) { SoundManager::Instance()->PlayMusic(music); }

void LoadSceneManager::Await(engine::Event<Scenes>& sceneDone, StageHandler handler) {
  _awaiting.emplace_back(handler, sceneDone.Subscribe(this, handler));
}

void LoadSceneManager::StopAwaiting(StageHandler handler) {
  std::erase_if(_awaiting, [handler](const auto& waiting) { return waiting.first == handler; });
}

// ---- start to menu ----

void LoadSceneManager::GoBootToMenu() {
  Await(SceneLoader::OnSceneLoadDone(), &LoadSceneManager::OnBootToMenuLoaded);
  SceneLoader::LoadScene(Scenes::Menu, true, true);
}

void LoadSceneManager::OnBootToMenuLoaded(Scenes scene) {
  if (scene != Scenes::Menu) return;
  StopAwaiting(&LoadSceneManager::OnBootToMenuLoaded);
  PlayMusic("login");
}

// ---- menu to map, behind the loading scene, with a time-out ----

void LoadSceneManager::GoMenuToMap() {
  Await(SceneLoader::OnSceneLoadDone(), &LoadSceneManager::OnMenuToLoadingLoaded);
  _timeoutHeard += OnLoadingTimeout.Subscribe(this, &LoadSceneManager::OnLoadingTimedOut);
  _sceneAfterLoading = Scenes::Map;
  StopCoroutine(_timeoutRoutine);
  _timeoutRoutine = StartCoroutine(LoadingTimeout());
  SceneLoader::LoadScene(Scenes::Loading, true, true, Scenes::Menu);
}

void LoadSceneManager::OnMenuToLoadingLoaded(Scenes scene) {
  if (scene != Scenes::Loading) return;
  StopAwaiting(&LoadSceneManager::OnMenuToLoadingLoaded);
  SceneLoader::LoadScene(_sceneAfterLoading, true, true);
}

// Counted on unscaled time: a paused game clock or the app in the background must not stop it.
engine::Routine LoadSceneManager::LoadingTimeout() {
  _elapsedTimeSinceLoadingStart = 0;
  while (_elapsedTimeSinceLoadingStart < _maxLoadTimeBeforeTimeout) {
    _elapsedTimeSinceLoadingStart += static_cast<float>(engine::Time::unscaledDeltaTime());
    co_await engine::NextFrame{};
  }
  OnLoadingTimeoutShown.Invoke();
  co_await engine::WaitForSecondsRealtime{4};
  auto unload = UnloadLoadingScene(false);
  co_await unload;
  OnLoadingTimeout.Invoke();
}

void LoadSceneManager::OnLoadingTimedOut() {
  _timeoutHeard.DisconnectAll();
  StopAwaiting(&LoadSceneManager::OnMenuToLoadingLoaded);
  StopAwaiting(&LoadSceneManager::OnBootToMenuLoaded);
  PlayFabManager::Instance()->ResetPlayfabManagerProperties();
  StartCoroutine(ReturnToMenuAfterTimeout());
}

// A map still loading is let finish first, so that it can be removed and the menu load is not
// refused: the flow always ends in the menu.
engine::Routine LoadSceneManager::ReturnToMenuAfterTimeout() {
  co_await engine::WaitWhile{[] { return SceneLoader::IsLoading(); }};
  SceneLoader::UnloadScene(Scenes::Map);
  SceneLoader::LoadScene(Scenes::Menu, true, true);
}

std::shared_ptr<engine::AsyncOperation> LoadSceneManager::UnloadLoadingScene(bool loadingCompleted) {
  if (_timeoutRoutine && loadingCompleted) {
    StopCoroutine(_timeoutRoutine);
    _timeoutHeard.DisconnectAll();
    _timeoutRoutine = {};
  }
  return SceneLoader::UnloadScene(Scenes::Loading);
}

// ---- map to fight ----

void LoadSceneManager::GoMapToAR() {
  FightSceneReady = false;
  GameManager::Instance()->ToggleObjects(Scenes::Map, false);
  _fightUsesAR = UseAR();
  if (!_fightUsesAR) {
    ContinueToFight();
    return;
  }
  // A session that cannot start falls back to the fight without AR instead of stalling the switch.
  XRManager::Instance()->SetXRActiveStatus(true, [this, self = Self<LoadSceneManager>()](bool started) {
    if (!self) return;
    if (!started) {
      engine::Log::Warning("[LoadSceneManager] The AR session did not start; the fight runs without AR");
      _fightUsesAR = false;
    }
    ContinueToFight();
  });
}

void LoadSceneManager::ContinueToFight() {
  Await(SceneLoader::OnSceneLoadDone(), &LoadSceneManager::OnMapToLoadingLoaded);
  SceneLoader::LoadScene(Scenes::Loading, true, false);
}

void LoadSceneManager::OnMapToLoadingLoaded(Scenes scene) {
  if (scene != Scenes::Loading) return;
  StopAwaiting(&LoadSceneManager::OnMapToLoadingLoaded);
  Await(SceneLoader::OnSceneLoadDone(), &LoadSceneManager::OnFightSceneLoaded);
  SceneLoader::LoadScene(Scenes::ARScene, true, true);
}

void LoadSceneManager::OnFightSceneLoaded(Scenes scene) {
  if (scene != Scenes::ARScene) return;
  StopAwaiting(&LoadSceneManager::OnFightSceneLoaded);
  if (!_fightUsesAR) {
    Await(SceneLoader::OnSceneLoadDone(), &LoadSceneManager::OnNonARSceneLoaded);
    SceneLoader::LoadScene(Scenes::NonARScene, true, false);
    return;
  }
  PlayMusic("fight");
  if (!_arCameraManager) _arCameraManager = engine::FindObjectOfType<ar::ARCameraManager>();
  XRManager::Instance()->SetARCamera(_arCameraManager);
  UnloadLoadingScene(true);
}

void LoadSceneManager::OnNonARSceneLoaded(Scenes scene) {
  if (scene != Scenes::NonARScene) return;
  StopAwaiting(&LoadSceneManager::OnNonARSceneLoaded);
  PlayMusic("fight");
  StartCoroutine(WaitForFightSceneReady());
}

engine::Routine LoadSceneManager::WaitForFightSceneReady() {
  co_await engine::WaitUntil{[this] { return FightSceneReady; }};
  UnloadLoadingScene(true);
}

// ---- fight to map ----

void LoadSceneManager::GoARToMap() {
  if (!_fightUsesAR) {
    ContinueToMap();
    return;
  }
  // The way back goes on whether or not the session stopped cleanly.
  XRManager::Instance()->SetXRActiveStatus(false, [this, self = Self<LoadSceneManager>()](bool) {
    if (self) ContinueToMap();
  });
}

void LoadSceneManager::ContinueToMap() {
  Await(SceneLoader::OnSceneLoadDone(), &LoadSceneManager::OnFightToLoadingLoaded);
  SceneLoader::LoadScene(Scenes::Loading, true, false);
}

void LoadSceneManager::OnFightToLoadingLoaded(Scenes scene) {
  if (scene != Scenes::Loading) return;
  StopAwaiting(&LoadSceneManager::OnFightToLoadingLoaded);
  Await(SceneLoader::OnSceneUnloadDone(), &LoadSceneManager::OnFightSceneUnloaded);
  SceneLoader::UnloadScene(Scenes::ARScene);
}

void LoadSceneManager::OnFightSceneUnloaded(Scenes scene) {
  if (scene != Scenes::ARScene) return;
  StopAwaiting(&LoadSceneManager::OnFightSceneUnloaded);
  if (_fightUsesAR) {
    FinishReturnToMap();
    return;
  }
  Await(SceneLoader::OnSceneUnloadDone(), &LoadSceneManager::OnNonARSceneUnloaded);
  SceneLoader::UnloadScene(Scenes::NonARScene);
}

void LoadSceneManager::OnNonARSceneUnloaded(Scenes scene) {
  if (scene != Scenes::NonARScene) return;
  StopAwaiting(&LoadSceneManager::OnNonARSceneUnloaded);
  FinishReturnToMap();
}

void LoadSceneManager::FinishReturnToMap() {
  SceneLoader::SetSceneAsActive(Scenes::Map);
  GameManager::Instance()->ToggleObjects(Scenes::Map, true);
  PlayMusic("map");
  UnloadLoadingScene(true);
}

// ---- log-out to menu ----

void LoadSceneManager::GoMapToMenu() {
  if (SceneLoader::IsSceneLoaded(Scenes::TestScene)) SceneLoader::UnloadScene(Scenes::TestScene);
  Await(SceneLoader::OnSceneLoadDone(), &LoadSceneManager::OnMapToMenuLoaded);
  SceneLoader::LoadScene(Scenes::Menu, true, true, Scenes::Map);
}

void LoadSceneManager::OnMapToMenuLoaded(Scenes scene) {
  if (scene != Scenes::Menu) return;
  StopAwaiting(&LoadSceneManager::OnMapToMenuLoaded);
  PlayMusic("login");
}

}  // namespace game
