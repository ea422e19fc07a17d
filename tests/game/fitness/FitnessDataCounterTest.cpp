// The map's fitness counter against the backend manager: counts every second, uploads every 30 s
// only when something was counted, at once on a milestone and on regaining focus; counts made
// while an upload travels survive its answer; one error pop-up per outage.
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/Fitness/FitnessDataCounter.h"
#include "Scripts/Manager/AbstractFitnessDataProvider.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/UI/Screens/ScreenManager.h"
#include "game/backend_manager/FunctionsFixture.h"
#include "game/backend_manager/SentCalls.h"

namespace {

using namespace game;

// Steps as the test sets them; calories half a step each.
class ScriptedProvider : public AbstractFitnessDataProvider {
 public:
  // A running total, like a step sensor's. The counter adds the difference to the last reading, so
  // cases raise it and do not set it back.
  int reading = 0;
  bool IsPermissionAuthorized() const override { return true; }
  void Init() override { SetIsInitialized(true); }
  int GetNumberOfStepsWalked() override { return reading; }
  float GetDistanceWalked() override { return 0.0f; }
  float GetCaloriesBurned(int steps) override { return static_cast<float>(steps) * 0.5f; }
  void Enable() override {}
  void Disable() override {}
};

// Puts a scripted step source, an empty record and an answering service around one counter. The
// counter is created last, so it finds the provider, the record and the backend manager in place
// when it starts.
class FitnessDataCounterTest : public FunctionsTest {
 protected:
  void SetUp() override {
    FunctionsTest::SetUp();
    auto scripted = std::make_unique<ScriptedProvider>();
    // The GameManager takes ownership below. This plain pointer lets the cases change the reading
    // and is good for as long as the manager keeps the provider.
    provider = scripted.get();
    provider->Init();
    GameManager::Instance()->SetFitnessDataProvider(std::move(scripted));
    // The milestone lists are empty but present, since the cases read them through pointers.
    Mirror().Player.SetFitnessData(FitnessData(0, 0, 0, 0, 0, 0, std::vector<int>{}, std::vector<int>{}, false, false));
    // The first two values are the daily milestones, 5000 and 10000 steps.
    Mirror().Title.FitnessTitleData = FitnessTitleData(5000, 10000, 0, 0, 0, 0, 0, 7);
    // The service takes the record and sends it back, today's counts reset when the test says so.
    Answer(PlayFabManager::FUNC_UPDATEFITNESSDATA_NAME, [this](server::CloudFunctionContext& ctx) {
      // Echoes the counts as they were when sent. Whatever was counted since then is missing from
      // the answer, and the counter has to put it back.
      nlohmann::json record = ctx.Parameter();
      if (resetToday) record["StepsToday"] = 0;
      return nlohmann::json{{"SaveTime", NextSaveTime()}, {"FitnessData", record}};
    });
    GameplayEvents::OnFitnessMilestoneReach().Connect([this] { ++milestones; });
    Manager();  // the backend manager is up on the map
    counter = engine::GameObject::Create("FitnessDataCounter")->AddComponent<FitnessDataCounter>();
    Frames(1);
  }
  // A reference into the mirror, so assigning to it replaces the record the counter works on.
  FitnessData& Record() { return *Mirror().Player.FitnessData(); }
  // Counts calls as they are sent, so an upload shows here before its answer arrives.
  std::size_t Uploads() const { return CallsNamed(PlayFabManager::FUNC_UPDATEFITNESSDATA_NAME).size(); }
  // Time passes in frames, 60 to a second. Adding 0.5 rounds to the nearest frame, so 1.1 s
  // becomes 66.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  ScriptedProvider* provider = nullptr;
  engine::Ref<FitnessDataCounter> counter;
  int milestones = 0;
  bool resetToday = false;
};

TEST_F(FitnessDataCounterTest, CountsEverySecond) {
  provider->reading = 40;
  // Just short of the first count. The 0.2 s that follow carry the clock past it.
  Seconds(0.9);
  EXPECT_EQ(Record().StepsToday, 0);
  Seconds(0.2);
  EXPECT_EQ(Record().StepsToday, 40);
  EXPECT_FLOAT_EQ(Record().CaloriesBurnedToday, 20.0f);
  provider->reading = 45;
  Seconds(1.0);
  EXPECT_EQ(Record().StepsTotal, 45) << "only the new steps are added";
}

TEST_F(FitnessDataCounterTest, UploadsEveryThirtySecondsOnlyWhenSomethingWasCounted) {
  // Two whole periods go by with an empty record.
  Seconds(61);
  EXPECT_EQ(Uploads(), 0u) << "nothing counted, nothing sent";
  provider->reading = 10;
  Seconds(31);
  ASSERT_EQ(Uploads(), 1u);
  EXPECT_EQ(Received(PlayFabManager::FUNC_UPDATEFITNESSDATA_NAME).back()["StepsTotal"], 10);
  Seconds(30);
  EXPECT_EQ(Uploads(), 1u) << "the record is as the last upload left it";
}

TEST_F(FitnessDataCounterTest, RegainingFocusUploadsAtOnceAndRestartsThePeriod) {
  provider->reading = 10;
  Seconds(20);
  engine->SetFocus(false);
  // Focus comes back at 20 s, which uploads and starts a new period. The next timed upload is then
  // due at about 50 s: none by 37 s, one by 53 s.
  engine->SetFocus(true);
  Seconds(2);
  EXPECT_EQ(Uploads(), 1u);
  provider->reading = 20;
  Seconds(15);  // 37 s in: the old period would have sent by now
  EXPECT_EQ(Uploads(), 1u);
  Seconds(16);
  EXPECT_EQ(Uploads(), 2u);
}

TEST_F(FitnessDataCounterTest, OneMilestonePerCount) {
  Record().StepsToday = 4990;
  provider->reading = 5020;  // to 10010 in one count
  // 4990 + 5020 = 10010 passes both milestones in one count, yet just the first is recorded. The
  // second waits for the next count that brings new steps, here a single one.
  Seconds(1.1);
  EXPECT_EQ(*Record().WeeklyMilestones1, std::vector<int>{1});
  EXPECT_TRUE(Record().WeeklyMilestones2->empty());
  EXPECT_TRUE(Record().Milestone1TodaySet);
  EXPECT_FALSE(Record().Milestone2TodaySet);
  EXPECT_EQ(milestones, 1);
  // Far less than the 30 s period, so this upload comes from the milestone.
  Seconds(2);
  EXPECT_EQ(Uploads(), 1u) << "a milestone uploads at once";

  Seconds(1);
  EXPECT_EQ(milestones, 1) << "no new steps, no second milestone";
  provider->reading = 5021;
  Seconds(1);
  EXPECT_EQ(*Record().WeeklyMilestones2, std::vector<int>{1});
  EXPECT_TRUE(Record().Milestone1TodaySet && Record().Milestone2TodaySet);
  EXPECT_EQ(milestones, 2);
}

// Each round counts 100 steps, sends them and counts 50 more before the answer arrives. The total
// must be 100 + 50 = 150. Today's steps are 150 as well, or 0 + 50 = 50 if the service reset the
// day. Calories follow at half a step each, 75.
TEST_F(FitnessDataCounterTest, CountsMadeWhileAnUploadTravelsAreKept) {
  struct Case {
    const char* name;
    bool resetToday;
    int today;
  };
  for (const Case& c : {Case{"same day", false, 150}, Case{"the service reset the day", true, 50}}) {
    SCOPED_TRACE(c.name);
    Record() = FitnessData(0, 0, 0, 0, 0, 0, std::vector<int>{}, std::vector<int>{}, false, false);
    // The record starts again from zero in each round but the provider's total does not, so the
    // second round builds on the 150 left by the first.
    const int base = provider->reading;
    resetToday = c.resetToday;
    provider->reading = base + 100;
    Seconds(1);
    // The 3 s delay leaves room for a one-second count while the upload is on its way.
    Client().Faults().DelayNext(PlayFabManager::FUNC_UPDATEFITNESSDATA_NAME, 3.0);
    const std::size_t before = Uploads();
    bool answered = false;
    counter->UploadFitnessData([&] { answered = true; });
    // Waits until the call is out with 100 steps in it. Raising the reading earlier could put the
    // later steps into the same upload.
    ASSERT_TRUE(Until([&] { return Uploads() > before; }));
    provider->reading = base + 150;
    Seconds(1.1);
    ASSERT_TRUE(Until([&] { return answered; }));
    EXPECT_EQ(Record().StepsTotal, 150);
    EXPECT_EQ(Record().StepsToday, c.today);
    EXPECT_FLOAT_EQ(Record().CaloriesBurnedTotal, 75.0f);
  }
}

TEST_F(FitnessDataCounterTest, DistanceAlongTheFixesIsCountedOnceWithSteps) {
  // Despite its name this is an angle: the degrees of latitude that span 1000.5 m. The extra half
  // metre keeps a small rounding error from turning the whole metres into 999.
  const double kilometre = 1000.5 / (EARTH_RADIUS_KM * 1000.0) * 180.0 / std::numbers::pi;
  counter->OnLocationUpdate({48.2, 16.37, 0, 0});
  // A thousandth of the step is about 1 m.
  counter->OnLocationUpdate({48.2 + kilometre / 1000.0, 16.37, 0, 0});  // closer than the minimum: ignored
  counter->OnLocationUpdate({48.2 + kilometre, 16.37, 0, 0});
  EXPECT_EQ(counter->_points.size(), 2u);
  // The path keeps its last point as the start of the next stretch, and the 1000 m are held until
  // a count brings steps.
  Seconds(1.1);  // no steps yet: the path is cut back, the distance waits
  EXPECT_EQ(counter->_points.size(), 1u);
  EXPECT_EQ(Record().DistanceToday, 0);
  provider->reading = 5;
  Seconds(1);
  EXPECT_EQ(Record().DistanceToday, 1000);
  provider->reading = 6;
  Seconds(1);
  EXPECT_EQ(Record().DistanceTotal, 1000) << "the same path is not counted again";
}

TEST_F(FitnessDataCounterTest, AFailingUploadShowsOnePopUpPerOutage) {
  auto& screens = *ScreenManager::Instance();
  // Two failures are lined up, one for each of the next two uploads.
  Client().Faults().FailNext(PlayFabManager::FUNC_UPDATEFITNESSDATA_NAME, backend::ErrorCodes::Internal, 2);
  counter->UploadFitnessData();
  ASSERT_TRUE(Until([&] { return screens.IsPopupOpened(ScreenManager::PopUpType::ErrorPopup); }));
  // Closed by hand, so that a second pop-up would be noticed.
  screens.HidePopUp(ScreenManager::PopUpType::ErrorPopup);
  counter->UploadFitnessData();
  ASSERT_TRUE(Until([&] { return log.Count("[FitnessDataCounter] - injected fault 1000") == 2; }));
  Seconds(1);
  EXPECT_FALSE(screens.IsPopupOpened(ScreenManager::PopUpType::ErrorPopup)) << "the same outage";
  int errorLines = 0;
  // The prefix is matched at the start of the text, which counts failure lines whatever their
  // message says.
  for (const auto& entry : log.Entries())
    if (entry.text.rfind("[FitnessDataCounter] - ", 0) == 0) ++errorLines;
  EXPECT_EQ(errorLines, 2) << "every failure is logged";

  counter->UploadFitnessData();  // the service is back
  // Lets the successful answer arrive before the next fault is set. That success is what ends the
  // outage and allows a new pop-up.
  Seconds(3);
  Client().Faults().FailNext(PlayFabManager::FUNC_UPDATEFITNESSDATA_NAME, backend::ErrorCodes::Internal, 1);
  counter->UploadFitnessData();
  EXPECT_TRUE(Until([&] { return screens.IsPopupOpened(ScreenManager::PopUpType::ErrorPopup); }))
      << "a new outage is told again";
}

// The map going away uploads what was counted, but only for a player who is logged in.
TEST_F(FitnessDataCounterTest, DisablingUploadsOnlyWhenLoggedIn) {
  struct Case {
    const char* name;
    bool logIn;
    std::size_t uploads;
  };
  // The logged-out case has to come first, because nothing here logs the player out again.
  for (const Case& c : {Case{"LoggedOut", false, 0u}, Case{"LoggedIn", true, 1u}}) {
    SCOPED_TRACE(c.name);
    if (c.logIn) {
      Outcome in;
      Manager().LoginUser(kEmail, kPassword, in.success(), in.error());
      ASSERT_TRUE(Until([&] { return Manager().IsLoggedIn(); }));
      Frames(30);
    }
    // The round before left the object switched off. In the first round it is already on.
    counter->gameObject().SetActive(true);
    Frames(1);
    // Read after the login and the switching on, so uploads caused by those are not counted.
    const std::size_t before = Uploads();
    provider->reading += 5;
    Seconds(1.1);
    counter->gameObject().SetActive(false);
    Seconds(2);
    EXPECT_EQ(Uploads() - before, c.uploads);
  }
}

}  // namespace
