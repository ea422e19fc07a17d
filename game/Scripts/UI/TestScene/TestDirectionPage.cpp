/*
 * Serves as the menu of the test canvas: each button handler passes a page type to Go, which asks
 * the canvas controller to change page. AutoInit enables the buttons that fit the current scene
 * and sets the toggle from GameManager. The toggle writes back to the same GameManager flag, which
 * other test pages read before uploading.
 */
#include "Scripts/UI/TestScene/TestDirectionPage.h"

#include "Scripts/Manager/GameManager.h"
#include "Scripts/UI/TestScene/ToolControls.h"
#include "Scripts/UI/TestScene/TestSceneCanvasController.h"

namespace game {

void TestDirectionPage::BuildControls(ToolControls& controls) {
  _fitnessButton = controls.Button("_fitnessButton", this, &TestDirectionPage::ChangeToFitnessPage);
  _levelingButton = controls.Button("_levelingButton", this, &TestDirectionPage::ChangeToLevelingPage);
  _mapButton = controls.Button("_mapButton", this, &TestDirectionPage::ChangeToMapPage);
  _ARButton = controls.Button("_ARButton", this, &TestDirectionPage::ChangeToARPage);
  _ARMovementButton = controls.Button("_ARMovementButton", this, &TestDirectionPage::ChangeTpARMovement);
  _serverEnabledToggle = controls.Toggle("_serverEnabledToggle", this, &TestDirectionPage::ChangeServerEnabled);
}

void TestDirectionPage::AutoInit() {
  engine::Log::Info(std::string("[active Scene] what is the current active Scene ") +
                    SceneLoader::SceneName(_currentActiveScene));
  // In a scene that is neither of these both flags are false, so all five page buttons are
  // disabled.
  const bool onMap = _currentActiveScene == SceneLoader::Scenes::Map;
  const bool inFight = _currentActiveScene == SceneLoader::Scenes::ARScene;
  for (const auto& button : {_fitnessButton, _levelingButton, _mapButton})
    if (button) button->SetInteractable(onMap);
  for (const auto& button : {_ARButton, _ARMovementButton})
    if (button) button->SetInteractable(inFight);
  // Set without notifying, so that showing the current state doesn't run ChangeServerEnabled as if
  // the user had switched it.
  if (_serverEnabledToggle && GameManager::Exist())
    _serverEnabledToggle->SetIsOnWithoutNotify(GameManager::Instance()->IsServerEnabled);
}

// Without a canvas controller the button press does nothing.
void TestDirectionPage::Go(TestPageTypes page) {
  if (_canvasController) _canvasController->ChangePage(page, false);
}

void TestDirectionPage::ChangeToFitnessPage() { Go(TestPageTypes::Fitness); }
void TestDirectionPage::ChangeToLevelingPage() { Go(TestPageTypes::Leveling); }
void TestDirectionPage::ChangeToMapPage() { Go(TestPageTypes::Map); }
void TestDirectionPage::ChangeToARPage() { Go(TestPageTypes::ARHome); }
void TestDirectionPage::ChangeTpARMovement() { Go(TestPageTypes::ARMovement); }

void TestDirectionPage::ChangeServerEnabled(bool enabled) {
  if (!Allowed()) return;
  GameManager::Instance()->IsServerEnabled = enabled;
}

}  // namespace game
