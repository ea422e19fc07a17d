#pragma once
// A booted run with the sound manager started and three scenes whose canvases report to the screen
// manager, as the game's scenes do: the menu, the map and the fight. Each canvas holds a button
// ("<Scene>Canvas/SceneButton") that a covering pop-up keeps from being pressed.
#include <string>

#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/Manager/SoundManager.h"
#include "Scripts/UI/Screens/ScreenManager.h"
#include "Scripts/UI/Screens/ScreenManagerCanvasSubscriber.h"
#include "helpers/EngineTest.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/UiDriver.h"
#include "ui/UiObject.h"

class ScreenTest : public EngineTest {
 protected:
  using Scenes = game::SceneLoader::Scenes;
  using PopUpType = game::ScreenManager::PopUpType;

  static constexpr const char* kMenuOpen = "Sfx/UI/MenuOpen";
  static constexpr const char* kMenuClose = "Sfx/UI/MenuClose";
  static constexpr const char* kPopupOpen = "Sfx/UI/PopupOpen";
  static constexpr const char* kPopupClose = "Sfx/UI/PopupClose";
  static constexpr const char* kReward = "Sfx/Rewards/Reward";

  void SetUp() override {
    BootEmpty();
    game::SoundManager::Instance();
    for (Scenes scene : {Scenes::Menu, Scenes::Map, Scenes::ARScene}) RegisterCanvasScene(scene);
    Frames(1);
  }

  static std::string CanvasName(Scenes scene) { return std::string(game::SceneLoader::SceneName(scene)) + "Canvas"; }

  // Loads the scene beside the others, unless it is loaded, and makes it active, as the scene flow does.
  void Enter(Scenes scene) {
    if (game::SceneLoader::IsSceneLoaded(scene)) {
      game::SceneLoader::SetSceneAsActive(scene);
      return;
    }
    game::SceneLoader::LoadScene(scene, true, true);
    ASSERT_TRUE(engine->RunUntil([&] { return game::SceneLoader::GetActiveScene() == scene; }, 2.0));
    Frames(1);
  }
  void Leave(Scenes scene) {
    auto op = game::SceneLoader::UnloadScene(scene);
    ASSERT_TRUE(engine->RunUntil([&] { return op->isDone(); }, 2.0));
    Frames(1);
  }

  static game::ScreenManager& screens() { return *game::ScreenManager::Instance(); }

  // How often the clip started playing since the log was last cleared.
  int Played(const std::string& clip) const {
    int count = 0;
    for (const auto& entry : log.Entries())
      if (entry.text.find("plays \"" + clip + "\"") != std::string::npos) ++count;
    return count;
  }

  // The canvas an object is drawn on: its nearest canvas above it.
  static engine::Ref<ui::Canvas> CanvasOf(const engine::GameObject& object) {
    const engine::GameObject* parent = object.parentObject();
    return parent ? parent->GetComponentInParent<ui::Canvas>() : engine::Ref<ui::Canvas>{};
  }

 private:
  static void RegisterCanvasScene(Scenes scene) {
    engine::SceneManager::Register(game::SceneLoader::SceneName(scene), [scene](engine::Scene&) {
      auto root = ui::CreateUiObject(CanvasName(scene));
      auto canvas = root->AddComponent<ui::Canvas>();
      auto subscriber = root->AddComponent<game::ScreenManagerCanvasSubscriber>();
      subscriber->_sceneToReactTo = scene;
      subscriber->_canvas = canvas;
      auto button = ui::CreateUiObject("SceneButton", root);
      button->AddComponent<ui::Image>();
      button->AddComponent<ui::Button>();
    });
  }
};
