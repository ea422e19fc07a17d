// How a run goes through its steps in the engine's frames: timeouts in game time, one action per
// frame, log waits, variables and secrets, permission answers, and the ends of a run.
#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "ScenarioTest.h"
#include "device/Device.h"
#include "device/Permissions.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using scenario::Runner;
using scenariotest::ScenarioTest;

// Plays small JSON scenarios against the test menu and checks how a run moves through its steps as
// the engine's frames go by. A started runner is moved on by those frames alone, so the tests run
// some frames or seconds, change the screen or the log in between, and look at the runner's state,
// the press count and the log. RunScenario instead plays a whole run within a limit of game time
// and returns its result. Launch() sets up a new engine for the next part of a test, so whatever
// was taken from the old one must be looked up again.
class RunnerTest : public ScenarioTest {
 protected:
  std::unique_ptr<Runner> Start(const std::string& text, const scenario::Variables& variables = {},
                                const scenario::Meanings& meanings = {}) {
    return std::make_unique<Runner>(*engine, Parse(text), variables, meanings);
  }
  // The panel starts inactive, so Find has to return inactive widgets too. Showing it also brings
  // out the label inside it.
  static void ShowPanel() { ui::UiDriver::Find("Canvas/Panel").value()->SetActive(true); }
};

TEST_F(RunnerTest, AWaitTimesOutInGameSecondsCountedFromItsOwnStart) {
  auto runner = Start(R"({"timeout": 5, "steps": [{"do": "pause", "seconds": 1},
                                                   {"do": "wait_widget", "path": "Canvas/Panel", "timeout": 0.5},
                                                   {"do": "wait_widget", "path": "Canvas/Panel/Label"}]})");
  // The pause ends near 1.0 s and the wait's 0.5 s near 1.5 s. At 1.45 s the wait is still open;
  // had it been counted from the start of the run, it would be long over. The next 0.1 s takes it
  // past its end.
  engine->RunFor(1.45);
  EXPECT_FALSE(runner->Done()) << "the pause's second does not count against the wait";
  engine->RunFor(0.1);
  ASSERT_TRUE(runner->Failed());
  EXPECT_EQ(runner->Failure(),
            "step 2 (wait until \"Canvas/Panel\" is active): timed out after 0.5 s: \"Canvas/Panel\" is inactive");

  Launch();
  runner = Start(R"({"timeout": 2, "steps": [{"do": "wait_widget", "path": "Canvas/Panel"}]})");
  engine->RunFor(1.95);
  EXPECT_FALSE(runner->Done());
  engine->RunFor(0.1);
  EXPECT_THAT(runner->Failure(), HasSubstr("timed out after 2 s")) << "the scenario's own timeout";
  EXPECT_TRUE(log.Contains("[Scenario] Failed: " + runner->Failure()));

  Launch();
  // Neither the step nor the scenario names a timeout, so the default applies. The run's own limit
  // of 60 s is set well above it, so that the wait's end is the one seen.
  const auto result = scenario::RunScenario(*engine, Parse(R"({"steps": [{"do": "wait_log", "line": "x"}]})"), 60.0);
  EXPECT_EQ(result.failure, "step 1 (wait for the log line \"x\"): timed out after 30 s: no such line was logged");
  // The earlier parts of this test used up several seconds, so this also needs the clock to start
  // again from zero with Launch().
  EXPECT_NEAR(engine::Time::unscaledTime(), 30.0, 0.1) << "30 s of game time unless told otherwise";
}

TEST_F(RunnerTest, AWaitPassesWhenItsConditionComesTrueLater) {
  auto runner = Start(R"({"steps": [{"do": "wait_widget", "path": "Canvas/Panel"},
                                    {"do": "assert", "path": "Canvas/Panel/Label", "text": "Hello"}]})");
  engine->RunFor(3.0);
  EXPECT_FALSE(runner->Done());
  ShowPanel();
  // One frame is enough for both steps: the wait passes and the check after it goes on in the same
  // frame.
  Frames(1);
  EXPECT_TRUE(runner->Done());
  EXPECT_FALSE(runner->Failed()) << runner->Failure();
  EXPECT_TRUE(log.Contains("[Scenario] Passed \"test\""));
}

