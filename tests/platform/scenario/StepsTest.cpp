// Every kind of step, passing and failing, against the little menu; a failure names the step and
// says what was found instead.
#include <functional>
#include <string>
#include <vector>

#include "ScenarioTest.h"
#include "device/Device.h"
#include "device/Permissions.h"

namespace {

using scenariotest::ScenarioTest;

constexpr const char* kScreenChildren =
    "(children: \"Go\", \"Field\", \"Password\", \"Status\", \"Remember\", \"Locked\", \"MapButton\")";

// A fine-location dialog waiting for the user, as when the game has just asked.
void OpenLocationDialog() {
  device::DeviceProfile profile;
  profile.permissions[device::permission::kFineLocation].answer = std::nullopt;
  device::Device::Configure(profile);
  device::Permissions::Request(device::permission::kFineLocation, [](const std::string&, device::PermissionAnswer) {});
}

struct Case {
  const char* what;
  const char* steps;
  std::string failure;  // empty: the steps pass
  std::function<void()> prepare = [] {};
};

class StepsTest : public ScenarioTest {
 protected:
  void Check(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      Launch();
      c.prepare();
      EXPECT_EQ(Play(c.steps), c.failure);
    }
  }
};

TEST_F(StepsTest, WaitsPassOnceTheirConditionHolds) {
  Check({
      {"a loaded scene", R"([{"do": "wait_scene", "scene": "Menu"}])", ""},
      {"the active scene", R"([{"do": "press", "path": "Canvas/Screen/MapButton"},
                               {"do": "wait_scene", "scene": "Map", "state": "active"}])",
       ""},
      {"an exact line", R"([{"do": "press", "path": "Canvas/Screen/Go"}, {"do": "wait_log", "line": "[Menu] Pressed 1"}])",
       ""},
      {"a line containing", R"([{"do": "press", "path": "Canvas/Screen/Go"},
                                {"do": "wait_log", "line": "Pressed", "match": "contains"}])",
       ""},
      {"an inactive widget exists", R"([{"do": "wait_widget", "path": "Canvas/Panel", "state": "exists"}])", ""},
      {"an active widget", R"([{"do": "wait_widget", "path": "Canvas/Screen/Go"}])", ""},
      {"an interactable widget", R"([{"do": "wait_widget", "path": "Canvas/Screen/Go", "state": "interactable"}])", ""},
      {"a widget that can be pressed", R"([{"do": "wait_widget", "path": "Canvas/Screen/Go", "state": "pressable"}])", ""},
      {"an inactive widget is gone", R"([{"do": "wait_widget", "path": "Canvas/Panel", "state": "inactive"}])", ""},
      {"an absent widget is gone", R"([{"do": "wait_widget", "path": "Canvas/Nothing", "state": "inactive"}])", ""},
      {"a text as shown, without tags", R"([{"do": "wait_widget", "path": "Canvas/Screen/Status", "text": "Ready"}])",
       ""},
      {"a pause", R"([{"do": "pause", "seconds": 0.2}])", ""},
  });
}

