#pragma once
// A menu scene small enough to read at a glance, and helpers to play scenarios against it.
//   Canvas/Screen: Go (a button that counts presses into Status and the log), Field, Password,
//                  Status ("Ready"), Remember (a toggle, off), Locked (a button not interactable),
//                  MapButton (loads the "Map" scene and makes it the active one)
//   Canvas/Choice: a drop-down of "Small" (chosen) and "Large"
//   Canvas/Panel:  inactive, with a Label "Hello"
#include <gtest/gtest.h>

#include <string>

#include "engine/All.h"
#include "platform/ui/UiTest.h"
#include "scenario/Runner.h"
#include "scenario/RunScenario.h"
#include "scenario/ScenarioFile.h"
#include "ui/Dropdown.h"
#include "ui/InputField.h"
#include "ui/Toggle.h"
#include "ui/UiDriver.h"

namespace scenariotest {

class MenuScreen : public engine::Component {
 public:
  void OnGo() {
    ++presses;
    status->SetText("Pressed " + std::to_string(presses));
    engine::Log::Info("[Menu] Pressed " + std::to_string(presses));
  }
  void OnOpenMap() {
    engine::SceneManager::LoadSceneAsync("Map", engine::LoadSceneMode::Additive)->completed.Connect([](auto&) {
      engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("Map"));
    });
  }
  int presses = 0;
  engine::Ref<ui::Text> status;
};

inline engine::Ref<ui::InputField> MakeField(const std::string& name, const engine::Ref<engine::GameObject>& parent,
                                             const ui::Rect& r, ui::ContentType type) {
  auto go = UiTest::MakeImage(name, parent, r);
  auto text = ui::CreateUiObject("Text", go)->AddComponent<ui::Text>();
  auto field = go->AddComponent<ui::InputField>();
  field->SetContentType(type);
  field->SetTextComponent(text);
  return field;
}

inline void BuildMenu(engine::Scene&) {
  auto canvas = ui::CreateUiObject("Canvas");
  canvas->AddComponent<ui::Canvas>();
  auto screenObject = UiTest::MakeRect("Screen", canvas, {0, 0, 1080, 1920});
  auto screen = screenObject->AddComponent<MenuScreen>();
  UiTest::MakeButton("Go", screenObject, {340, 1600, 400, 100}, "Go")->onClick.Add(screen.Get(), &MenuScreen::OnGo);
  MakeField("Field", screenObject, {140, 1400, 800, 100}, ui::ContentType::Standard);
  MakeField("Password", screenObject, {140, 1250, 800, 100}, ui::ContentType::Password);
  auto status = UiTest::MakeRect("Status", screenObject, {140, 1100, 800, 100})->AddComponent<ui::Text>();
  status->SetText("<b>Ready</b>");
  status->SetRaycastTarget(false);
  screen->status = status;
  UiTest::MakeImage("Remember", screenObject, {140, 950, 80, 80})->AddComponent<ui::Toggle>()->SetIsOn(false);
  UiTest::MakeButton("Locked", screenObject, {140, 800, 400, 100})->SetInteractable(false);
  UiTest::MakeButton("MapButton", screenObject, {140, 650, 400, 100}, "Map")
      ->onClick.Add(screen.Get(), &MenuScreen::OnOpenMap);
  UiTest::MakeImage("Choice", canvas, {600, 950, 400, 100})->AddComponent<ui::Dropdown>()->AddOptions(
      std::vector<std::string>{"Small", "Large"});
  auto panel = UiTest::MakeRect("Panel", canvas, {0, 0, 1080, 400});
  ui::CreateUiObject("Label", panel)->AddComponent<ui::Text>()->SetText("Hello");
  panel->SetActive(false);
}

class ScenarioTest : public EngineTest {
 protected:
  ScenarioTest() { Launch(); }

  // A fresh engine with the menu loaded (the boot scene stays the active one) and the log cleared.
  void Launch() {
    Restart({});
    BootEmpty();
    engine::SceneManager::Register("Menu", BuildMenu);
    engine::SceneManager::Register("Map", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneAsync("Menu", engine::LoadSceneMode::Additive);
    engine->RunUntil([] { return static_cast<bool>(engine::SceneManager::GetSceneByName("Menu")); }, 1.0);
    log.Clear();
  }

  // The scenario of that text, which must be well formed.
  static scenario::Scenario Parse(const std::string& text) {
    auto parsed = scenario::ParseScenario(text, "test");
    EXPECT_TRUE(parsed.scenario) << parsed.error;
    return parsed.scenario.value_or(scenario::Scenario{});
  }
  // Plays the steps (a JSON list) with a short default timeout; empty when they pass.
  std::string Play(const std::string& steps, const scenario::Variables& variables = {}) {
    const auto result =
        scenario::RunScenario(*engine, Parse(R"({"timeout": 0.5, "steps": )" + steps + "}"), 10.0, variables);
    EXPECT_EQ(result.passed, result.failure.empty());
    return result.failure;
  }

  static MenuScreen& Screen() {
    return *ui::UiDriver::Find("Canvas/Screen").value()->GetComponent<MenuScreen>();
  }
};

}  // namespace scenariotest