// A wait for a widget to be usable looks again only once the tree changed while the widget is not
// shown, and in every frame once it is: it may become usable where it stands.
TEST_F(RunnerTest, AWaitForAPressableWidgetSeesItShownAndThenMadeUsable) {
  const auto locked = ui::UiDriver::Find("Canvas/Screen/Locked").value();
  locked->SetActive(false);
  auto runner = Start(R"({"steps": [{"do": "wait_widget", "path": "Canvas/Screen/Locked", "state": "pressable"}]})");
  engine->RunFor(1.0);
  locked->SetActive(true);
  // Being shown is not enough: activating the widget leaves its interactable flag as it was, so
  // the wait looks at it and goes on waiting.
  Frames(2);
  EXPECT_FALSE(runner->Done()) << "shown, still not interactable";
  locked->GetComponent<ui::Button>()->SetInteractable(true);
  // Just one frame is given, so the wait has to notice the flag in the very next frame.
  Frames(1);
  EXPECT_TRUE(runner->Done());
  EXPECT_FALSE(runner->Failed()) << runner->Failure();
}

TEST_F(RunnerTest, EachActionGetsAFrameOfItsOwnWhileChecksGoOnAtOnce) {
  auto runner = Start(R"({"steps": [{"do": "wait_scene", "scene": "Menu"},
                                    {"do": "assert", "path": "Canvas/Screen/Go", "state": "active"},
                                    {"do": "press", "path": "Canvas/Screen/Go"},
                                    {"do": "press", "path": "Canvas/Screen/Go"},
                                    {"do": "assert", "path": "Canvas/Screen/Status", "text": "Pressed 2"}]})");
  EXPECT_EQ(Screen().presses, 0) << "nothing happens before the next frame";
  // The first frame passes the scene wait and the check and makes the first press. The second
  // press has to wait for the second frame, and the closing check for the third, which ends the
  // run.
  Frames(1);
  EXPECT_EQ(Screen().presses, 1);
  EXPECT_FALSE(runner->Done());
  Frames(1);
  EXPECT_EQ(Screen().presses, 2);
  Frames(1);
  EXPECT_TRUE(runner->Done());
  EXPECT_FALSE(runner->Failed()) << runner->Failure();
  EXPECT_TRUE(log.Contains("[Scenario] Step 3 of 5: press \"Canvas/Screen/Go\""));
}

TEST_F(RunnerTest, AFailedCheckEndsTheRunAtOnceAndNothingAfterItIsDone) {
  auto runner = Start(R"({"steps": [{"do": "assert", "path": "Canvas/Panel", "state": "active"},
                                    {"do": "press", "path": "Canvas/Screen/Go"}]})");
  Frames(1);
  EXPECT_TRUE(runner->Failed());
  // Time enough for the press to happen if the run had gone on past its failed check.
  Frames(5);
  EXPECT_EQ(Screen().presses, 0);
}

