// The input-action system: a description read from JSON, value actions from the most actuated
// binding with processors and composites, and the Tap, Hold and MultiTap interactions.
#include <algorithm>
#include <string>
#include <vector>

#include "helpers/EngineTest.h"
#include "input/Devices.h"
#include "input/InputAction.h"
#include "input/Thresholds.h"

namespace {

using input::Devices;
using input::InputAction;
using input::InputActionAsset;
using input::InputActionPhase;

const char* kDescription = R"json({
  "name": "Test",
  "maps": [{
    "name": "Touch", "id": "m1",
    "actions": [
      {"name": "Tap", "type": "Button", "id": "a1", "expectedControlType": "Button", "processors": "", "interactions": "Tap", "initialStateCheck": false},
      {"name": "Hold", "type": "Button", "id": "a2", "expectedControlType": "Button", "processors": "", "interactions": "Hold", "initialStateCheck": false},
      {"name": "Double", "type": "Button", "id": "a3", "expectedControlType": "Button", "processors": "", "interactions": "MultiTap", "initialStateCheck": false},
      {"name": "Position", "type": "Value", "id": "a4", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
      {"name": "Move", "type": "Value", "id": "a5", "expectedControlType": "Vector2", "processors": "NormalizeVector2", "interactions": "", "initialStateCheck": true},
      {"name": "Look", "type": "Value", "id": "a6", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
      {"name": "Delta", "type": "Value", "id": "a7", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": false}
    ],
    "bindings": [
      {"name": "", "id": "b1", "path": "<Touchscreen>/Press", "interactions": "", "processors": "", "groups": "", "action": "Tap", "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "b2", "path": "<Mouse>/leftButton", "interactions": "", "processors": "", "groups": "", "action": "Tap", "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "b3", "path": "<Touchscreen>/Press", "interactions": "", "processors": "", "groups": "", "action": "Hold", "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "b4", "path": "<Touchscreen>/Press", "interactions": "", "processors": "", "groups": "", "action": "Double", "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "b5", "path": "<Touchscreen>/position", "interactions": "", "processors": "", "groups": "", "action": "Position", "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "b6", "path": "<Mouse>/position", "interactions": "", "processors": "", "groups": "", "action": "Position", "isComposite": false, "isPartOfComposite": false},
      {"name": "WASD", "id": "b7", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": true, "isPartOfComposite": false},
      {"name": "up", "id": "b8", "path": "<Keyboard>/w", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
      {"name": "down", "id": "b9", "path": "<Keyboard>/s", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
      {"name": "left", "id": "b10", "path": "<Keyboard>/a", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
      {"name": "right", "id": "b11", "path": "<Keyboard>/d", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
      {"name": "", "id": "b12", "path": "<Gamepad>/leftStick", "interactions": "", "processors": "", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "b13", "path": "<Gamepad>/rightStick", "interactions": "", "processors": "ScaleVector2(x=14,y=14)", "groups": "", "action": "Look", "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "b14", "path": "<Touchscreen>/delta", "interactions": "", "processors": "", "groups": "", "action": "Delta", "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "b15", "path": "<Mouse>/delta", "interactions": "", "processors": "", "groups": "", "action": "Delta", "isComposite": false, "isPartOfComposite": false}
    ]
  }],
  "controlSchemes": []
})json";

class InputActionTest : public EngineTest {
 protected:
  InputActionTest() {
    BootEmpty();
    std::string error;
    asset = InputActionAsset::FromJson(kDescription, error);
    EXPECT_TRUE(asset) << error;
    asset->Enable();
    for (const char* name : {"Tap", "Hold", "Double"}) {
      InputAction* a = asset->FindAction(name);
      a->started.Connect([this, name](const auto&) { heard.push_back(std::string(name) + " started"); });
      a->performed.Connect([this, name](const auto&) { heard.push_back(std::string(name) + " performed"); });
      a->canceled.Connect([this, name](const auto&) { heard.push_back(std::string(name) + " canceled"); });
    }
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.02) engine->Frame(0.02);
  }
  void Press(double seconds) {
    Devices::TouchDown(1, {10, 10});
    Run(seconds);
    Devices::TouchUp(1);
    Run(0.02);
  }
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::unique_ptr<InputActionAsset> asset;
  std::vector<std::string> heard;
};

TEST_F(InputActionTest, TheDescriptionIsReadWithItsMapsActionsAndBindings) {
  ASSERT_TRUE(asset->FindActionMap("Touch"));
  EXPECT_EQ(asset->FindActionMap("Touch")->actions.size(), 7u);
  InputAction* move = asset->FindAction("Touch/Move");
  ASSERT_TRUE(move);
  EXPECT_EQ(move->bindings.size(), 6u);
  EXPECT_TRUE(move->bindings[0].isComposite);
  EXPECT_EQ(move->bindings[1].name, "up");
  EXPECT_EQ(move->processors, "NormalizeVector2");
  EXPECT_TRUE(move->initialStateCheck);
  EXPECT_FALSE(asset->FindAction("Touch/Nothing"));
  EXPECT_TRUE(asset->FindActionMap("Touch")->enabled());
}

TEST_F(InputActionTest, ADescriptionThatIsNotOneIsAnErrorNotACrash) {
  struct Case {
    const char* text;
    const char* error;
  };
  for (const Case& c :
       {Case{"{", ""}, Case{"[]", "no \"maps\" list"},
        Case{R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Sometimes"}]}]})",
             "the action \"A\" has no known type"},
        Case{R"({"maps": [{"name": "M", "actions": [], "bindings": [{"path": "<Mouse>/position", "action": "B"}]}]})",
             "a binding names the unknown action \"B\""}}) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(InputActionAsset::FromJson(c.text, error));
    EXPECT_FALSE(error.empty());
    if (*c.error) EXPECT_EQ(error, c.error);
  }
}

TEST_F(InputActionTest, ButtonInteractionsFollowTheirTimings) {
  struct Case {
    const char* name;
    double heldFor;
    std::vector<std::string> heard;
  };
  for (const Case& c : {Case{"quick", 0.1, {"Tap started", "Hold started", "Double started", "Tap performed", "Hold canceled",
                                            "Double canceled"}},
                        Case{"between", 0.3, {"Tap started", "Hold started", "Double started", "Tap canceled",
                                              "Double canceled", "Hold canceled"}},
                        Case{"long", 0.6, {"Tap started", "Hold started", "Double started", "Tap canceled",
                                           "Double canceled", "Hold performed", "Hold canceled"}}}) {
    SCOPED_TRACE(c.name);
    Run(1.0);
    Take();
    Press(c.heldFor);
    Run(1.0);  // a pending double tap gives up
    EXPECT_EQ(Take(), c.heard);
  }
}

TEST_F(InputActionTest, TwoQuickPressesPerformTheMultiTapAndOneTimesOut) {
  Press(0.06);
  Run(0.1);
  Press(0.06);
  auto lines = Take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Double performed"), 1);
  Press(0.06);
  Run(input::kMultiTapDelay + 0.1);
  lines = Take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Double performed"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Double canceled"), 1);
}

TEST_F(InputActionTest, ValuesComeFromTheMostActuatedBindingThroughTheProcessors) {
  Devices::SetMousePosition({5, 5});
  Run(0.02);
  EXPECT_EQ(asset->FindAction("Position")->ReadValueVector2(), glm::vec2(5, 5));
  Devices::TouchDown(1, {300, 400});
  Run(0.02);
  EXPECT_EQ(asset->FindAction("Position")->ReadValueVector2(), glm::vec2(300, 400));

  Devices::SetKey("w", true);
  Devices::SetKey("D", true);
  Run(0.02);
  const glm::vec2 move = asset->FindAction("Move")->ReadValueVector2();
  EXPECT_NEAR(move.x, 0.7071f, 1e-4f);
  EXPECT_NEAR(move.y, 0.7071f, 1e-4f);
  Devices::SetKey("w", false);
  Devices::SetKey("d", false);
  Devices::SetStick(input::Stick::Left, {0, -0.3f});
  Run(0.02);
  EXPECT_NEAR(asset->FindAction("Move")->ReadValueVector2().y, -1.0f, 1e-5f) << "normalised";

  Devices::SetStick(input::Stick::Right, {0.5f, -0.25f});
  Run(0.02);
  EXPECT_EQ(asset->FindAction("Look")->ReadValueVector2(), glm::vec2(7, -3.5f));
}

TEST_F(InputActionTest, ADisabledActionHearsNothingAndReadsZero) {
  asset->Disable();
  Devices::SetMousePosition({5, 5});
  Press(0.06);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(asset->FindAction("Position")->ReadValueVector2(), glm::vec2(0, 0));
  EXPECT_EQ(asset->FindAction("Tap")->phase(), InputActionPhase::Disabled);
}

TEST_F(InputActionTest, AnActionSwitchedOffByItsOwnCallbackStopsThereAndWorksWhenOnAgain) {
  InputAction* hold = asset->FindAction("Hold");
  bool switchOff = true;
  hold->started.Connect([&](const auto&) {
    if (std::exchange(switchOff, false)) hold->Disable();
  });
  Press(0.6);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Hold performed"), 0);
  EXPECT_EQ(hold->phase(), InputActionPhase::Disabled);
  hold->Enable();
  Take();
  Press(0.6);
  const auto lines = Take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Hold performed"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Hold canceled"), 1);
}

// An action's value is read again only when a control changed: these follow the controls through
// changes, frames without any, and changes back, the deltas going back to zero on their own.
TEST_F(InputActionTest, ValuesFollowTheirControlsThroughChangesAndFramesWithout) {
  for (const char* name : {"Position", "Move", "Delta"}) {
    InputAction* a = asset->FindAction(name);
    auto hear = [this, name](const char* what) {
      return [this, name, what](const input::CallbackContext& c) {
        heard.push_back(std::string(name) + " " + what + " " + std::to_string(int(c.value.x)) + "," + std::to_string(int(c.value.y)));
      };
    };
    a->performed.Connect(hear("performed"));
    a->canceled.Connect(hear("canceled"));
  }
  using Lines = std::vector<std::string>;
  auto Take = [this] {  // the value actions' lines
    Lines lines = this->Take();
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("Position") && !line.starts_with("Move") && !line.starts_with("Delta"); });
    return lines;
  };
  InputAction* position = asset->FindAction("Position");
  InputAction* delta = asset->FindAction("Delta");