TEST_F(StepsTest, WaitsThatNeverHoldTimeOutSayingWhatTheyFound) {
  Check({
      {"no such scene", R"([{"do": "wait_scene", "scene": "Nowhere"}])",
       "step 1 (wait until scene \"Nowhere\" is loaded): timed out after 0.5 s: no scene \"Nowhere\" is loaded"},
      {"another scene active", R"([{"do": "wait_scene", "scene": "Menu", "state": "active"}])",
       "step 1 (wait until scene \"Menu\" is active): timed out after 0.5 s: the active scene is \"Boot\""},
      {"no such line", R"([{"do": "wait_log", "line": "[Menu] Pressed 1"}])",
       "step 1 (wait for the log line \"[Menu] Pressed 1\"): timed out after 0.5 s: no such line was logged"},
      // The runner's own line for this step holds "Pressed": it must not count.
      {"no line containing", R"([{"do": "wait_log", "line": "Pressed", "match": "contains"}])",
       "step 1 (wait for a log line containing \"Pressed\"): timed out after 0.5 s: no such line was logged"},
      {"no such widget", R"([{"do": "wait_widget", "path": "Canvas/Screen/Nothing", "state": "exists"}])",
       "step 1 (wait until \"Canvas/Screen/Nothing\" exists): timed out after 0.5 s: no object "
       "\"Canvas/Screen/Nothing\": \"Canvas/Screen\" has no child \"Nothing\" " +
           std::string(kScreenChildren)},
      {"an inactive widget", R"([{"do": "wait_widget", "path": "Canvas/Panel"}])",
       "step 1 (wait until \"Canvas/Panel\" is active): timed out after 0.5 s: \"Canvas/Panel\" is inactive"},
      {"a locked button", R"([{"do": "wait_widget", "path": "Canvas/Screen/Locked", "state": "interactable"}])",
       "step 1 (wait until \"Canvas/Screen/Locked\" is interactable): timed out after 0.5 s: \"Canvas/Screen/Locked\" "
       "is not interactable"},
      {"another text", R"([{"do": "wait_widget", "path": "Canvas/Screen/Status", "text": "Done"}])",
       "step 1 (wait until \"Canvas/Screen/Status\" reads \"Done\"): timed out after 0.5 s: \"Canvas/Screen/Status\" "
       "reads \"Ready\""},
      {"a later step", R"([{"do": "wait_scene", "scene": "Menu"}, {"do": "wait_widget", "path": "Canvas/Panel"}])",
       "step 2 (wait until \"Canvas/Panel\" is active): timed out after 0.5 s: \"Canvas/Panel\" is inactive"},
      {"a locked button cannot be pressed", R"([{"do": "wait_widget", "path": "Canvas/Screen/Locked", "state": "pressable"}])",
       "step 1 (wait until \"Canvas/Screen/Locked\" can be pressed): timed out after 0.5 s: \"Canvas/Screen/Locked\" "
       "is not interactable"},
      // What a wait for a widget to be usable finds while the widget is not shown comes from the tree alone.
      {"a switched-off widget cannot be pressed", R"([{"do": "wait_widget", "path": "Canvas/Panel/Label", "state": "pressable"}])",
       "step 1 (wait until \"Canvas/Panel/Label\" can be pressed): timed out after 0.5 s: \"Canvas/Panel/Label\" "
       "is inactive (\"Canvas/Panel\" is switched off)"},
      {"a missing widget is not interactable", R"([{"do": "wait_widget", "path": "Canvas/Screen/Nothing", "state": "interactable"}])",
       "step 1 (wait until \"Canvas/Screen/Nothing\" is interactable): timed out after 0.5 s: no object "
       "\"Canvas/Screen/Nothing\": \"Canvas/Screen\" has no child \"Nothing\" " +
           std::string(kScreenChildren)},
      {"a shown widget does not go", R"([{"do": "wait_widget", "path": "Canvas/Screen/Go", "state": "inactive"}])",
       "step 1 (wait until \"Canvas/Screen/Go\" is gone): timed out after 0.5 s: \"Canvas/Screen/Go\" is still active"},
  });
}

// A button under a pop-up is active and interactable, yet no finger reaches it: a wait for it to be
// pressable waits until the pop-up goes.
TEST_F(StepsTest, AWaitForAPressableWidgetWaitsUntilNothingCoversIt) {
  auto cover = UiTest::MakeImage("Cover", ui::UiDriver::Find("Canvas").value(), {0, 0, 1080, 1920});
  const std::string failure = Play(R"([{"do": "wait_widget", "path": "Canvas/Screen/Go", "state": "pressable"}])");
  EXPECT_NE(failure.find("\"Canvas/Screen/Go\" is covered by \"Canvas/Cover\""), std::string::npos) << failure;
  engine->RunFor(0.2);
  auto runner = std::make_unique<scenario::Runner>(
      *engine, Parse(R"({"steps": [{"do": "wait_widget", "path": "Canvas/Screen/Go", "state": "pressable"}]})"));
  engine->RunFor(1.0);
  EXPECT_FALSE(runner->Done());
  cover->SetActive(false);
  Frames(2);
  EXPECT_TRUE(runner->Done());
  EXPECT_FALSE(runner->Failed()) << runner->Failure();
}