TEST_F(RunnerTest, EachLogLineAnswersOneWaitAndOnlyLinesFromTheRunCount) {
  // One press logs one line. The first wait takes it, so the second, with the same text, finds
  // nothing and times out after 0.5 s.
  const char* twoWaits = R"({"timeout": 0.5, "steps": [
      {"do": "press", "path": "Canvas/Screen/Go"},
      {"do": "wait_log", "line": "[Menu] Pressed", "match": "contains"},
      {"do": "wait_log", "line": "[Menu] Pressed", "match": "contains"}]})";
  auto result = scenario::RunScenario(*engine, Parse(twoWaits), 5.0);
  EXPECT_EQ(result.failure, "step 3 (wait for a log line containing \"[Menu] Pressed\"): timed out after 0.5 s: no such "
                            "line was logged");

  Launch();
  // Logged after the launch but before the runner exists. The scenario presses nothing, so no
  // other line with this text can come to satisfy the wait.
  engine::Log::Info("[Menu] Pressed 1");
  result = scenario::RunScenario(
      *engine, Parse(R"({"timeout": 0.5, "steps": [{"do": "wait_log", "line": "[Menu] Pressed 1"}]})"), 5.0);
  EXPECT_FALSE(result.passed) << "logged before the run began";

  Launch();
  auto runner = Start(R"({"steps": [{"do": "wait_log", "line": "[Worker] done"}]})");
  // Joined before the frame runs, so the line is certain to be logged by then and the test does
  // not depend on thread timing.
  std::thread([] { engine::Log::Info("[Worker] done"); }).join();
  Frames(1);
  EXPECT_TRUE(runner->Done());
  EXPECT_FALSE(runner->Failed()) << "lines from other threads count too";
}

TEST_F(RunnerTest, AWaitStillFindsItsLineAfterItReadTheLinesBeforeAndTheKeptLinesRanOver) {
  auto runner = Start(R"({"timeout": 60, "steps": [
      {"do": "wait_log", "line": "[Menu] Pressed", "match": "contains"},
      {"do": "wait_log", "line": "[Worker] done"}]})");
  engine::Log::Info("[Worker] done");  // before the first wait's line: used up with it
  // Lets the first wait read past the worker's line before the flood of filler begins, so that its
  // place in the log lies among lines that are then dropped.
  Frames(2);
  for (std::size_t i = 0; i < 10005; ++i) engine::Log::Debug("filler");  // more lines than the watch keeps
  Frames(2);
  EXPECT_FALSE(runner->Done());
  // The first wait must find this line although lines it had already read are gone. The second
  // wait then starts behind it, so the worker's earlier line stays used up and only the one logged
  // below can end the run.
  engine::Log::Info("[Menu] Pressed 1");
  Frames(2);
  EXPECT_FALSE(runner->Done()) << "the line logged before was used up by the first wait";
  engine::Log::Info("[Worker] done");
  Frames(2);
  EXPECT_TRUE(runner->Done());
  EXPECT_FALSE(runner->Failed()) << runner->Failure();
}

TEST_F(RunnerTest, VariablesFillTheTextsAndAMissingOneFailsBeforeAnyStep) {
  auto result = scenario::RunScenario(*engine, Parse(R"({"steps": [
      {"do": "type", "path": "Canvas/Screen/Field", "text": "${email}"},
      {"do": "assert", "path": "Canvas/Screen/Field", "text": "${email}"}]})"),
                                      5.0, {{"email", "ion@example.invalid"}});
  EXPECT_TRUE(result.passed) << result.failure;
  EXPECT_EQ(ui::UiDriver::ReadText("Canvas/Screen/Field").value(), "ion@example.invalid");
  EXPECT_TRUE(log.Contains("[Scenario] Step 1 of 2: type the value of email into \"Canvas/Screen/Field\""))
      << "a variable is named, never filled in, and never reads like an unfilled ${...}";
  // The value is kept out of the log even though the steps are not marked secret; only the
  // variable's name may appear there.
  EXPECT_FALSE(log.ContainsPart("ion@example.invalid"));

  Launch();
  auto runner = Start(R"({"steps": [{"do": "press", "path": "Canvas/Screen/Go"},
                                    {"do": "type", "path": "Canvas/Screen/Field", "text": "${nope}"}]})",
                      {{"email", "ion@example.invalid"}});
  // No frame has run since the start: the missing value is found when the runner is made, and the
  // failure names step 2 although step 1 was never played. The frames below show that its press
  // does not come later either.
  EXPECT_TRUE(runner->Failed());
  EXPECT_EQ(runner->Failure(), "step 2 (type the value of nope into \"Canvas/Screen/Field\"): no value is given for \"${nope}\"");
  Frames(3);
  EXPECT_EQ(Screen().presses, 0);
}

