// The steps that reach past the widgets: taps by screen point or by a role the game names, the
// game's set-ups, and walks; each failure names the step and what it found.
#include <cmath>
#include <string>
#include <vector>

#include "ScenarioTest.h"
#include "device/Device.h"
#include "device/LocationService.h"
#include "device/PermissionNames.h"
#include "input/Touch.h"
#include "scenario/Targets.h"

namespace {

using scenario::SetupProgress;
using scenario::TargetPoint;
using scenariotest::ScenarioTest;

class WorldStepsTest : public ScenarioTest {
 protected:
  WorldStepsTest() {
    input::Touch::OnFingerTap().Connect([this](const input::Finger& f) { taps.push_back(f.screenPosition); });
    // Found only from its third look on, as a ship that lands a while after the step began.
    scenario::RegisterTarget("late_spot", [this](const std::string&) {
      return ++looks < 3 ? TargetPoint{std::nullopt, "nothing has landed yet", false} : TargetPoint{glm::vec2(540, 300), {}, false};
    });
    scenario::RegisterTarget("named_spot", [](const std::string& name) {
      if (name.empty()) return TargetPoint{std::nullopt, "the spot needs a name", true};
      return TargetPoint{glm::vec2(700, 200), {}, false};
    });
    scenario::RegisterTarget("behind_go", [](const std::string&) { return TargetPoint{glm::vec2(540, 1650), {}, false}; });
  }
  std::vector<glm::vec2> taps;
  int looks = 0;
};

TEST_F(WorldStepsTest, TapsAtAPointAndOnARoleReachTheWorldAsQuickTaps) {
  EXPECT_EQ(Play(R"([{"do": "tap", "at": [100, 200]},
                     {"do": "tap", "target": "late_spot", "timeout": 2},
                     {"do": "tap", "target": "named_spot", "name": "Green Library"}])"),
            "");
  Frames(2);  // the last finger comes up as the run ends
  ASSERT_EQ(taps.size(), 3u);
  EXPECT_EQ(taps[0], glm::vec2(100, 200));
  EXPECT_EQ(taps[1], glm::vec2(540, 300));
  EXPECT_EQ(taps[2], glm::vec2(700, 200));
  EXPECT_TRUE(log.ContainsPart("[Scenario] Step 1 of 3: tap the screen at (100, 200)"));
  EXPECT_TRUE(log.ContainsPart("[Scenario] Step 3 of 3: tap \"named_spot\" named \"Green Library\""));
}

TEST_F(WorldStepsTest, ATapThatCannotBeDoneSaysWhy) {
  struct Case {
    const char* what;
    const char* steps;
    std::string failurePart;
  };
  const Case cases[] = {
      {"an unknown role", R"([{"do": "tap", "target": "moon"}])",
       "step 1 (tap \"moon\"): no world object has the role \"moon\" (known: "},
      {"a role the game refuses at once", R"([{"do": "tap", "target": "named_spot"}])",
       "step 1 (tap \"named_spot\"): the spot needs a name"},
      {"a point off the screen", R"([{"do": "tap", "at": [2000, 10]}])",
       "step 1 (tap the screen at (2000, 10)): (2000, 10) is off the screen"},
      {"a target under a widget", R"([{"do": "tap", "target": "behind_go"}])",
       "timed out after 0.5 s: the target at (540, 1650) is under the widget \"Canvas/Screen/Go/Label\""},
      {"a target that never comes", R"([{"do": "tap", "target": "late_spot", "timeout": 0.01}])",
       "timed out after 0.01 s: nothing has landed yet"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    looks = 0;
    const std::string failure = Play(c.steps);
    EXPECT_NE(failure.find(c.failurePart), std::string::npos) << failure;
  }
  EXPECT_TRUE(taps.empty());
}

TEST_F(WorldStepsTest, ASetupWaitsUntilTheGameSaysItIsDoneOrFailed) {
  int calls = 0;
  bool startedOnce = false;
  scenario::RegisterSetup("slow", [&](bool first) {
    if (first) startedOnce = !startedOnce && calls == 0;
    return ++calls < 4 ? SetupProgress{SetupProgress::State::Waiting, "the backend has not answered"}
                       : SetupProgress{SetupProgress::State::Done, {}};
  });
  scenario::RegisterSetup("refused", [](bool) { return SetupProgress{SetupProgress::State::Failed, "refused by the backend"}; });
  EXPECT_EQ(Play(R"([{"do": "setup", "name": "slow"}])"), "");
  EXPECT_TRUE(startedOnce);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(Play(R"([{"do": "setup", "name": "refused"}])"), "step 1 (set up \"refused\"): refused by the backend");
  EXPECT_NE(Play(R"([{"do": "setup", "name": "nothing"}])").find("the game offers no set-up \"nothing\" (it offers "),
            std::string::npos);
}

TEST_F(WorldStepsTest, AWalkPlaysTheContentsTrackOnceTheLocationServiceRuns) {
  EXPECT_NE(Play(R"([{"do": "walk", "track": "Walks/none.gpx"}])").find("none.gpx"), std::string::npos);
  device::DeviceProfile phone;
  phone.permissions[device::permission::kFineLocation].granted = true;
  device::Device::Configure(phone);
  device::LocationService::Start();
  EXPECT_EQ(Play(R"([{"do": "walk", "track": "Walks/old-town-east.gpx", "speed": 10}, {"do": "pause", "seconds": 3}])"), "");
  const auto fix = device::LocationService::lastData();
  ASSERT_TRUE(fix);
  EXPECT_NEAR(fix->latitude, 46.05, 0.001);
  EXPECT_GT(fix->longitude, 14.505) << "the walker has set off east";
}

}  // namespace
