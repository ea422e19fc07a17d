#pragma once
// The test scene as the game builds it from content/UI/TestScene.json, added over a stand-in map
// (or fight) scene, for a signed-in player whose cloud functions are test doubles.
#include <string>

#include "Scripts/Boot/TestScene.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/UI/TestScene/StatusLine.h"
#include "Scripts/UI/TestScene/TestSceneCanvasController.h"
#include "game/backend_manager/FunctionsFixture.h"
#include "ui/UiDriver.h"

class TestSceneTest : public FunctionsTest {
 protected:
  using Scenes = game::SceneLoader::Scenes;
  using Pages = game::TestPageTypes;
  static constexpr const char* kCanvas = "TestSceneCanvas/";

  void SetUp() override {
    FunctionsTest::SetUp();
    for (const auto scene : {Scenes::Map, Scenes::ARScene})
      engine::SceneManager::Register(game::SceneLoader::SceneName(scene), [](engine::Scene&) {});
    engine::SceneManager::Register(game::SceneLoader::SceneName(Scenes::TestScene), game::BuildTestScene);
  }

  // The scene made active, then the test scene added over it.
  void OpenOver(Scenes scene) {
    Load(scene, true);
    Load(Scenes::TestScene, false);
    canvas = engine::FindObjectOfType<game::TestSceneCanvasController>();
    ASSERT_TRUE(canvas);
  }
  void Load(Scenes scene, bool active) {
    game::SceneLoader::LoadScene(scene, true, active);
    ASSERT_TRUE(Until([&] { return game::SceneLoader::IsSceneLoaded(scene) && !game::SceneLoader::IsLoading(); }));
    Frames(2);
  }
  // A tap on the widget at that path under the canvas, and a frame for it to take effect.
  void Press(const std::string& path) {
    const ui::Outcome pressed = ui::UiDriver::Press(kCanvas + path);
    ASSERT_TRUE(pressed) << path << ": " << pressed.message();
    Frames(1);
  }
  void Type(const std::string& path, const std::string& text) {
    const ui::Outcome typed = ui::UiDriver::Type(kCanvas + path, text);
    ASSERT_TRUE(typed) << path << ": " << typed.message();
  }
  std::string Read(const std::string& path) { return ui::UiDriver::ReadPlainText(kCanvas + path).value(); }
  bool Active(const std::string& path) {
    const auto active = ui::UiDriver::IsActive(kCanvas + path);
    return active.ok() && active.value();
  }
  std::vector<Pages> Stack() const { return canvas->OpenPages(); }

  engine::Ref<game::TestSceneCanvasController> canvas;
};
