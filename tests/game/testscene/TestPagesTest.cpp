// The map's test pages: fitness values written into the player's record and uploaded on demand,
// XP granted through the backend's test function, the last values seen forgotten; every typed
// number that is not one refuses the whole action with a red line and changes nothing.
#include "Scripts/Core/Data/Local/PersistentData.h"
#include "Scripts/Core/Utils/PlayerPrefWrapper.h"
#include "Scripts/Manager/GameManager.h"
#include "TestSceneFixture.h"
#include "game/backend_manager/SentCalls.h"

namespace {

using game::PlayerPrefWrapper;

// Starts each test on the open fitness page, over a record whose values are all known: 1200 steps
// today, 9000 in total, two entries in the first weekly list and one in the second.
class FitnessPage : public TestSceneTest {
 protected:
  void SetUp() override {
    TestSceneTest::SetUp();
    // Title data and record are put in place before the page opens, since the page's texts are
    // expected to show them without a further step.
    Mirror().Title.FitnessTitleData = game::FitnessTitleData(1000, 5000, 10, 20, 30, 40, 24, 7);
    Mirror().Player.SetFitnessData(game::FitnessData(9000, 1200, 300, 40, 7000, 900, std::vector<int>{1, 0},
                                                     std::vector<int>{1}, false, true));
    OpenOver(Scenes::Map);
    Press("DebugButton");
    Press("DirectionPage/FitnessButton");
  }
  // Looks the record up on each call, so an expectation after Apply reads the present one even if
  // the object was replaced. It dereferences without a check and relies on SetUp having set the
  // record.
  const game::FitnessData& Fitness() { return *Mirror().Player.FitnessData(); }
};

// The reached counts are the lengths of the weekly lists, not the sums of their entries: {1, 0}
// shows as 2 although only one entry is 1.
TEST_F(FitnessPage, ShowsTheMilestonesAndTheDaysCounts) {
  EXPECT_EQ(Read("FitnessPage/Milestone1StepsNeeded"), "1000");
  EXPECT_EQ(Read("FitnessPage/Milestone2StepsNeeded"), "5000");
  EXPECT_EQ(Read("FitnessPage/StepsToday"), "1200");
  EXPECT_EQ(Read("FitnessPage/Milestones1Reached"), "2");
  EXPECT_EQ(Read("FitnessPage/Milestones2Reached"), "1");
  EXPECT_EQ(Read("FitnessPage/Milestone1ReachedToday"), "False");
  EXPECT_EQ(Read("FitnessPage/Milestone2ReachedToday"), "True");
}

// Both toggles are set to the opposite of the record's false and true, so the test can tell a
// toggle that was taken from a value that was kept. Toggles have no blank state, which is why they
// apply even when no number is typed.
TEST_F(FitnessPage, ApplyWithEveryInputEmptyKeepsTheCountsAndTakesTheToggles) {
  ASSERT_TRUE(ui::UiDriver::SetToggle(std::string(kCanvas) + "FitnessPage/Milestone1TodayToggle", true));
  ASSERT_TRUE(ui::UiDriver::SetToggle(std::string(kCanvas) + "FitnessPage/Milestone2TodayToggle", false));
  Press("FitnessPage/ApplyButton");
  EXPECT_EQ(Fitness().StepsToday, 1200);
  EXPECT_EQ(Fitness().StepsTotal, 9000);
  EXPECT_EQ(Fitness().DistanceToday, 900);
  EXPECT_EQ(Fitness().WeeklyMilestones1, (std::vector<int>{1, 0}));
  EXPECT_EQ(Fitness().WeeklyMilestones2, (std::vector<int>{1}));
  EXPECT_TRUE(Fitness().Milestone1TodaySet);
  EXPECT_FALSE(Fitness().Milestone2TodaySet);
  EXPECT_EQ(Mirror().Title.FitnessTitleData->Milestone1Steps, 1000);
  EXPECT_EQ(Read("FitnessPage/Milestone1ReachedToday"), "True");
}

// A typed count is turned into a list of that many ones, so 3 replaces {1, 0} with {1, 1, 1}. A
// typed 0 is a value and not a blank: it empties the list where an empty input would have kept
// {1}.
TEST_F(FitnessPage, ApplyWritesTheTypedValues) {
  Type("FitnessPage/Milestone1StepsInput", "800");
  Type("FitnessPage/StepsTodayInput", "4321");
  Type("FitnessPage/Milestones1ReachedInput", "3");
  Type("FitnessPage/Milestones2ReachedInput", "0");
  Press("FitnessPage/ApplyButton");
  EXPECT_EQ(Mirror().Title.FitnessTitleData->Milestone1Steps, 800);
  EXPECT_EQ(Mirror().Title.FitnessTitleData->Milestone2Steps, 5000) << "an empty input keeps the title data's";
  EXPECT_EQ(Fitness().StepsToday, 4321);
  EXPECT_EQ(Fitness().WeeklyMilestones1, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Fitness().WeeklyMilestones2, std::vector<int>{});
  EXPECT_EQ(Read("FitnessPage/StepsToday"), "4321");
  EXPECT_EQ(Read("FitnessPage/Milestone1StepsNeeded"), "800");
}

// Each row pairs one bad input with a good 10 for milestone 1. That milestone staying at 1000
// shows that nothing is written until every input has been read, so an apply can't be left half
// done. The counts are bounded by 7, which also keeps 1000000000 from becoming the length of a
// list.
TEST_F(FitnessPage, AnInputThatIsNoCountRefusesTheWholeApply) {
  const struct {
    const char* input;
    const char* text;
    const char* status;
  } cases[] = {{"StepsTodayInput", "abc", "Steps today must be a whole number"},
               {"StepsTodayInput", "-5", "Steps today cannot be below 0"},
               {"StepsTodayInput", "12.5", "Steps today must be a whole number"},
               {"Milestone2StepsInput", "99999999999", "Milestone 2 steps cannot be above 2147483647"},
               {"Milestones1ReachedInput", "8", "Milestones 1 reached cannot be above 7"},
               {"Milestones2ReachedInput", "1000000000", "Milestones 2 reached cannot be above 7"}};
  for (const auto& c : cases) {
    Type("FitnessPage/Milestone1StepsInput", "10");
    Type(std::string("FitnessPage/") + c.input, c.text);
    Press("FitnessPage/ApplyButton");
    EXPECT_EQ(Read("FitnessPage/StatusText"), c.status) << c.text;
    // Pages lie in _allPages at their type's number less one, so index 1 is the fitness page and
    // index 2 the levelling page.
    EXPECT_EQ(canvas->_allPages[1]->_statusText->color(), game::STATUS_FAILURE_COLOR);
    EXPECT_EQ(Fitness().StepsToday, 1200) << c.text;
    EXPECT_EQ(Fitness().WeeklyMilestones1, (std::vector<int>{1, 0})) << c.text;
    EXPECT_EQ(Mirror().Title.FitnessTitleData->Milestone1Steps, 1000) << c.text << ": nothing changed";
    // Empties the bad input before the next row. Left in place, it would be refused again and its
    // message could hide the one the next row expects.
    Type(std::string("FitnessPage/") + c.input, "");
  }
}

TEST_F(FitnessPage, TheUploadGoesOutOnlyWhileTheServerIsEnabled) {
  Press("FitnessPage/ApplyToServerButton");
  // Time is stopped while a page is open, so the canvas is closed before waiting for the request.
  Press("Background/CloseButton");
  ASSERT_TRUE(Until([&] { return !Received(PlayFabManager::FUNC_UPDATEFITNESSDATA_NAME).empty(); }));
  EXPECT_EQ(Received(PlayFabManager::FUNC_UPDATEFITNESSDATA_NAME)[0]["StepsToday"], 1200);

  Press("DebugButton");
  // The server switch sits on the index page, so the canvas is opened again there before going on
  // to the fitness page for the second attempt.
  ASSERT_TRUE(ui::UiDriver::SetToggle(std::string(kCanvas) + "DirectionPage/ServerEnabledToggle", false));
  EXPECT_FALSE(game::GameManager::Instance()->IsServerEnabled);
  Press("DirectionPage/FitnessButton");
  Press("FitnessPage/ApplyToServerButton");
  Press("Background/CloseButton");
  engine->RunFor(5);
  // The first upload stays in the list of received calls, so one entry, not none, proves that the
  // second press sent nothing.
  EXPECT_EQ(Received(PlayFabManager::FUNC_UPDATEFITNESSDATA_NAME).size(), 1u);
}

// Starts each test on the open levelling page over the map, with no fitness data set up.
class LevellingPage : public TestSceneTest {
 protected:
  void SetUp() override {
    TestSceneTest::SetUp();
    OpenOver(Scenes::Map);
    Press("DebugButton");
    Press("DirectionPage/LevelingButton");
  }
};

TEST_F(LevellingPage, GrantsTheXpThroughTheTestFunctionAndAppliesTheAnswer) {
  // The answer is registered before the button is pressed, so it is ready when the call arrives.
  // Its level of 3 is what the test later waits for in the player's record.
  AnswerWith(PlayFabManager::FUNC_LEVELLING_TEST_NAME,
             nlohmann::json{{"CurrentStats", {{"Level", 3}, {"CurrentLevelXP", 20}, {"NextLevelXP", 300},
                                              {"PrevLevelXP", 150}, {"MaxHP", 120}, {"CurrentHP", 120}}},
                            {"SaveTime", NextSaveTime()}});
  Type("LevellingPage/XPInput", "150");
  Press("LevellingPage/ApplyButton");
  EXPECT_EQ(Read("LevellingPage/XPText"), "150");
  EXPECT_TRUE(log.Contains("EXPERIENCE - 150"));
  // The stats are tested for null first because the record may hold none until the answer has been
  // applied.
  ASSERT_TRUE(Until([&] { return Mirror().Player.PlayerStats() && Mirror().Player.PlayerStats()->Level == 3; }));
  // The function's argument is the bare number 150, not an object with a named field, and it is
  // sent exactly once.
  EXPECT_EQ(Received(PlayFabManager::FUNC_LEVELLING_TEST_NAME), std::vector<nlohmann::json>{150});
}

TEST_F(LevellingPage, XpThatIsNoWholeNumberSendsNothing) {
  // An empty input is refused here, unlike on the fitness page, because there is no earlier amount
  // to keep. "1.5" comes last, so the status text read after the loop belongs to it; the other
  // rows are checked by colour only.
  for (const char* typed : {"abc", "-5", "", "1.5"}) {
    Type("LevellingPage/XPInput", typed);
    Press("LevellingPage/ApplyButton");
    EXPECT_EQ(canvas->_allPages[2]->_statusText->color(), game::STATUS_FAILURE_COLOR) << typed;
  }
  EXPECT_EQ(Read("LevellingPage/StatusText"), "XP must be a whole number");
  // Gives a wrongly sent request time to arrive before the list is expected to be empty.
  engine->RunFor(2);
  EXPECT_TRUE(Received(PlayFabManager::FUNC_LEVELLING_TEST_NAME).empty());
}

TEST_F(LevellingPage, ForgetsTheLevelAndHealthLastSeen) {
  // Both keys are written first, since a key that was never there would pass the checks below
  // without anything being deleted.
  PlayerPrefWrapper::SetInt(game::PersistentData::LAST_LEVEL_SEEN, 3);
  PlayerPrefWrapper::SetInt(game::PersistentData::LAST_HEALTH_SEEN, 40);
  Press("LevellingPage/DeleteLastSeenButton");
  EXPECT_FALSE(PlayerPrefWrapper::HasKey(game::PersistentData::LAST_LEVEL_SEEN));
  EXPECT_FALSE(PlayerPrefWrapper::HasKey(game::PersistentData::LAST_HEALTH_SEEN));
}

// Without a spawner the button must end in a status line for the tester and a log entry, not in a
// crash.
TEST_F(TestSceneTest, TheMapPageSaysSoWhenNoSpawnerIsThere) {
  OpenOver(Scenes::Map);
  Press("DebugButton");
  Press("DirectionPage/MapButton");
  Press("MapPage/SpawnSpaceshipButton");
  EXPECT_EQ(Read("MapPage/StatusText"), "No spaceship spawner");
  EXPECT_TRUE(log.Contains("[TestMapBehaviourData] No spaceship spawner in the loaded scenes"));
}

}  // namespace