  Devices::SetMousePosition({5, 5});
  Run(0.02);
  EXPECT_EQ(Take(), (Lines{"Position performed 5,5", "Delta performed 5,5"}));
  Run(0.1);
  EXPECT_EQ(Take(), (Lines{"Delta canceled 0,0"})) << "the mouse stood still";
  EXPECT_EQ(position->ReadValueVector2(), glm::vec2(5, 5));
  Devices::SetMousePosition({0, 0});
  Run(0.02);
  EXPECT_EQ(Take(), (Lines{"Position canceled 0,0", "Delta performed -5,-5"}));
  Devices::SetMousePosition({5, 5});
  Run(0.04);
  EXPECT_EQ(Take(), (Lines{"Position performed 5,5", "Delta performed 5,5", "Delta canceled 0,0"}));

  Devices::TouchDown(1, {100, 100});
  Run(0.02);
  Devices::TouchMove(1, {110, 130});
  Run(0.1);
  EXPECT_EQ(Take(), (Lines{"Position performed 100,100", "Position performed 110,130", "Delta performed 10,30",
                           "Delta canceled 0,0"}));
  EXPECT_EQ(delta->ReadValueVector2(), glm::vec2(0, 0));
  Devices::TouchUp(1);
  Run(0.06);
  EXPECT_EQ(Take(), Lines{}) << "the position stays where the finger lifted";
  EXPECT_EQ(position->ReadValueVector2(), glm::vec2(110, 130));

