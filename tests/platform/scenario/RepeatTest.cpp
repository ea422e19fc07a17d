// Repeats: rounds played again and again, each step numbered by its round in the log and in
// failures, and how a run with a repeat ends when its time is up.
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "ScenarioTest.h"

namespace {

using ::testing::HasSubstr;
using scenario::Runner;
using scenariotest::ScenarioTest;

// One round: a press of Go, then a second's pause.
const std::string kRound = R"([{"do": "press", "path": "Canvas/Screen/Go"}, {"do": "pause", "seconds": 1}])";

class RepeatTest : public ScenarioTest {
 protected:
  std::unique_ptr<Runner> Start(const std::string& text) { return std::make_unique<Runner>(*engine, Parse(text)); }
  static void ShowPanel() { ui::UiDriver::Find("Canvas/Panel").value()->SetActive(true); }
};

TEST_F(RepeatTest, ACountedRepeatPlaysItsRoundsThenTheStepsAfterIt) {
  const auto result = scenario::RunScenario(*engine, Parse(R"({"steps": [
      {"do": "wait_scene", "scene": "Menu"},
      {"do": "repeat", "times": 3, "steps": )" + kRound + R"(},
      {"do": "assert", "path": "Canvas/Screen/Status", "text": "Pressed 3"}]})"),
                                            10.0);
  EXPECT_TRUE(result.passed) << result.failure;
  EXPECT_EQ(result.ending, "") << "it ended with its steps, not with the time";
  EXPECT_LT(engine::Time::unscaledTime(), 4.0);
  for (const char* line : {"[Scenario] Step 2 of 3: repeat 2 steps 3 times",
                           "[Scenario] Step 2, round 1, step 1 of 2: press \"Canvas/Screen/Go\"",
                           "[Scenario] Step 2, round 3, step 2 of 2: pause for 1 s", "[Scenario] Step 2: round 3 of 3 played",
                           "[Scenario] Step 3 of 3: check that \"Canvas/Screen/Status\" reads \"Pressed 3\""})
    EXPECT_TRUE(log.Contains(line)) << line;
  EXPECT_FALSE(log.ContainsPart("round 4"));
}

// The time is up: only a repeat without a count that has played a whole round has done what it was
// asked; any other run is cut short at the step under way.
TEST_F(RepeatTest, WhenTheTimeIsUpOnlyAnOpenEndedRepeatWithAWholeRoundPasses) {
  struct Case {
    const char* name;
    std::string steps;
    double seconds;
    bool passed;
    std::string said;  // the ending when passed, else the failure
  };
  const std::string openEnded = R"({"do": "repeat", "steps": )" + kRound + "}";
  const Case cases[] = {
      {"an open-ended repeat in its fourth round", "[{\"do\": \"wait_scene\", \"scene\": \"Menu\"}, " + openEnded + "]", 3.5,
       true, "the time was up during round 4 of step 2, after 3 whole rounds"},
      {"an open-ended repeat in its first round", "[" + openEnded + "]", 0.5, false,
       "step 1, round 1, step 2 (pause for 1 s): the scenario did not end within 0.5 s of game time"},
      {"a counted repeat short of its count", R"([{"do": "repeat", "times": 5, "steps": )" + kRound + "}]", 3.5, false,
       "step 1, round 4, step 2 (pause for 1 s): the scenario did not end within 3.5 s of game time"},
      {"a run that has not reached its repeat", "[{\"do\": \"pause\", \"seconds\": 5}, " + openEnded + "]", 3.5, false,
       "step 1 (pause for 5 s): the scenario did not end within 3.5 s of game time"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Launch();
    const auto result = scenario::RunScenario(*engine, Parse(R"({"steps": )" + c.steps + "}"), c.seconds);
    EXPECT_EQ(result.passed, c.passed) << result.failure;
    EXPECT_EQ(c.passed ? result.ending : result.failure, c.said);
    if (c.passed) EXPECT_TRUE(log.Contains("[Scenario] Passed \"test\": " + c.said));
  }
}

TEST_F(RepeatTest, BetweenTwoRoundsTheTimeIsUpAfterTheLastWholeOne) {
  // The round ends with an action: the next one begins in the frame after.
  auto runner = Start(R"({"steps": [{"do": "repeat", "steps": [{"do": "pause", "seconds": 1},
                                                               {"do": "press", "path": "Canvas/Screen/Go"}]}]})");
  while (Screen().presses < 2) Frames(1);
  EXPECT_THAT(runner->Underway(), HasSubstr("step 1 of 1 (repeat 2 steps until the time is up), after round 2"));
  EXPECT_TRUE(runner->TimeUp());
  EXPECT_TRUE(runner->Done());
  EXPECT_FALSE(runner->Failed());
  EXPECT_EQ(runner->Ending(), "the time was up after round 2 of step 1");
  EXPECT_FALSE(runner->TimeUp()) << "a run that has ended stays as it ended";
}