TEST_F(RunnerTest, TheLogNamesVariablesByWhatTheyStandFor) {
  // A text that is one variable and nothing else is logged as its bare meaning. Within a longer
  // text the meaning stands in angle brackets inside the quotes. "$$" stands for a single dollar
  // sign, so "$$5" is logged as "$5".
  auto runner = Start(R"({"steps": [
      {"do": "type", "path": "Canvas/Screen/Field", "text": "${email}"},
      {"do": "type", "path": "Canvas/Screen/Field", "text": "Hi ${name}, $$5"},
      {"do": "assert", "path": "Canvas/Screen/Field", "text": "Hi ${name}, $$5"}]})",
                      {{"email", "ion@example.invalid"}, {"name", "Ion"}},
                      {{"email", "the e-mail address"}, {"name", "the player's name"}});
  Frames(4);
  EXPECT_TRUE(runner->Done() && !runner->Failed()) << runner->Failure();
  EXPECT_TRUE(log.Contains("[Scenario] Step 1 of 3: type the e-mail address into \"Canvas/Screen/Field\""));
  EXPECT_TRUE(log.Contains("[Scenario] Step 2 of 3: type \"Hi <the player's name>, $5\" into \"Canvas/Screen/Field\""));
  EXPECT_TRUE(log.Contains("[Scenario] Step 3 of 3: check that \"Canvas/Screen/Field\" reads \"Hi <the player's name>, $5\""));
}

TEST_F(RunnerTest, ASecretTextIsNeverLoggedNorShownInAFailure) {
  const std::string password = "Sup3r-Secr3t!";
  auto result = scenario::RunScenario(*engine, Parse(R"({"steps": [
      {"do": "type", "path": "Canvas/Screen/Password", "text": "${password}", "secret": true},
      {"do": "wait_widget", "path": "Canvas/Screen/Password", "text": "${password}", "secret": true},
      {"do": "assert", "path": "Canvas/Screen/Password", "text": "${password}", "secret": true}]})"),
                                      5.0, {{"password", password}});
  EXPECT_TRUE(result.passed) << result.failure;
  EXPECT_TRUE(log.Contains("[Scenario] Step 1 of 3: type a secret text into \"Canvas/Screen/Password\""));
  EXPECT_TRUE(log.Contains("[Scenario] Step 3 of 3: check that \"Canvas/Screen/Password\" reads a secret text"));

  // Written in the file itself, and failing against a field that holds another secret.
  Launch();
  // The field holds the password while the wait expects a different secret written straight into
  // the scenario. The failure may give away neither, so it says only that another text is there.
  result = scenario::RunScenario(*engine, Parse(R"({"timeout": 0.5, "steps": [
      {"do": "type", "path": "Canvas/Screen/Password", "text": "${password}", "secret": true},
      {"do": "wait_widget", "path": "Canvas/Screen/Password", "text": "Other-Pa55", "secret": true}]})"),
                                 5.0, {{"password", password}});
  EXPECT_EQ(result.failure,
            "step 2 (wait until \"Canvas/Screen/Password\" reads a secret text): timed out after 0.5 s: "
            "\"Canvas/Screen/Password\" reads another text");
  Launch();
  // Typed by the test directly, so the scenario has the check as its only step. A failed check
  // uses another wording than a timed-out wait, and that wording must keep the secret too.
  ui::UiDriver::Type("Canvas/Screen/Password", password);
  result = scenario::RunScenario(
      *engine,
      Parse(R"({"steps": [{"do": "assert", "path": "Canvas/Screen/Password", "text": "Other-Pa55", "secret": true}]})"),
      5.0);
  EXPECT_EQ(result.failure, "step 1 (check that \"Canvas/Screen/Password\" reads a secret text): it reads another text");

  // Looks for both secrets in the captured entries themselves, whoever logged them, and not only
  // in the runner's step lines.
  for (const auto& entry : log.Entries()) {
    EXPECT_THAT(entry.text, Not(HasSubstr(password)));
    EXPECT_THAT(entry.text, Not(HasSubstr("Other-Pa55")));
  }
}

