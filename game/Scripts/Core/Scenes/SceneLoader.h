#pragma once
// The one way the game loads, unloads and activates scenes: one load at a time, with progress, and
// the load-done and unload-done news raised one frame after the engine finishes.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "engine/All.h"

namespace game {

class SceneLoader {
 public:
  // The value's name is the scene's name.
  enum class Scenes {
    BootScene = 0,
    Menu = 1,
    Map = 2,
    ARScene = 3,
    Loading = 4,
    TestScene = 5,
    DesignView = 6,
    NonARScene = 7,
  };

  static constexpr float MAX_LOAD_PROGRESS = 1.0f;

  static engine::Event<float>& OnSceneLoadProgress();
  static engine::Event<Scenes>& OnSceneLoadDone();
  static engine::Event<Scenes>& OnSceneUnloadDone();
  static engine::Event<Scenes>& OnSceneMadeActive();

  // Refused, with an error log and nothing unloaded, while another load runs.
  static void LoadScene(Scenes scene, bool additive, bool setActive, std::optional<Scenes> toUnload = std::nullopt);
  // A scene that is not loaded yields an operation that is already done and no unload-done news.
  static std::shared_ptr<engine::AsyncOperation> UnloadScene(Scenes scene);
  static void SetSceneAsActive(Scenes scene);
  static Scenes GetActiveScene();
  static bool IsSceneLoaded(Scenes scene);
  static bool IsLoading();
  // A scene whose guard answers false is refused (logged, nothing unloaded): the developer test scene
  // outside development. The guard speaks for itself in the log.
  using LoadGuard = std::function<bool()>;
  static void GuardLoading(Scenes scene, LoadGuard guard);

  static const char* SceneName(Scenes scene);
  // Names that are no value of Scenes read as BootScene.
  static Scenes SceneFromName(const std::string& name);
};

}  // namespace game

template <>
struct protocol::EnumInfo<game::SceneLoader::Scenes> {
  static constexpr std::string_view TypeName = "Scenes";
  static constexpr std::array<std::string_view, 8> Names{"BootScene", "Menu",      "Map",        "ARScene",
                                                         "Loading",   "TestScene", "DesignView", "NonARScene"};
};

