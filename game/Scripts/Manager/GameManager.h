#pragma once
// The general game singleton: frame rate, screen sleep, the debug console by environment, and the
// request to show or hide the objects of a scene.
#include <memory>
#include <optional>

#include "Scripts/Core/MonoSingleton.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/Manager/AbstractFitnessDataProvider.h"
#include "Scripts/Scriptables/OrbitsnareSettings.h"

namespace game {

class MapSceneManager;

class GameManager : public MonoSingleton<GameManager> {
 public:
  int _targetDeviceFramerate = 60;
  engine::Ref<engine::GameObject> _debugConsole;
  OrbitsnareSettings _gameSettings;
  // Switched by the developer test tools: test changes reach the backend only while true.
  bool IsServerEnabled = true;
  // The map scene's manager while the map scene is loaded.
  engine::Ref<MapSceneManager> MapManager;

  engine::Event<SceneLoader::Scenes, bool> ToggleObjectsEvent;

  void ToggleObjects(SceneLoader::Scenes scene, bool state);
  // The phone's steps and calories, given by the boot scene as it makes the manager; none before.
  AbstractFitnessDataProvider* FitnessDataProvider() const { return _fitnessDataProvider.get(); }
  // Replaces the provider (a test stands in its own).
  void SetFitnessDataProvider(std::unique_ptr<AbstractFitnessDataProvider> provider) {
    _fitnessDataProvider = std::move(provider);
  }
  void SetDebugConsole();

 protected:
  void Init() override;

 private:
  std::unique_ptr<AbstractFitnessDataProvider> _fitnessDataProvider;
};

}  // namespace game