class PermissionRunTest : public RunnerTest {
 protected:
  // The user answers no dialog by himself: every one waits for the script.
  PermissionRunTest() {
    device::DeviceProfile profile;
    profile.permissions[kFine].answer = std::nullopt;
    device::Device::Configure(profile);
  }
  void Ask() {
    // Answers are noted in the order they come; the permission's name is ignored because the tests
    // ask for just one.
    device::Permissions::Request(kFine, [this](const std::string&, device::PermissionAnswer a) { heard.push_back(a); });
  }
  static constexpr const char* kFine = device::permission::kFineLocation;
  std::vector<device::PermissionAnswer> heard;
};

TEST_F(PermissionRunTest, AnAnswerWaitsForTheDialogAndTheAppHearsIt) {
  auto runner = Start(R"({"steps": [{"do": "permission", "permission": "fine_location", "answer": "denied_for_good"}]})");
  // The step does not fail for want of a dialog: it stays open, within the default timeout, until
  // the app asks.
  engine->RunFor(1.0);
  EXPECT_FALSE(runner->Done()) << "no dialog yet";
  Ask();
  engine->RunFor(0.1);
  EXPECT_TRUE(runner->Done());
  EXPECT_FALSE(runner->Failed()) << runner->Failure();
  // The script's "denied_for_good" reaches the app as the answer that also means not to ask again.
  EXPECT_EQ(heard, std::vector{device::PermissionAnswer::DeniedDontAskAgain});
}

TEST_F(PermissionRunTest, QueuedAnswersGoToTheNextDialogsInOrder) {
  // The profile would leave the dialog open; the queue answers the first, and "wait" keeps the
  // second open for the step that answers it.
  auto runner = Start(R"({"steps": [
      {"do": "permission", "permission": "fine_location", "answer": "denied", "queue": true},
      {"do": "permission", "permission": "android.permission.ACCESS_FINE_LOCATION", "answer": "wait", "queue": true},
      {"do": "permission", "permission": "fine_location", "answer": "granted"}]})");
  // The queueing steps need no dialog, so they can pass before the app has asked for anything. The
  // second one gives the permission by its full Android name, and it must mean the same as the
  // short one.
  Frames(2);
  Ask();
  engine->RunFor(0.1);
  // The queue comes before the waiting step: had the third step taken this dialog, the app would
  // have heard Granted first.
  EXPECT_EQ(heard, std::vector{device::PermissionAnswer::Denied});
  // This dialog uses up the queued "wait", which gives no answer and leaves it open, so the third
  // step can grant it.
  Ask();
  engine->RunFor(0.1);
  EXPECT_TRUE(runner->Done());
  EXPECT_FALSE(runner->Failed()) << runner->Failure();
  EXPECT_EQ(heard, (std::vector{device::PermissionAnswer::Denied, device::PermissionAnswer::Granted}));
}

// Answers: screens a run may show at any moment, answered whenever their widget could be pressed.
class AnswerRunTest : public RunnerTest {
 protected:
  static void SetGoShown(bool shown) { ui::UiDriver::Find("Canvas/Screen/Go").value()->SetActive(shown); }
};