TEST_F(RepeatTest, AStepOfARoundIsNamedWithItsRoundWhileUnderWayAndWhenItFails) {
  auto runner = Start(R"({"steps": [{"do": "repeat", "steps": )" + kRound + "}]}");
  engine->RunFor(1.5);
  EXPECT_THAT(runner->Underway(), HasSubstr("step 1, round 2, step 2 of 2 (pause for 1 s), waiting for "));

  // The second round reads "Pressed 2".
  Launch();
  runner = Start(R"({"steps": [{"do": "repeat", "steps": [{"do": "press", "path": "Canvas/Screen/Go"},
                                                          {"do": "assert", "path": "Canvas/Screen/Status", "text": "Pressed 1"}]}]})");
  Frames(6);
  ASSERT_TRUE(runner->Failed());
  EXPECT_THAT(runner->Failure(),
              HasSubstr("step 1, round 2, step 2 (check that \"Canvas/Screen/Status\" reads \"Pressed 1\"): "));
  EXPECT_FALSE(runner->TimeUp()) << "a failed run stays failed";
  EXPECT_EQ(Screen().presses, 2);

  // A repeat put together in code may hold another; the run refuses it at that step.
  Launch();
  scenario::Scenario inner = Parse(R"({"steps": [{"do": "repeat", "times": 2, "steps": )" + kRound + "}]}");
  const auto result = scenario::RunScenario(*engine, scenario::Repeated(inner), 5.0);
  EXPECT_EQ(result.failure, "step 1, round 1, step 1 (repeat 2 steps 2 times): a repeat cannot hold another repeat");
}

TEST_F(RepeatTest, ARoundOfChecksAloneTakesAFrameOfItsOwn) {
  auto runner = Start(R"({"steps": [{"do": "repeat", "steps": [{"do": "assert", "path": "Canvas/Screen/Go", "state": "active"}]}]})");
  Frames(5);
  EXPECT_TRUE(log.Contains("[Scenario] Step 1: round 5 played"));
  EXPECT_FALSE(log.ContainsPart("round 6 played"));
  EXPECT_TRUE(runner->TimeUp());
  EXPECT_EQ(runner->Ending(), "the time was up after round 5 of step 1");
}

TEST_F(RepeatTest, AnAnswerDuringARoundGivesTheRoundsWaitingStepItsWholeTimeAgain) {
  // The answer takes 1.5 s; the round's wait may take 1 s, counted again from the answer's end.
  auto runner = Start(R"({"steps": [{"do": "repeat", "steps": [{"do": "wait_widget", "path": "Canvas/Panel", "timeout": 1}]}],
                          "answers": [{"when": "Canvas/Screen/Go", "steps": [{"do": "pause", "seconds": 1.5},
                                                                             {"do": "press", "path": "Canvas/Screen/Go"}]}]})");
  engine->RunFor(2.0);
  ASSERT_FALSE(runner->Done()) << runner->Failure();
  EXPECT_THAT(runner->Underway(), HasSubstr("step 1, round 1, step 1 of 1 (wait until \"Canvas/Panel\" is active)"));
  ShowPanel();
  Frames(3);
  EXPECT_TRUE(log.Contains("[Scenario] Step 1: round 1 played"));
  EXPECT_TRUE(runner->TimeUp()) << runner->Failure();
  EXPECT_EQ(Screen().presses, 1);
}

}  // namespace
