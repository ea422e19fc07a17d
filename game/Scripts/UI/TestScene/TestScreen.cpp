/*
 * Gives the test pages their common behaviour: the canvas controller is looked up before the base
 * class wakes, the active scene is recorded on enabling and again at scene events, and results go
 * to the status line if the page has one.
 */
#include "Scripts/UI/TestScene/TestScreen.h"

#include "Scripts/Core/TypeName.h"
#include "Scripts/UI/TestScene/StatusLine.h"
#include "Scripts/UI/TestScene/TestSceneCanvasController.h"
#include "Scripts/UI/TestScene/TestToolsEnvironment.h"

namespace game {

TestScreen::TestScreen() {
  _destroyOnClose = false;
  _initOnAwake = false;
}

void TestScreen::Awake() {
  _canvasController = engine::FindObjectOfType<TestSceneCanvasController>();
  GameScreen::Awake();
}

void TestScreen::OnEnable() {
  GameScreen::OnEnable();
  RecordActiveScene(SceneLoader::GetActiveScene());
  ListenWhileEnabled(SceneLoader::OnSceneLoadDone().Subscribe(this, &TestScreen::RecordActiveScene));
  // The way back from a fight makes the map active again without loading it.
  ListenWhileEnabled(SceneLoader::OnSceneMadeActive().Subscribe(this, &TestScreen::RecordActiveScene));
}

// The event's argument is ignored and the loader asked instead, so a scene loaded without becoming
// active is not recorded.
void TestScreen::RecordActiveScene(SceneLoader::Scenes) { _currentActiveScene = SceneLoader::GetActiveScene(); }

bool TestScreen::Allowed() const {
  // typeid on a reference to a polymorphic object gives its derived class, so the warning names
  // the actual page.
  const TestScreen& self = *this;
  return TestToolsAllowed(PlainTypeName(typeid(self)));
}

void TestScreen::SetStatusText(const StatusResponse& response) {
  if (_hasStatusText) ShowStatusLine(*this, _statusText, response, _statusDisplayDuration);
}

}  // namespace game