TEST_F(AnswerRunTest, AnAnswerPlaysOnceEachTimeItsWidgetComesBackWhileAStepWaits) {
  // Go is hidden before the run starts, and Locked is shown but not interactable. Neither can be
  // pressed, so neither answer may play yet.
  SetGoShown(false);
  auto runner = Start(R"({"timeout": 20, "steps": [{"do": "wait_widget", "path": "Canvas/Screen/Status", "text": "Pressed 2"}],
                          "answers": [{"when": "Canvas/Screen/Locked", "steps": [{"do": "press", "path": "Canvas/Screen/Locked"}]},
                                      {"when": "Canvas/Screen/Go", "steps": [{"do": "press", "path": "Canvas/Screen/Go"}]}]})");
  engine->RunFor(1.0);
  EXPECT_EQ(Screen().presses, 0) << "nothing to answer while the widget cannot be pressed";
  SetGoShown(true);
  engine->RunFor(1.0);
  EXPECT_EQ(Screen().presses, 1) << "a widget still up after its answer is not answered again";
  EXPECT_TRUE(log.Contains("[Scenario] Answer 2: \"Canvas/Screen/Go\" can be pressed"));
  EXPECT_TRUE(log.Contains("[Scenario] Answer 2 step 1 of 1: press \"Canvas/Screen/Go\""));
  SetGoShown(false);
  // The runner must see the widget gone before it comes back; hiding and showing it between two
  // frames would leave nothing to notice.
  Frames(2);
  SetGoShown(true);
  Frames(3);
  // The second press also makes the status read "Pressed 2", which is what the step was waiting
  // for, so the run ends here.
  EXPECT_EQ(Screen().presses, 2) << "gone and back: answered again";
  EXPECT_TRUE(runner->Done());
  EXPECT_FALSE(runner->Failed()) << runner->Failure();
}

// A widget that is not there is looked for again once the objects change; one that is there but
// cannot be pressed yet is looked at in every frame: it may come round without any object changing.
TEST_F(AnswerRunTest, AnAnswerNoticesAWidgetThatBecamePressableInPlaceAndOneMadeLater) {
  const auto go = ui::UiDriver::Find("Canvas/Screen/Go").value()->GetComponent<ui::Button>();
  go->SetInteractable(false);
  auto runner = Start(R"({"timeout": 20, "steps": [{"do": "wait_widget", "path": "Canvas/Screen/Status", "text": "Pressed 2"}],
                          "answers": [{"when": "Canvas/Screen/Late", "steps": [{"do": "press", "path": "Canvas/Screen/Late"}]},
                                      {"when": "Canvas/Screen/Go", "steps": [{"do": "press", "path": "Canvas/Screen/Go"}]}]})");
  engine->RunFor(1.0);
  EXPECT_EQ(Screen().presses, 0);
  go->SetInteractable(true);
  Frames(3);
  EXPECT_EQ(Screen().presses, 1) << "the button became usable where it stood";
  const auto screen = ui::UiDriver::Find("Canvas/Screen").value();
  // The new button calls the same handler as Go, so its press adds to the same count. Go is still
  // pressable but has had its answer, so the step from 1 to 2 comes from the late button.
  UiTest::MakeButton("Late", screen, {140, 500, 400, 100}, "Late")->onClick.Add(&Screen(), &scenariotest::MenuScreen::OnGo);
  Frames(3);
  EXPECT_EQ(Screen().presses, 2) << "a widget made while the step waits";
  EXPECT_TRUE(log.Contains("[Scenario] Answer 1: \"Canvas/Screen/Late\" can be pressed"));
  EXPECT_TRUE(runner->Done());
  EXPECT_FALSE(runner->Failed()) << runner->Failure();
}

TEST_F(AnswerRunTest, AScreenThatStaysUpIsAnsweredAgainAfterItsInterval) {
  auto runner = Start(R"({"timeout": 20, "steps": [{"do": "wait_widget", "path": "Canvas/Screen/Status", "text": "Pressed 3"}],
                          "answers": [{"when": "Canvas/Screen/Go", "again_after": 2,
                                       "steps": [{"do": "press", "path": "Canvas/Screen/Go"}]}]})");
  // With an interval of 2 s the presses come near 0, 2 and 4 s. At 1.9 s there has been one, and
  // at 4.1 s three, the last of which ends the wait for "Pressed 3".
  engine->RunFor(1.9);
  EXPECT_EQ(Screen().presses, 1);
  engine->RunFor(2.2);
  EXPECT_EQ(Screen().presses, 3);
  EXPECT_TRUE(runner->Done());
  EXPECT_FALSE(runner->Failed()) << runner->Failure();
}

