#pragma once
// The scene flow: which scenes make up each stage of the game and the order in which they are
// added, activated and removed. Every stage is a chain of handlers, each subscribed just before the
// load or unload that triggers it; a handler answers only the scene it waits for.
#include <memory>
#include <utility>
#include <vector>

#include "Scripts/Core/MonoSingleton.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "ar/ARCameraManager.h"

namespace game {

class LoadSceneManager : public MonoSingleton<LoadSceneManager> {
 public:
  SceneLoader::Scenes _sceneAfterLoading = SceneLoader::Scenes::BootScene;
  engine::Event<> OnLoadingTimeout;
  // Raised when the way to the map has taken too long, four seconds before the loading scene goes
  // and OnLoadingTimeout: the loading screen shows its time-out text.
  engine::Event<> OnLoadingTimeoutShown;
  float _maxLoadTimeBeforeTimeout = 120.0f;
  float _elapsedTimeSinceLoadingStart = 0.0f;
  // Set by the fight's movement without AR once its set-up has finished.
  bool FightSceneReady = false;

  void GoBootToMenu();
  void GoMenuToMap();
  void GoMapToAR();
  void GoARToMap();
  void GoMapToMenu();
  std::shared_ptr<engine::AsyncOperation> UnloadLoadingScene(bool loadingCompleted);
  bool IsSceneLoaded(SceneLoader::Scenes scene) const { return SceneLoader::IsSceneLoaded(scene); }
  // Whether the running or last fight uses augmented reality.
  bool FightUsesAR() const { return _fightUsesAR; }

 protected:
  void Init() override {}

 private:
  static bool UseAR();
  static void PlayMusic(const char* music);

  // Each stage waits for its scene with a handler that stops waiting once its scene is done.
  using StageHandler = void (LoadSceneManager::*)(SceneLoader::Scenes);
  void Await(engine::Event<SceneLoader::Scenes>& sceneDone, StageHandler handler);
  void StopAwaiting(StageHandler handler);

  void OnBootToMenuLoaded(SceneLoader::Scenes scene);
  void OnMenuToLoadingLoaded(SceneLoader::Scenes scene);
  engine::Routine LoadingTimeout();
  void OnLoadingTimedOut();
  engine::Routine ReturnToMenuAfterTimeout();

  void ContinueToFight();
  void OnMapToLoadingLoaded(SceneLoader::Scenes scene);
  void OnFightSceneLoaded(SceneLoader::Scenes scene);
  void OnNonARSceneLoaded(SceneLoader::Scenes scene);
  engine::Routine WaitForFightSceneReady();

  void ContinueToMap();
  void OnFightToLoadingLoaded(SceneLoader::Scenes scene);
  void OnFightSceneUnloaded(SceneLoader::Scenes scene);
  void OnNonARSceneUnloaded(SceneLoader::Scenes scene);
  void FinishReturnToMap();

  void OnMapToMenuLoaded(SceneLoader::Scenes scene);

  engine::RoutineHandle _timeoutRoutine;
  engine::Ref<ar::ARCameraManager> _arCameraManager;
  bool _fightUsesAR = false;
  std::vector<std::pair<StageHandler, engine::Connection>> _awaiting;
  engine::Connections _timeoutHeard;
};

}  // namespace game