// A pop-up over a widget (the loading pop-up while an answer is on its way) holds the step that
// works it until the pop-up goes, within the step's time-out; one that stays fails it, naming it.
TEST_F(StepsTest, AnActionOnACoveredWidgetWaitsForTheCoverToGo) {
  struct ActionCase {
    const char* what;
    const char* step;
    const char* check;  // holds once the action was done
  };
  const ActionCase cases[] = {
      {"press", R"({"do": "press", "path": "Canvas/Screen/Go", "timeout": 5})",
       R"({"do": "assert", "path": "Canvas/Screen/Status", "text": "Pressed 1"})"},
      {"type", R"({"do": "type", "path": "Canvas/Screen/Field", "text": "hello", "timeout": 5})",
       R"({"do": "assert", "path": "Canvas/Screen/Field", "text": "hello"})"},
      {"choose", R"({"do": "choose", "path": "Canvas/Choice", "option": "Large", "timeout": 5})",
       R"({"do": "assert", "path": "Canvas/Choice", "text": "Large"})"},
      {"toggle", R"({"do": "toggle", "path": "Canvas/Screen/Remember", "state": "on", "timeout": 5})",
       R"({"do": "assert", "path": "Canvas/Screen/Remember", "state": "on"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Launch();
    auto cover = UiTest::MakeImage("Cover", ui::UiDriver::Find("Canvas").value(), {0, 0, 1080, 1920});
    auto runner = std::make_unique<scenario::Runner>(
        *engine, Parse(std::string(R"({"timeout": 0.5, "steps": [)") + c.step + ", " + c.check + "]}"));
    engine->RunFor(3.0);  // past the scenario's own time-out: the step's holds
    EXPECT_FALSE(runner->Done()) << runner->Failure();
    cover->SetActive(false);
    Frames(3);
    EXPECT_TRUE(runner->Done());
    EXPECT_FALSE(runner->Failed()) << runner->Failure();
    runner.reset();

    Launch();
    UiTest::MakeImage("Cover", ui::UiDriver::Find("Canvas").value(), {0, 0, 1080, 1920});
    const std::string failure = Play(std::string("[") + c.step + "]");
    EXPECT_NE(failure.find("timed out after 5 s: "), std::string::npos) << failure;
    EXPECT_NE(failure.find("is covered by \"Canvas/Cover\""), std::string::npos) << failure;
  }
}

TEST_F(StepsTest, ActionsWorkTheWidgetsOrSayWhyTheyCannot) {
  Check({
      {"press", R"([{"do": "press", "path": "Canvas/Screen/Go"},
                    {"do": "assert", "path": "Canvas/Screen/Status", "text": "Pressed 1"}])",
       ""},
      {"type", R"([{"do": "type", "path": "Canvas/Screen/Field", "text": "hello"},
                   {"do": "assert", "path": "Canvas/Screen/Field", "text": "hello"}])",
       ""},
      {"press what is not there", R"([{"do": "press", "path": "Canvas/Screen/Nothing"}])",
       "step 1 (press \"Canvas/Screen/Nothing\"): no object \"Canvas/Screen/Nothing\": \"Canvas/Screen\" has no child "
       "\"Nothing\" " +
           std::string(kScreenChildren)},
      {"press what is locked", R"([{"do": "press", "path": "Canvas/Screen/Locked"}])",
       "step 1 (press \"Canvas/Screen/Locked\"): \"Canvas/Screen/Locked\" is not interactable"},
      {"press what is hidden", R"([{"do": "press", "path": "Canvas/Panel/Label"}])",
       "step 1 (press \"Canvas/Panel/Label\"): \"Canvas/Panel/Label\" is inactive (\"Canvas/Panel\" is switched off)"},
      {"type into a button", R"([{"do": "type", "path": "Canvas/Screen/Go", "text": "x"}])",
       "step 1 (type \"x\" into \"Canvas/Screen/Go\"): \"Canvas/Screen/Go\" has no InputField"},
      {"choose", R"([{"do": "choose", "path": "Canvas/Choice", "option": "Large"},
                     {"do": "assert", "path": "Canvas/Choice", "text": "Large"}])",
       ""},
      {"choose what is not offered", R"([{"do": "choose", "path": "Canvas/Choice", "option": "Huge"}])",
       "step 1 (choose \"Huge\" in \"Canvas/Choice\"): \"Canvas/Choice\" has no option \"Huge\" (options: \"Small\", "
       "\"Large\")"},
      {"switch a toggle on, and again", R"([{"do": "toggle", "path": "Canvas/Screen/Remember", "state": "on"},
                                           {"do": "toggle", "path": "Canvas/Screen/Remember", "state": "on"},
                                           {"do": "assert", "path": "Canvas/Screen/Remember", "state": "on"}])",
       ""},
      {"switch what is no toggle", R"([{"do": "toggle", "path": "Canvas/Screen/Go", "state": "off"}])",
       "step 1 (switch \"Canvas/Screen/Go\" off): \"Canvas/Screen/Go\" has no Toggle"},
  });
}

