// The tutorial's step engine: steps in order with their actions, the narrator's text indexes, the end
// (recorded on the device's copy and the backend, announced twice, the overlay gone), one tutorial at
// a time, and the ways a tutorial ends unrecorded.
#include "game/tutorial/TutorialFixture.h"

namespace {

using game::TutorialID;
using Steps = std::vector<std::function<void(RecordingAction&)>>;

// A start that does nothing: the step stays current until the test finishes it or the tutorial is
// destroyed.
const auto kWaits = [](RecordingAction&) {};

// A component no scene holds.
class Unplaced : public engine::Component {};

TEST_F(TutorialTest, OneStepEndsTheTutorialRecordedAnnouncedAndGone) {
  // The overlay makes one step per entry of customSteps, so the default step needs an entry too,
  // although its function is not used.
  auto player = Play({.id = TutorialID::Hub, .customSteps = {kWaits}, .defaultStep = {true}});
  ASSERT_TRUE(player);
  EXPECT_EQ(Shown(player), "A");
  EXPECT_TRUE(tutorials->IsTutorialPlaying(TutorialID::Hub));

  Tap();
  // Checked before the backend's answer is awaited, since the local record must not depend on it.
  EXPECT_EQ(Recorded(), std::vector<TutorialID>{TutorialID::Hub}) << "the device's copy at once";
  EXPECT_EQ(overlayEndsHeard, std::vector<TutorialID>{TutorialID::Hub});
  EXPECT_EQ(managerEnds, std::vector<TutorialID>{TutorialID::Hub});
  EXPECT_FALSE(player) << "gone from the frame after";
  EXPECT_FALSE(tutorials->IsTutorialPlaying(TutorialID::Hub));
  ASSERT_TRUE(Until([&] { return Received("OnTutorialFinished").size() == 1; }));
  EXPECT_EQ(Received("OnTutorialFinished")[0], nlohmann::json(5));
  // Runs on to catch a second call or a second announcement.
  Frames(100);
  EXPECT_EQ(Received("OnTutorialFinished").size(), 1u);
  EXPECT_EQ(managerEnds.size(), 1u);
}

// Covers a default step between two custom ones. The default step leaves no trace in calls, as
// only RecordingAction writes there, so the step index has to show that it ran.
TEST_F(TutorialTest, StepsRunInOrderEachThroughInitStartAndExit) {
  auto player = Play({.customSteps = {kWaits, kWaits, kWaits}, .defaultStep = {false, true, false}});
  // Step3 is missing here because a step is initialised when its turn comes, not when the overlay
  // starts.
  EXPECT_EQ(*calls, (std::vector<std::string>{"Init Step1", "Start Step1"}));
  // Finishing moves on within the same call: no frame runs before the index is checked.
  Step(player, 1).Finish();
  EXPECT_EQ(player->CurrentActionIndex(), 1) << "the default step";
  Tap();
  EXPECT_EQ(player->CurrentActionIndex(), 2);
  Step(player, 3).Finish();
  EXPECT_EQ(*calls, (std::vector<std::string>{"Init Step1", "Start Step1", "Exit Step1", "Init Step3", "Start Step3",
                                              "Exit Step3"}));
  EXPECT_EQ(Recorded(), std::vector<TutorialID>{TutorialID::StarterPack});
  EXPECT_EQ(overlayEndsHeard.size(), 1u);
}

// Each step shows the main text after the one before, at the index its start left; the text
// operations move it or show a text aside.
struct TextCase {
  std::string name;
  // The index before the first step. Each step raises it by one, so -1 makes the first step show
  // text 0, "A", and 0 makes it show "B".
  int startingTextIndex;
  std::function<void(RecordingAction&)> firstStep;
  std::vector<std::string> shown;  // after the first step started, after the second started
  std::string logged;              // a line the run logs, or empty
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
class TextIndexes : public TutorialTest, public ::testing::WithParamInterface<TextCase> {};

// Reads the text once after each of two steps has started. A move inside the first start carries
// over: from -1 the step and the move lead to 1, "B", and the second step to 2, "C". An optional
// text set during the start is replaced by the step's own main text, so "A" is what remains.
TEST_P(TextIndexes, FollowTheStepsAndTheActionsOperations) {
  const auto& c = GetParam();
  auto player = Play({.customSteps = {c.firstStep, kWaits}, .startingTextIndex = c.startingTextIndex});
  std::vector<std::string> shown{Shown(player)};
  Step(player, 1).Finish();
  shown.push_back(Shown(player));
  EXPECT_EQ(shown, c.shown);
  if (!c.logged.empty()) {
    // One case asks for the same missing text twice, so this also holds the player to one log line
    // for a repeated miss.
    EXPECT_EQ(log.Count(c.logged), 1) << "logged once";
  } else {
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
  }
}

// The texts are A, B and C at 0 to 2, plus one optional text at 0. Starting from 1, the first step
// shows "C" and the second asks for index 3, which gives an empty text and a log line instead of a
// failure.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextIndexes,
    ::testing::Values(
        TextCase{"OnePerStep", -1, kWaits, {"A", "B"}, ""},
        TextCase{"FromTheStartingIndex", 0, kWaits, {"B", "C"}, ""},
        // The step's own text is the one at the index its start left.
        TextCase{"NextTextInsideAStep", -1, [](RecordingAction& a) { a.Player().MoveToNextNarratorText(); }, {"B", "C"}, ""},
        TextCase{"AnOptionalTextLeavesTheMainIndex", -1,
                 [](RecordingAction& a) { a.Player().SetOptionalText(0); }, {"A", "B"}, ""},
        TextCase{"AnIncreaseSkipsOne", -1, [](RecordingAction& a) { a.Player().IncreaseMainTextIndex(); }, {"B", "C"}, ""},
        TextCase{"PastTheEndShowsNothing", 1, kWaits, {"C", ""},
                 "[TutorialPlayer] TestTutorial has no text 3 in TestTexts (3 texts); showing none"},
        TextCase{"AnOptionalTextPastTheEndShowsNothing", -1,
                 [](RecordingAction& a) {
                   a.Player().SetOptionalText(4);
                   a.Player().SetOptionalText(4);
                 },
                 {"A", "B"},
                 "[TutorialPlayer] TestTutorial has no text 4 in TestOptionalTexts (1 texts); showing none"}),
    [](const auto& info) { return info.param.name; });

TEST_F(TutorialTest, ATextShownPlaysTheNarratorSound) {
  auto player = Play({.customSteps = {[](RecordingAction& a) { a.Player().MoveToNextNarratorText(); }}});
  int played = 0;
  // The comparison binds tighter than the addition, so each matching entry adds 1 and each other
  // entry 0.
  for (const auto& entry : log.Entries()) played += entry.text.find("plays \"Sfx/UI/NextNarratorText\"") != std::string::npos;
  EXPECT_EQ(played, 2) << "the step's text and the next";
}

TEST_F(TutorialTest, OneTutorialAtATimeUntilTheFrameAfterTheLastOneWent) {
  auto first = Play({.id = TutorialID::StarterPack, .customSteps = {kWaits}});
  // Only registered here, not started through Play, because the attempts to start it are what the
  // test checks.
  tutorials->TutorialList.push_back({TutorialID::FirstEquipScreen, Overlay({.id = TutorialID::FirstEquipScreen, .customSteps = {kWaits}}, calls)});
  tutorials->InstantiateTutorial(TutorialID::FirstEquipScreen, false);
  EXPECT_TRUE(log.Contains("[TutorialManager] Trying to spawn tutorial FirstEquipScreen, but there is already tutorial "
                           "StarterPack playing. Returning"));
  EXPECT_TRUE(tutorials->IsTutorialPlaying(TutorialID::StarterPack));

  Step(first, 1).Finish();
  // The first refusal logged the same words, so the log is emptied to make sure that the second
  // attempt is refused too.
  log.Clear();
  tutorials->InstantiateTutorial(TutorialID::FirstEquipScreen, false);
  EXPECT_TRUE(log.ContainsPart("Trying to spawn tutorial FirstEquipScreen")) << "the same frame: still current";
  Frames(1);
  tutorials->InstantiateTutorial(TutorialID::FirstEquipScreen, false);
  EXPECT_TRUE(tutorials->IsTutorialPlaying(TutorialID::FirstEquipScreen));
}

// The lookup goes by list order, so a template appended under a used identifier does not replace
// the earlier one. The root names tell the two apart.
TEST_F(TutorialTest, TheFirstTemplateOfAnIdentifierIsPlayed) {
  tutorials->TutorialList.push_back({TutorialID::Hub, Overlay({.id = TutorialID::Hub, .customSteps = {kWaits}}, calls)});
  tutorials->TutorialList.push_back({TutorialID::Hub, StubTutorial(TutorialID::Hub, "Second").Template});
  tutorials->InstantiateTutorial(TutorialID::Hub, false);
  ASSERT_TRUE(tutorials->CurrentTutorial());
  EXPECT_EQ(tutorials->CurrentTutorial()->gameObject().name(), "TestTutorial");
}

TEST_F(TutorialTest, DestroyingTheCurrentTutorialRecordsAndAnnouncesNothing) {
  tutorials->DestroyCurrentTutorial();  // none: nothing happens
  auto player = Play({.customSteps = {kWaits}});
  // Destroying is not finishing: the overlay goes at the frame's end, and neither the local record
  // nor the backend hears of it.
  tutorials->DestroyCurrentTutorial();
  EXPECT_TRUE(tutorials->CurrentTutorial()) << "until the frame's end";
  Frames(1);
  EXPECT_FALSE(tutorials->CurrentTutorial());
  Frames(100);
  EXPECT_TRUE(Recorded().empty());
  EXPECT_TRUE(managerEnds.empty());
  EXPECT_TRUE(overlayEndsHeard.empty());
  EXPECT_TRUE(Received("OnTutorialFinished").empty());
}

// The second step is there to show that a missing object ends the whole tutorial, where skipping
// to the next step would keep the overlay open.
TEST_F(TutorialTest, AStepWithNothingToWorkOnLeavesTheTutorialUnrecorded) {
  auto second = Play({.customSteps = {[](RecordingAction& a) { a.Find<Unplaced>(); }, kWaits}});
  EXPECT_TRUE(log.Contains("[Step1] Cannot find T, please investigate!"));
  EXPECT_TRUE(log.Contains("[TutorialPlayer] Leaving the StarterPack tutorial unrecorded at step 1 (Step1): a scene "
                           "object it works on is missing"));
  EXPECT_FALSE(second);
  Frames(100);
  EXPECT_TRUE(Recorded().empty());
  EXPECT_TRUE(managerEnds.empty());
}

TEST_F(TutorialTest, AWaitThatTimesOutLeavesTheTutorialUnrecorded) {
  auto player = Play({.customSteps = {[](RecordingAction& a) { a.TimeOut(5); }}});
  // The two runs straddle the limit of 5 s: at 4.9 s the step still waits, at 5.1 s it has given
  // up.
  engine->RunFor(4.9);
  EXPECT_TRUE(player);
  engine->RunFor(0.2);
  EXPECT_TRUE(log.Contains("[TutorialPlayer] Leaving the StarterPack tutorial unrecorded at step 1 (Step1): waited 5 s "
                           "for the test's answer in vain"));
  EXPECT_FALSE(player);
  EXPECT_TRUE(Recorded().empty());

  // Uses a new identifier, as the StarterPack template registered above would otherwise be found
  // first and time out again. Stopping the wait must cancel the leaving too, so the overlay is
  // still there after 10 s, twice the limit.
  auto answered = Play({.id = TutorialID::Hub, .customSteps = {[](RecordingAction& a) {
    a.TimeOut(5);
    a.StopTimeOut();
  }}});
  engine->RunFor(10);
  EXPECT_TRUE(answered) << "a wait that ended in time stays";
}

TEST_F(TutorialTest, EmptyStepsAndStepsWithoutActionAreLoggedAndWait) {
  // A design without steps leaves nothing that could finish, so the overlay stays current and has
  // to be destroyed before the next one can start.
  auto empty = Play({});
  EXPECT_TRUE(log.Contains("TestTutorial Tutorial steps are empty!"));
  EXPECT_TRUE(empty);
  tutorials->DestroyCurrentTutorial();
  Frames(1);

  // Written by hand because Overlay sets a default action on its player. Here the step asks for
  // the default action and there is none.
  tutorials->TutorialList.push_back({TutorialID::Hub, {"NoAction", [](engine::GameObject& root) {
                                                          auto player = root.AddComponent<game::TutorialPlayer>();
                                                          player->TutorialID = TutorialID::Hub;
                                                          player->TutorialSteps = {game::TutorialStep{}};
                                                        }}});
  tutorials->InstantiateTutorial(TutorialID::Hub, false);
  Frames(1);
  EXPECT_TRUE(log.Contains("NoAction Tutorial step action is empty!"));
  EXPECT_TRUE(tutorials->IsTutorialPlaying(TutorialID::Hub));
}

// Two failures with different log lines: a template that makes an object without a TutorialPlayer,
// and an identifier that has no template at all. Neither leaves a current tutorial.
TEST_F(TutorialTest, ATemplateWithoutPlayerIsNotCurrent) {
  tutorials->TutorialList.push_back({TutorialID::Hub, {"Plain", [](engine::GameObject&) {}}});
  tutorials->InstantiateTutorial(TutorialID::Hub, false);
  EXPECT_TRUE(log.Contains("[TutorialManager] Cannot instantiate tutorial Hub! Check if it exists!"));
  EXPECT_FALSE(tutorials->CurrentTutorial());
  tutorials->InstantiateTutorial(TutorialID::Scanning, false);
  EXPECT_TRUE(log.Contains("[TutorialManager] Cannot spawn tutorial Scanning! Check if it exists!"));
}

TEST_F(TutorialTest, TheNextTapIsTheFirstOfALaterFrameAndOnlyThatOne) {
  auto player = Play({.customSteps = {kWaits}});
  RecordingAction& step = Step(player, 1);
  int heard = 0;
  bool bound = false;
  // Bound while a tap is being delivered, as a press leads to the next step.
  auto binder = input::Touch::OnFingerTap().Subscribe([&](const input::Finger&) {
    // The subscription hears every tap. Without this flag the second tap would bind another
    // handler and the third would be counted as well.
    if (bound) return;
    bound = true;
    step.NextTap([&heard] { ++heard; });
  });
  Tap();
  EXPECT_EQ(heard, 0) << "not the tap that bound it";
  Tap();
  EXPECT_EQ(heard, 1);
  Tap();
  EXPECT_EQ(heard, 1) << "one tap each";
}

}  // namespace