TEST_F(AnswerRunTest, TheWaitingStepGetsItsWholeTimeAgainAndAnAnswersFailureNamesIt) {
  // The answer takes 1.5 s; the wait it interrupted may take 1 s, counted again from the answer's end.
  auto runner = Start(R"({"steps": [{"do": "wait_widget", "path": "Canvas/Panel", "timeout": 1}],
                          "answers": [{"when": "Canvas/Screen/Go", "steps": [{"do": "pause", "seconds": 1.5},
                                                                             {"do": "press", "path": "Canvas/Screen/Go"}]}]})");
  // The answer starts at once and ends near 1.5 s, so the wait's second runs anew until about 2.5
  // s. At 2.0 s it is still open; without the new start it would have timed out by now.
  engine->RunFor(2.0);
  EXPECT_FALSE(runner->Done());
  // With the answer finished, the step it interrupted is again the one reported as under way.
  EXPECT_THAT(runner->Underway(), HasSubstr("step 1 of 1 (wait until \"Canvas/Panel\" is active)"));
  ShowPanel();
  Frames(1);
  EXPECT_TRUE(runner->Done());
  EXPECT_FALSE(runner->Failed()) << runner->Failure();

  Launch();
  runner = Start(R"({"timeout": 5, "steps": [{"do": "wait_widget", "path": "Canvas/Panel"}],
                     "answers": [{"when": "Canvas/Screen/Go", "steps": [{"do": "press", "path": "Canvas/Screen/Locked"}]}]})");
  // The failing press ends the run at once, long before the wait's 5 s are over, and the failure
  // names the answer's step, not the waiting one.
  Frames(2);
  ASSERT_TRUE(runner->Failed());
  EXPECT_EQ(runner->Failure(),
            "answer 1 step 1 (press \"Canvas/Screen/Locked\"): \"Canvas/Screen/Locked\" is not interactable");
}

// A slot's button can be pressed full or empty: the answer for an empty one waits for its sprite.
// An end step in it ends the run there as passed, saying why and where; one that finds its widget
// shown lets the steps go on.
TEST_F(AnswerRunTest, AnAnswerForASpriteWaitsForItAndAnEndStepEndsTheRunAsPassedSayingWhy) {
  const auto go = ui::UiDriver::Find("Canvas/Screen/Go").value()->GetComponent<ui::Image>();
  go->SetSprite("SlotFull");
  // "Pressed 9" is out of reach, so the run can only pass through the end step. The panel is
  // inactive and counts as missing, so the answer stops after its first press and its last step is
  // never played.
  auto runner = Start(R"({"timeout": 20, "steps": [{"do": "wait_widget", "path": "Canvas/Screen/Status", "text": "Pressed 9"}],
                          "answers": [{"when": "Canvas/Screen/Go", "sprite": "SlotEmpty",
                                       "steps": [{"do": "press", "path": "Canvas/Screen/Go"},
                                                 {"do": "end_if_missing", "path": "Canvas/Panel", "why": "no weapon is left"},
                                                 {"do": "press", "path": "Canvas/Screen/Go"}]}]})");
  engine->RunFor(1.0);
  EXPECT_EQ(Screen().presses, 0) << "the slot is full";
  go->SetSprite("SlotEmpty");
  engine->RunFor(1.0);
  EXPECT_EQ(Screen().presses, 1) << "nothing after the end step";
  ASSERT_TRUE(runner->Done());
  EXPECT_FALSE(runner->Failed()) << runner->Failure();
  // The ending gives the reason and then both places: the step that was waiting and the answer's
  // step that ended the run.
  EXPECT_EQ(runner->Ending(), "no weapon is left (step 1, answer 1 step 2)");
  EXPECT_TRUE(log.Contains("[Scenario] Passed \"test\": no weapon is left (step 1, answer 1 step 2)"));

  Launch();
  // The label counts as shown only while the panel around it is active. With the panel up, the
  // same kind of step lets the run go on to its press and leaves the ending empty.
  ShowPanel();
  runner = Start(R"({"steps": [{"do": "end_if_missing", "path": "Canvas/Panel/Label", "why": "no label"},
                               {"do": "press", "path": "Canvas/Screen/Go"}]})");
  Frames(3);
  EXPECT_EQ(Screen().presses, 1);
  EXPECT_TRUE(runner->Done());
  EXPECT_TRUE(runner->Ending().empty()) << runner->Ending();
  // A step that lets the run go on does not say the reason it would have ended it for.
  EXPECT_TRUE(log.Contains("[Scenario] Step 1 of 2: end the run if \"Canvas/Panel/Label\" is not shown"));
  EXPECT_FALSE(log.ContainsPart("no label")) << "the reason is for the end alone";
}