TEST_F(StepsTest, AssertionsCheckOnceAndSayWhatTheyFound) {
  Check({
      {"every state that holds", R"([{"do": "assert", "path": "Canvas/Screen/Go", "state": "active"},
                                     {"do": "assert", "path": "Canvas/Panel", "state": "inactive"},
                                     {"do": "assert", "path": "Canvas/Screen/Go", "state": "interactable"},
                                     {"do": "assert", "path": "Canvas/Screen/Locked", "state": "not_interactable"},
                                     {"do": "assert", "path": "Canvas/Screen/Remember", "state": "off"},
                                     {"do": "assert", "path": "Canvas/Screen/Status", "text": "Ready"}])",
       ""},
      {"active", R"([{"do": "assert", "path": "Canvas/Panel", "state": "active"}])",
       "step 1 (check that \"Canvas/Panel\" is active): it is inactive"},
      {"inactive", R"([{"do": "assert", "path": "Canvas/Screen/Go", "state": "inactive"}])",
       "step 1 (check that \"Canvas/Screen/Go\" is inactive): it is active"},
      {"interactable", R"([{"do": "assert", "path": "Canvas/Screen/Locked", "state": "interactable"}])",
       "step 1 (check that \"Canvas/Screen/Locked\" is interactable): it is not interactable"},
      {"not interactable", R"([{"do": "assert", "path": "Canvas/Screen/Go", "state": "not_interactable"}])",
       "step 1 (check that \"Canvas/Screen/Go\" is not interactable): it is interactable"},
      {"on", R"([{"do": "assert", "path": "Canvas/Screen/Remember", "state": "on"}])",
       "step 1 (check that \"Canvas/Screen/Remember\" is on): it is off"},
      {"on, of no toggle", R"([{"do": "assert", "path": "Canvas/Screen/Go", "state": "on"}])",
       "step 1 (check that \"Canvas/Screen/Go\" is on): \"Canvas/Screen/Go\" has no Toggle"},
      {"a text", R"([{"do": "assert", "path": "Canvas/Screen/Status", "text": "Done"}])",
       "step 1 (check that \"Canvas/Screen/Status\" reads \"Done\"): it reads \"Ready\""},
  });
}

TEST_F(StepsTest, PermissionStepsNeedADeclaredPermissionAndAnOpenDialog) {
  Check({
      {"answer the open dialog", R"([{"do": "permission", "permission": "fine_location", "answer": "denied"}])", "",
       OpenLocationDialog},
      {"queue", R"([{"do": "permission", "permission": "body_sensors", "answer": "denied", "queue": true}])", ""},
      {"no dialog opens", R"([{"do": "permission", "permission": "fine_location", "answer": "granted"}])",
       "step 1 (answer \"granted\" to the android.permission.ACCESS_FINE_LOCATION dialog): timed out after 0.5 s: no "
       "android.permission.ACCESS_FINE_LOCATION dialog is open"},
      {"answer undeclared", R"([{"do": "permission", "permission": "android.permission.RECORD_AUDIO", "answer": "granted"}])",
       "step 1 (answer \"granted\" to the android.permission.RECORD_AUDIO dialog): the app does not declare "
       "android.permission.RECORD_AUDIO"},
      {"queue undeclared",
       R"([{"do": "permission", "permission": "android.permission.RECORD_AUDIO", "answer": "granted", "queue": true}])",
       "step 1 (queue \"granted\" for the next android.permission.RECORD_AUDIO dialog): the app does not declare "
       "android.permission.RECORD_AUDIO"},
  });
}

}  // namespace