  Devices::SetKey("w", true);
  Run(0.06);
  EXPECT_EQ(Take(), (Lines{"Move performed 0,1"}));
  Devices::SetKey("w", false);
  Devices::SetKey("w", true);
  Run(0.04);
  EXPECT_EQ(Take(), Lines{}) << "released and pressed again between two frames";
  Devices::SetKey("a", true);
  Run(0.02);
  EXPECT_EQ(Take(), (Lines{"Move performed 0,0"})) << "up and left, normalised";
  EXPECT_NEAR(asset->FindAction("Move")->ReadValueVector2().x, -0.7071f, 1e-4f);
  Devices::ReleaseAll();
  Run(0.04);
  EXPECT_EQ(Take(), (Lines{"Move canceled 0,0"}));
}

TEST_F(InputActionTest, ADeviceSetByACallbackIsSeenByTheActionsReadAfterItInTheSameFrame) {
  InputAction* hold = asset->FindAction("Hold");
  InputAction* position = asset->FindAction("Position");  // read after the hold
  hold->performed.Connect([](const auto&) { Devices::SetMousePosition({7, 7}); });
  Devices::TouchDown(1, {1, 1});
  for (int frame = 0; frame < 30 && !hold->WasPerformedThisFrame(); ++frame) engine->Frame(0.02);
  ASSERT_TRUE(hold->WasPerformedThisFrame()) << "by time alone, the finger standing still";
  EXPECT_EQ(position->ReadValueVector2(), glm::vec2(7, 7));
}

}  // namespace