TEST_F(AnswerRunTest, OnlyWaitsGiveWayToAnswersAndAnAnsweredRunStillEndsWithItsSteps) {
  // Go can be pressed from the first frame on, yet neither a check nor an action waits, so the
  // answer never gets a turn.
  auto runner = Start(R"({"steps": [{"do": "assert", "path": "Canvas/Screen/Status", "text": "Ready"},
                                    {"do": "type", "path": "Canvas/Screen/Field", "text": "x"}],
                          "answers": [{"when": "Canvas/Screen/Go", "steps": [{"do": "press", "path": "Canvas/Screen/Go"}]}]})");
  Frames(3);
  EXPECT_TRUE(runner->Done());
  EXPECT_FALSE(runner->Failed()) << runner->Failure();
  EXPECT_EQ(Screen().presses, 0) << "no step waited, so nothing was answered";
}

TEST_F(RunnerTest, ARunThatDoesNotEndInTimeOrOutlivesTheGameFailsAtItsStep) {
  // The wait's 100 s lie far beyond both run limits below, so its own timeout cannot be what ends
  // either run. The parsed scenario is used for both.
  const auto slow = Parse(R"({"steps": [{"do": "wait_widget", "path": "Canvas/Panel", "timeout": 100}]})");
  auto result = scenario::RunScenario(*engine, slow, 2.0);
  EXPECT_EQ(result.failure,
            "step 1 (wait until \"Canvas/Panel\" is active): the scenario did not end within 2 s of game time");
  EXPECT_NEAR(engine::Time::unscaledTime(), 2.0, 0.1);

  Launch();
  // Quits from inside the run after half a second, well before the 10 s limit, so the failure must
  // name the quit and not the time.
  engine->Post([this] { engine->Quit(); }, 0.5);
  result = scenario::RunScenario(*engine, slow, 10.0);
  EXPECT_EQ(result.failure, "step 1 (wait until \"Canvas/Panel\" is active): the game quit");
}

TEST_F(RunnerTest, ARunnerThatOutlivesItsEngineLeavesTheNextEngineAlone) {
  auto runner = Start(R"({"steps": [{"do": "wait_widget", "path": "Canvas/Panel"}]})");
  // The next engine is set up the same way, so its next hook gets the id the runner's had.
  Launch();
  int frames = 0;
  engine->AddPhaseHook(engine::Phase::Input, [&frames] { ++frames; });
  // The runner goes only now, with its own engine already replaced. Were it to remove its hook by
  // id from the new engine, the counting hook would vanish and the count would stay at 0 instead
  // of reaching 2.
  runner.reset();
  Frames(2);
  EXPECT_EQ(frames, 2);
}

}  // namespace
