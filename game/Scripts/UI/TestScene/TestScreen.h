#pragma once
// The base of every page of the test canvas: its page type, the canvas it belongs to, the scene
// active under the canvas (followed while the page is enabled), and the status line that shows
// the result of the page's actions for a while.
#include <string>

#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UI/TestScene/StatusResponse.h"
#include "Scripts/UI/TestScene/TestPageTypes.h"
#include "ui/Text.h"

namespace game {

class ToolControls;
class TestSceneCanvasController;

class TestScreen : public GameScreen {
 public:
  // Designer-set.
  bool _hasStatusText = false;
  engine::Ref<ui::Text> _statusText;
  float _statusDisplayDuration = 2.0f;
  TestPageTypes PageType = TestPageTypes::None;

  engine::Ref<TestSceneCanvasController> _canvasController;  // found when the page is created
  SceneLoader::Scenes _currentActiveScene = SceneLoader::Scenes::BootScene;

  // Pages are opened again and again: closing only hides them, and they fill themselves in on opening.
  TestScreen();

  // Shows the result for _statusDisplayDuration seconds of game time (a hide pending is cancelled).
  void SetStatusText(const StatusResponse& response);
  // Takes the page's controls from its layout (the scene's builder calls it before the page wakes).
  virtual void BuildControls(ToolControls&) {}

 protected:
  void Awake() override;
  void OnEnable() override;

  // The test tools' environment check, naming the page; false is logged.
  bool Allowed() const;
  void ShowFailure(const std::string& text) { SetStatusText({false, text}); }
  void ShowSuccess(const std::string& text) { SetStatusText({true, text}); }
  static std::string TrueOrFalse(bool value) { return value ? "True" : "False"; }

 private:
  void RecordActiveScene(SceneLoader::Scenes);
};

}  // namespace game
