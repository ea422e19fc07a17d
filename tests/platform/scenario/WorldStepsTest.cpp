// The steps that reach past the widgets: taps by screen point or by a role the game names, holds,
// swipes, the AR camera's moves, the game's set-ups, and walks; each failure names the step and what
// it found.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ScenarioTest.h"
#include "device/Device.h"
#include "device/LocationService.h"
#include "device/PermissionNames.h"
#include "device/Sensors.h"
#include "engine/Camera.h"
#include "ar/Simulator.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "input/Devices.h"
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
      return ++looks < 3 ? TargetPoint{std::nullopt, "nothing has landed yet", false, std::nullopt, std::nullopt} : TargetPoint{glm::vec2(540, 300), {}, false, std::nullopt, std::nullopt};
    });
    scenario::RegisterTarget("named_spot", [](const std::string& name) {
      if (name.empty()) return TargetPoint{std::nullopt, "the spot needs a name", true, std::nullopt, std::nullopt};
      return TargetPoint{glm::vec2(700, 200), {}, false, std::nullopt, std::nullopt};
    });
    scenario::RegisterTarget("behind_go", [](const std::string&) { return TargetPoint{glm::vec2(540, 1650), {}, false, std::nullopt, std::nullopt}; });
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

// The finder handed out for a role is the role's own, after others were asked and after a second
// finder replaced it.
TEST(TargetsTest, AFinderAskedForAgainIsTheRolesOwnAfterOthersAndAfterAReplacement) {
  const auto says = [](const char* what) {
    return [what](const std::string&) { return TargetPoint{std::nullopt, what, false, std::nullopt, std::nullopt}; };
  };
  const auto missing = [](const std::string& role) {
    const scenario::TargetFinder* finder = scenario::FindTarget(role);
    return finder ? (*finder)("").missing : std::string("none");
  };
  scenario::RegisterTarget("memo_a", says("a"));
  scenario::RegisterTarget("memo_b", says("b"));
  scenario::RegisterTarget("memo_c", says("c"));
  EXPECT_EQ(missing("memo_a"), "a");
  EXPECT_EQ(missing("memo_b"), "b");
  EXPECT_EQ(missing("memo_a"), "a");
  EXPECT_EQ(missing("memo_c"), "c");
  EXPECT_EQ(missing("memo_b"), "b");
  scenario::RegisterTarget("memo_b", says("b again"));
  EXPECT_EQ(missing("memo_b"), "b again");
  EXPECT_EQ(missing("memo_unknown"), "none");
  EXPECT_EQ(missing("memo_c"), "c");
  EXPECT_EQ(missing("memo_a"), "a");
}

// Steps for a state of the game play only while a role names an object: a screen point, a world
// point or a place will do.
TEST_F(WorldStepsTest, ASkipPassesOverItsStepsOnlyWhileItsRoleNamesNothing) {
  scenario::RegisterTarget("nowhere", [](const std::string&) {
    return TargetPoint{std::nullopt, "the player is at full health", false, std::nullopt, std::nullopt};
  });
  scenario::RegisterTarget("far_place", [](const std::string&) {
    return TargetPoint{std::nullopt, "off the screen", false, std::nullopt, scenario::Place{46.0, 14.5}};
  });
  struct Case {
    const char* role;
    std::vector<glm::vec2> taps;  // the held steps tap (1, 1) and (2, 2), the step after them (3, 3)
  };
  const Case cases[] = {
      {"nowhere", {glm::vec2(3, 3)}},
      {"named_spot\", \"name\": \"Green Library", {glm::vec2(1, 1), glm::vec2(2, 2), glm::vec2(3, 3)}},
      {"far_place", {glm::vec2(1, 1), glm::vec2(2, 2), glm::vec2(3, 3)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.role);
    taps.clear();
    EXPECT_EQ(Play(std::string(R"([{"do": "skip_unless", "target": ")") + c.role + R"(", "steps": 2},
                     {"do": "tap", "at": [1, 1]}, {"do": "tap", "at": [2, 2]}, {"do": "tap", "at": [3, 3]}])"),
              "");
    Frames(2);
    EXPECT_EQ(taps, c.taps);
  }
  EXPECT_TRUE(log.ContainsPart("[Scenario] Step 1: skipped, the player is at full health"));
  EXPECT_TRUE(log.ContainsPart("[Scenario] Step 1 of 4: skip 2 steps unless \"nowhere\" names an object"));
  EXPECT_NE(Play(R"([{"do": "skip_unless", "target": "moon", "steps": 1}, {"do": "pause", "seconds": 1}])")
                .find("no world object has the role \"moon\""),
            std::string::npos);
  EXPECT_EQ(Play(R"([{"do": "skip_unless", "target": "named_spot", "steps": 1}, {"do": "pause", "seconds": 1}])"),
            "step 1 (skip 1 step unless \"named_spot\" names an object): the spot needs a name");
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

// A player of the game's plays frame after frame, working the screen itself, until it says its
// stretch is over; it may fail, and it may run out of its step's time.
TEST_F(WorldStepsTest, APlayerPlaysEachFrameUntilItIsDone) {
  int frames = 0;
  scenario::RegisterPlayer("tapper", [&](bool first) {
    if (first) frames = 0;
    if (++frames % 2 == 1) input::Devices::TouchDown(1, {100.0f + static_cast<float>(frames), 200.0f});
    else input::Devices::TouchUp(1);
    return frames < 6 ? SetupProgress{SetupProgress::State::Waiting, "fighting"} : SetupProgress{};
  });
  scenario::RegisterPlayer("gives_up", [](bool) { return SetupProgress{SetupProgress::State::Failed, "lost its way"}; });
  scenario::RegisterPlayer("endless", [](bool) { return SetupProgress{SetupProgress::State::Waiting, "still at it"}; });
  scenario::RegisterPlayer("beaten", [](bool) { return SetupProgress{SetupProgress::State::Ends, "nothing is left to fight with"}; });
  taps.clear();
  EXPECT_EQ(Play(R"([{"do": "play", "player": "tapper"}, {"do": "tap", "at": [9, 9]}])"), "");
  Frames(2);
  EXPECT_EQ(frames, 6);
  EXPECT_EQ(taps, (std::vector<glm::vec2>{glm::vec2(101, 200), glm::vec2(103, 200), glm::vec2(105, 200), glm::vec2(9, 9)}))
      << "the player's own taps, then the next step's";
  EXPECT_TRUE(log.ContainsPart("[Scenario] Step 1 of 2: play as \"tapper\""));
  EXPECT_EQ(Play(R"([{"do": "play", "player": "gives_up"}])"), "step 1 (play as \"gives_up\"): lost its way");
  EXPECT_EQ(Play(R"([{"do": "play", "player": "endless", "timeout": 2}])"),
            "step 1 (play as \"endless\"): timed out after 2 s: still at it");
  EXPECT_EQ(Play(R"([{"do": "play", "player": "beaten"}, {"do": "tap", "at": [9, 9]}])"), "") << "ends as passed";
  EXPECT_TRUE(log.ContainsPart("\": nothing is left to fight with (step 1)"));
  EXPECT_NE(Play(R"([{"do": "play", "player": "nobody"}])").find("the game offers no player \"nobody\" (it offers "),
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

// A phone standing at its fixed point with its location service running, a ship some metres east
// that can be tapped once the phone's last fix is within reach of it.
class WalkToStepsTest : public WorldStepsTest {
 protected:
  static constexpr double kMetresPerDegreeLatitude = 111195.0;
  static constexpr double kReach = 5.0;

  WalkToStepsTest() {
    device::DeviceProfile phone;
    phone.permissions[device::permission::kFineLocation].granted = true;
    device::Device::Configure(phone);
    start = scenario::Place{phone.location.latitude, phone.location.longitude};
    device::LocationService::Start();
    Frames(2);
    ship = East(30.0);
    scenario::RegisterTarget("ship", [this](const std::string&) {
      TargetPoint point{std::nullopt, "no ship is left", false, std::nullopt, ship};
      if (!ship) point.place.reset();
      return point;
    });
    scenario::RegisterTarget("ship_in_reach", [this](const std::string&) {
      const auto fix = device::LocationService::lastData();
      if (!fix || !ship || MetresBetween(scenario::Place{fix->latitude, fix->longitude}, *ship) > kReach)
        return TargetPoint{std::nullopt, "no ship is in reach", false, std::nullopt, std::nullopt};
      return TargetPoint{glm::vec2(540, 300), {}, false, std::nullopt, std::nullopt};
    });
  }

  scenario::Place East(double metres) const {
    return {start.latitude, start.longitude + metres / (kMetresPerDegreeLatitude * std::cos(glm::radians(start.latitude)))};
  }
  static double MetresBetween(const scenario::Place& a, const scenario::Place& b) {
    const double north = (b.latitude - a.latitude) * kMetresPerDegreeLatitude;
    const double east = (b.longitude - a.longitude) * kMetresPerDegreeLatitude * std::cos(glm::radians(a.latitude));
    return std::hypot(north, east);
  }
  double MetresFrom(const scenario::Place& place) const {
    const auto fix = device::LocationService::lastData();
    return fix ? MetresBetween(scenario::Place{fix->latitude, fix->longitude}, place) : -1.0;
  }

  scenario::Place start;
  std::optional<scenario::Place> ship;
};

TEST_F(WalkToStepsTest, TheWalkGoesStraightToTheTargetAtItsPaceAndStandsStillOnceItCanBeTapped) {
  const double began = engine::Time::unscaledTime();
  EXPECT_EQ(Play(R"([{"do": "walk", "to": "ship", "until": "ship_in_reach", "speed": 5, "timeout": 30}])"), "");
  const double took = engine::Time::unscaledTime() - began;
  EXPECT_LE(MetresFrom(*ship), kReach);
  EXPECT_GT(MetresFrom(*ship), 1.0) << "it stops once the ship is in reach, not on it";
  EXPECT_NEAR(took, (30.0 - kReach) / 5.0 + 2.0, 1.1) << "a fix a second at 5 m/s, then a moment standing still";
  EXPECT_TRUE(log.ContainsPart("[Scenario] Step 1 of 1: walk to \"ship\" at 5 m/s until \"ship_in_reach\" can be tapped"));
  const double stood = MetresFrom(start);
  Frames(200);
  EXPECT_NEAR(MetresFrom(start), stood, 0.01) << "the phone stands still after the walk";
}

TEST_F(WalkToStepsTest, ATargetThatGoesOutOfSightWhileThePhoneStandsIsWalkedToAgain) {
  int looks = 0;
  scenario::RegisterTarget("ship_in_reach", [&](const std::string&) {
    const bool inReach = MetresFrom(*ship) <= kReach;
    // The view eases after the stop: in sight at first, then out of it for a while.
    if (inReach && ++looks > 3 && looks < 150)
      return TargetPoint{std::nullopt, "the ship slid under the menu", false, std::nullopt, std::nullopt};
    if (!inReach) return TargetPoint{std::nullopt, "no ship is in reach", false, std::nullopt, std::nullopt};
    return TargetPoint{glm::vec2(540, 300), {}, false, std::nullopt, std::nullopt};
  });
  EXPECT_EQ(Play(R"([{"do": "walk", "to": "ship", "until": "ship_in_reach", "speed": 5, "timeout": 30}])"), "");
  EXPECT_LT(MetresFrom(*ship), 3.0) << "it walked on towards the ship";
}

TEST_F(WalkToStepsTest, ATargetThatMovesIsWalkedToAnew) {
  int looks = 0;
  const scenario::Place moved = East(-20.0);
  scenario::RegisterTarget("ship", [&](const std::string&) {
    // The ship east flies off after a while; another lands west of the start.
    if (++looks == 60) ship = moved;
    return TargetPoint{std::nullopt, {}, false, std::nullopt, ship};
  });
  EXPECT_EQ(Play(R"([{"do": "walk", "to": "ship", "until": "ship_in_reach", "speed": 5, "timeout": 30}])"), "");
  EXPECT_LE(MetresFrom(moved), kReach);
}

TEST_F(WalkToStepsTest, ATargetThatCanBeTappedAlreadyLeavesTheWalkUnderWayAsItWas) {
  ship = start;
  EXPECT_EQ(Play(R"([{"do": "walk", "track": "Walks/old-town-east.gpx", "speed": 10},
                     {"do": "walk", "to": "ship", "until": "ship_in_reach"},
                     {"do": "pause", "seconds": 3}])"),
            "");
  EXPECT_GT(MetresFrom(start), 20.0) << "the track's walk goes on";
}

TEST_F(WalkToStepsTest, AWalkThatCannotBeDoneSaysWhy) {
  struct Case {
    const char* what;
    const char* steps;
    bool shipGone;
    std::string failurePart;
  };
  const Case cases[] = {
      {"an unknown role to walk to", R"([{"do": "walk", "to": "moon", "until": "ship_in_reach"}])", false,
       "step 1 (walk to \"moon\" at 1.4 m/s until \"ship_in_reach\" can be tapped): no world object has the role \"moon\""},
      {"an unknown role to tap", R"([{"do": "walk", "to": "ship", "until": "moon"}])", false,
       "no world object has the role \"moon\""},
      {"a role with no place", R"([{"do": "walk", "to": "late_spot", "until": "ship_in_reach"}])", false,
       "timed out after 0.5 s: the role \"late_spot\" has no place on the earth"},
      {"a target that is gone", R"([{"do": "walk", "to": "ship", "until": "ship_in_reach"}])", true,
       "timed out after 0.5 s: no ship is left"},
      {"a walk too long for its time", R"([{"do": "walk", "to": "ship", "until": "ship_in_reach", "timeout": 2}])", false,
       "timed out after 2 s: walking to \"ship\": no ship is in reach"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    looks = 10;  // late_spot has its screen point, never a place
    ship = c.shipGone ? std::nullopt : std::optional(East(30.0));
    const std::string failure = Play(c.steps);
    EXPECT_NE(failure.find(c.failurePart), std::string::npos) << failure;
  }
}

TEST_F(WorldStepsTest, AHoldKeepsTheFingerDownForItsSecondsAndIsNoTap) {
  double downAt = -1.0;
  double upAt = -1.0;
  input::Touch::OnFingerDown().Connect([&](const input::Finger&) { downAt = engine::Time::unscaledTime(); });
  input::Touch::OnFingerUp().Connect([&](const input::Finger&) { upAt = engine::Time::unscaledTime(); });
  EXPECT_EQ(Play(R"([{"do": "hold", "at": [300, 400], "seconds": 1.5}])"), "");
  Frames(2);
  ASSERT_GE(downAt, 0.0);
  EXPECT_NEAR(upAt - downAt, 1.5, 0.05);
  EXPECT_TRUE(taps.empty());
  EXPECT_TRUE(log.ContainsPart("[Scenario] Step 1 of 1: hold the screen at (300, 400) for 1.5 s"));
}

TEST_F(WorldStepsTest, ASwipeSlidesTheFingerItsWayAndIsNoTap) {
  struct Case {
    const char* direction;
    glm::vec2 delta;
  };
  const Case cases[] = {{"left", {-300, 0}}, {"right", {300, 0}}, {"up", {0, 300}}, {"down", {0, -300}}};
  std::vector<glm::vec2> swipes;
  input::Touch::OnFingerSwipe().Connect([&](const input::Finger& f) { swipes.push_back(f.SwipeScreenDelta()); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    swipes.clear();
    EXPECT_EQ(Play(std::string(R"([{"do": "swipe", "at": [540, 960], "direction": ")") + c.direction + "\"}]"), "");
    Frames(2);
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0], c.delta);
  }
  EXPECT_TRUE(taps.empty());
  EXPECT_NE(Play(R"([{"do": "swipe", "at": [100, 960], "direction": "left"}])")
                .find("the swipe would end off the screen, at (-200, 960)"),
            std::string::npos);
}

// A drag puts the finger down, holds it if asked, moves it a little every frame to its end and lifts
// it there: a throw's flick as the game hears a held finger move, never a tap.
TEST_F(WorldStepsTest, ADragMovesTheFingerOverSeveralFramesAndLiftsItAtItsEnd) {
  std::vector<glm::vec2> seen;
  double downAt = -1.0, upAt = -1.0;
  glm::vec2 upWhere{0.0f};
  input::Touch::OnFingerDown().Connect([&](const input::Finger&) { downAt = engine::Time::unscaledTime(); });
  input::Touch::OnFingerUp().Connect([&](const input::Finger& f) {
    upAt = engine::Time::unscaledTime();
    upWhere = f.screenPosition;
  });
  input::Touch::OnGesture().Connect([&](const std::vector<input::Finger>& fingers) {
    for (const auto& f : fingers) seen.push_back(f.screenPosition);
  });
  EXPECT_EQ(Play(R"([{"do": "drag", "from": [540, 400], "to": [540, 1000], "seconds": 0.3, "hold": 0.5}])"), "");
  Frames(2);
  ASSERT_GE(downAt, 0.0);
  EXPECT_NEAR(upAt - downAt, 0.8, 0.05) << "held, then moved";
  EXPECT_EQ(upWhere, glm::vec2(540, 1000));
  std::vector<float> heights;
  for (const auto& p : seen)
    if (heights.empty() || heights.back() != p.y) heights.push_back(p.y);
  EXPECT_GE(heights.size(), 5u) << "the finger moved in many small steps";
  EXPECT_TRUE(std::is_sorted(heights.begin(), heights.end()));
  EXPECT_TRUE(taps.empty());
  EXPECT_TRUE(log.ContainsPart("[Scenario] Step 1 of 1: drag from (540, 400) to (540, 1000) in 0.3 s, held 0.5 s first"));
  EXPECT_NE(Play(R"([{"do": "drag", "from": [540, 400], "to": [540, 2000]}])")
                .find("the drag would end off the screen, at (540, 2000)"),
            std::string::npos);
}

// A misspelt role or set-up is refused before the run, naming the step, in a repeat or an answer too.
TEST_F(WorldStepsTest, UnknownRolesAndSetUpsAreNamedBeforeTheRun) {
  scenario::RegisterSetup("kit", [](bool) { return SetupProgress{}; });
  struct Case {
    const char* steps;
    const char* answers;
    std::string said;
  };
  const Case cases[] = {
      {R"([{"do": "tap", "target": "late_spot"}, {"do": "setup", "name": "kit"}])", "[]", ""},
      {R"([{"do": "pause", "seconds": 1}, {"do": "tap", "target": "lat_spot"}])", "[]",
       "step 2: no world object has the role \"lat_spot\" (known: "},
      {R"([{"do": "repeat", "steps": [{"do": "pause", "seconds": 1},
                                      {"do": "walk", "to": "late_spot", "until": "nobody"}]}])",
       "[]", "step 1, step 2: no world object has the role \"nobody\""},
      {R"([{"do": "pause", "seconds": 1}])", R"([{"when": "Canvas/Screen/Go", "steps": [{"do": "setup", "name": "kits"}]}])",
       "answer 1 step 1: the game offers no set-up \"kits\" (it offers "},
      {R"([{"do": "pause", "seconds": 1}, {"do": "play", "player": "keen"}])", "[]",
       "step 2: the game offers no player \"keen\" (it offers "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    const std::string unknown =
        scenario::UnknownNames(Parse(std::string(R"({"steps": )") + c.steps + R"(, "answers": )" + c.answers + "}"));
    if (c.said.empty()) EXPECT_EQ(unknown, "");
    else EXPECT_EQ(unknown.rfind(c.said, 0), 0u) << unknown;
  }
}

TEST_F(WorldStepsTest, ARepeatedTapTapsUntilItsWidgetShowsOrItsTimeIsUp) {
  const auto panel = ui::UiDriver::Find("Canvas/Panel").value();
  bool reveal = true;
  input::Touch::OnFingerTap().Connect([&](const input::Finger&) {
    if (reveal && taps.size() == 3) panel->SetActive(true);
  });
  std::vector<double> times;
  input::Touch::OnFingerTap().Connect([&](const input::Finger&) { times.push_back(engine::Time::unscaledTime()); });
  EXPECT_EQ(Play(R"([{"do": "tap", "at": [100, 200], "repeat_until": "Canvas/Panel", "every": 0.5, "timeout": 5}])"), "");
  ASSERT_EQ(taps.size(), 3u) << "no tap once the panel is up";
  EXPECT_NEAR(times[2] - times[1], 0.5, 0.05);
  EXPECT_TRUE(log.ContainsPart("tap the screen at (100, 200) every 0.5 s until \"Canvas/Panel\" is active"));

  panel->SetActive(false);
  reveal = false;
  const std::string failure =
      Play(R"([{"do": "tap", "at": [100, 200], "repeat_until": "Canvas/Panel/Label", "every": 0.4, "timeout": 1}])");
  EXPECT_NE(failure.find("timed out after 1 s: tapped 3 times; \"Canvas/Panel/Label\" is not shown yet"), std::string::npos)
      << failure;

  // With at_most the taps end there and the next step follows, the widget shown or not.
  taps.clear();
  EXPECT_EQ(Play(R"([{"do": "tap", "at": [100, 200], "repeat_until": "Canvas/Panel/Label", "every": 0.4, "at_most": 1},
                     {"do": "press", "path": "Canvas/Screen/Go"}])"),
            "");
  EXPECT_EQ(taps.size(), 3u);
  EXPECT_EQ(Screen().presses, 1);
  EXPECT_TRUE(log.ContainsPart("until \"Canvas/Panel/Label\" is active, for at most 1 s"));
}

class CameraStepsTest : public WorldStepsTest {
 protected:
  CameraStepsTest() {
    scenario::RegisterTarget("crate", [this](const std::string&) {
      return crate ? TargetPoint{std::nullopt, "the crate is off the screen", false, *crate, std::nullopt}
                   : TargetPoint{std::nullopt, "no crate has landed", false, std::nullopt, std::nullopt};
    });
  }

  static glm::vec3 Forward() { return ar::Simulator::cameraPose().rotation * glm::vec3(0, 0, 1); }

  std::optional<glm::vec3> crate;
};

TEST_F(CameraStepsTest, ASweepMovesTheCameraAlongItsPosesOverItsSecondsAndHoldsTheLast) {
  auto parsed = scenario::ParseScenario(R"({"steps": [{"do": "camera", "seconds": 2, "sweep": [
      {"position": [0, 1.4, 0], "rotation": [0, 0, 0]}, {"position": [0, 1.4, 2], "rotation": [0, 90, 0]},
      {"position": [2, 1.4, 2], "rotation": [0, 180, 0]}]}]})");
  ASSERT_TRUE(parsed.scenario) << parsed.error;
  scenario::Runner runner(*engine, *parsed.scenario);
  engine->RunFor(1.0);
  ASSERT_FALSE(runner.Done());
  EXPECT_NEAR(ar::Simulator::cameraPose().position.z, 2.0f, 0.05f) << "halfway: at the middle pose";
  EXPECT_NEAR(Forward().x, 1.0f, 0.05f);
  engine->RunFor(1.5);
  ASSERT_TRUE(runner.Done());
  EXPECT_FALSE(runner.Failed()) << runner.Failure();
  EXPECT_NEAR(glm::distance(ar::Simulator::cameraPose().position, glm::vec3(2, 1.4f, 2)), 0.0f, 1e-4f);
  EXPECT_NEAR(Forward().z, -1.0f, 1e-3f);
  EXPECT_TRUE(log.ContainsPart("[Scenario] Step 1 of 1: sweep the camera over 3 poses in 2 s"));
}

TEST_F(CameraStepsTest, PointingAtARoleTurnsTheCameraTowardsItAndStepsToTheDistanceOnTheLevel) {
  ar::Simulator::SetCameraPose({{0.0f, 1.4f, 0.0f}, glm::quat(1, 0, 0, 0)});
  EXPECT_NE(Play(R"([{"do": "camera", "target": "crate", "timeout": 0.2}])").find("timed out after 0.2 s: no crate has landed"),
            std::string::npos);
  crate = glm::vec3(3.0f, 0.0f, 4.0f);
  EXPECT_EQ(Play(R"([{"do": "camera", "target": "crate"}])"), "");
  EXPECT_NEAR(glm::distance(ar::Simulator::cameraPose().position, glm::vec3(0, 1.4f, 0)), 0.0f, 1e-4f) << "it only turns";
  EXPECT_NEAR(glm::distance(Forward(), glm::normalize(glm::vec3(3.0f, -1.4f, 4.0f))), 0.0f, 1e-4f);
  EXPECT_EQ(Play(R"([{"do": "camera", "target": "crate", "distance": 2.5}])"), "");
  EXPECT_NEAR(glm::distance(ar::Simulator::cameraPose().position, glm::vec3(1.5f, 1.4f, 2.0f)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(Forward(), glm::normalize(glm::vec3(1.5f, -1.4f, 2.0f))), 0.0f, 1e-4f);
  EXPECT_TRUE(log.ContainsPart("point the camera at \"crate\" from 2.5 m"));
  EXPECT_NE(Play(R"([{"do": "camera", "target": "moon"}])").find("no world object has the role \"moon\""), std::string::npos);
}

TEST_F(CameraStepsTest, AStepAsideMovesTheCameraLevelToItsOwnRightLookingTheSameWay) {
  const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)) *  // facing +x
                           glm::angleAxis(glm::radians(-20.0f), glm::vec3(1, 0, 0));   // and looking down
  ar::Simulator::SetCameraPose({{1.0f, 1.4f, 2.0f}, turned});
  EXPECT_EQ(Play(R"([{"do": "camera", "step_aside": 1.5, "seconds": 0.5}])"), "");
  const ar::Pose pose = ar::Simulator::cameraPose();
  EXPECT_NEAR(glm::distance(pose.position, glm::vec3(1.0f, 1.4f, 0.5f)), 0.0f, 1e-4f) << "its right is -z, on the level";
  EXPECT_NEAR(glm::abs(glm::dot(pose.rotation, turned)), 1.0f, 1e-5f) << "the view is kept";
  EXPECT_TRUE(log.ContainsPart("step the camera 1.5 m to its right in 0.5 s"));
  EXPECT_EQ(Play(R"([{"do": "camera", "step_aside": -1.5, "seconds": 0}])"), "");
  EXPECT_NEAR(glm::distance(ar::Simulator::cameraPose().position, glm::vec3(1.0f, 1.4f, 2.0f)), 0.0f, 1e-4f);
}

TEST_F(CameraStepsTest, AFollowingCameraKeepsLookingAtAMovingTargetUntilTheNextCameraStep) {
  ar::Simulator::SetCameraPose({{0.0f, 1.4f, 0.0f}, glm::quat(1, 0, 0, 0)});
  crate = glm::vec3(0.0f, 1.4f, 3.0f);
  auto parsed = scenario::ParseScenario(R"({"steps": [
      {"do": "camera", "target": "crate", "distance": 2, "follow": true},
      {"do": "pause", "seconds": 1},
      {"do": "camera", "sweep": [{"position": [0, 1.4, 0]}], "seconds": 0},
      {"do": "pause", "seconds": 1}]})");
  ASSERT_TRUE(parsed.scenario) << parsed.error;
  scenario::Runner runner(*engine, *parsed.scenario);
  Frames(3);
  EXPECT_NEAR(glm::distance(ar::Simulator::cameraPose().position, glm::vec3(0, 1.4f, 1.0f)), 0.0f, 1e-4f);
  crate = glm::vec3(3.0f, 1.4f, 1.0f);
  Frames(2);
  EXPECT_NEAR(glm::distance(ar::Simulator::cameraPose().position, glm::vec3(1.0f, 1.4f, 1.0f)), 0.0f, 1e-4f)
      << "it keeps its distance from the crate that moved";
  EXPECT_NEAR(Forward().x, 1.0f, 1e-4f);
  engine->RunUntil([&] { return runner.Done(); }, 5.0);
  EXPECT_FALSE(runner.Failed()) << runner.Failure();
  crate = glm::vec3(-3.0f, 1.4f, 0.0f);
  EXPECT_NEAR(glm::distance(ar::Simulator::cameraPose().position, glm::vec3(0, 1.4f, 0)), 0.0f, 1e-4f)
      << "the sweep ended the following";
  EXPECT_TRUE(log.ContainsPart("point the camera at \"crate\" from 2 m, following it"));
}

}  // namespace

// A room looked around by the phone's gyroscope: the main camera turns with the attitude, as a
// scene reads it, a share of the way each frame (as a smoothing game does).
class GyroView : public engine::Component {
 public:
  void Update() override {
    const glm::quat view = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)) * device::Sensors::gyroAttitude() *
                           glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1));
    transform().SetRotation(glm::slerp(transform().rotation(), view, 0.3f));
  }
};

class PhoneStepsTest : public CameraStepsTest {
 protected:
  PhoneStepsTest() {
    auto eye = engine::GameObject::Create("Eye");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0.0f, 1.4f, 0.0f});
    eye->AddComponent<engine::Camera>();
    eye->AddComponent<GyroView>();
    camera = eye;
    device::Sensors::SetGyroEnabled(true);
  }
  glm::vec3 Looking() const { return camera->transform().forward(); }

  engine::Ref<engine::GameObject> camera;
};

TEST_F(PhoneStepsTest, TurningThePhoneWaitsUntilTheViewLooksAtTheRoleAndMayFollowIt) {
  crate = glm::vec3(3.0f, 0.0f, 4.0f);
  auto parsed = scenario::ParseScenario(R"({"steps": [
      {"do": "turn_phone", "target": "crate", "follow": true},
      {"do": "pause", "seconds": 1},
      {"do": "turn_phone", "target": "crate"},
      {"do": "pause", "seconds": 1}]})");
  ASSERT_TRUE(parsed.scenario) << parsed.error;
  scenario::Runner runner(*engine, *parsed.scenario);
  Frames(2);
  EXPECT_TRUE(log.ContainsPart("[Scenario] Step 1 of 4: turn the phone to \"crate\", following it"));
  EXPECT_FALSE(log.ContainsPart("Step 2 of 4")) << "the view comes round over a few frames";
  ASSERT_TRUE(engine->RunUntil([&] { return log.ContainsPart("Step 2 of 4"); }, 1.0));
  const auto towards = [&] { return glm::normalize(*crate - glm::vec3(0.0f, 1.4f, 0.0f)); };
  EXPECT_GT(glm::dot(Looking(), towards()), std::cos(glm::radians(1.0f)));
  crate = glm::vec3(-4.0f, 1.4f, 0.0f);
  Frames(20);
  EXPECT_GT(glm::dot(Looking(), towards()), std::cos(glm::radians(1.0f))) << "it follows the crate that moved";

  ASSERT_TRUE(engine->RunUntil([&] { return log.ContainsPart("Step 4 of 4"); }, 2.0));
  crate = glm::vec3(0.0f, 1.4f, 5.0f);
  Frames(20);
  EXPECT_NEAR(Looking().x, -1.0f, 1e-3f) << "a turn without following ended the following";
  engine->RunUntil([&] { return runner.Done(); }, 2.0);
  EXPECT_FALSE(runner.Failed()) << runner.Failure();
}

TEST_F(PhoneStepsTest, ATurnThatCannotBeDoneSaysWhy) {
  crate = glm::vec3(3.0f, 0.0f, 4.0f);
  camera->SetActive(false);
  EXPECT_NE(Play(R"([{"do": "turn_phone", "target": "crate"}])").find("timed out after 0.5 s: there is no main camera"),
            std::string::npos);
  camera->SetActive(true);
  device::Sensors::SetGyroEnabled(false);
  EXPECT_NE(Play(R"([{"do": "turn_phone", "target": "crate"}])").find("the phone's gyroscope is off"), std::string::npos);
  camera->GetComponent<GyroView>()->SetEnabled(false);
  device::Sensors::SetGyroEnabled(true);
  EXPECT_NE(Play(R"([{"do": "turn_phone", "target": "crate"}])").find("degrees away from \"crate\""), std::string::npos)
      << "nothing turns the view by the gyroscope";
  crate.reset();
  EXPECT_NE(Play(R"([{"do": "turn_phone", "target": "crate"}])").find("no crate has landed"), std::string::npos);
  device::DeviceProfile phone;
  phone.sensors.gyroscope = false;
  device::Device::Configure(phone);
  EXPECT_EQ(Play(R"([{"do": "turn_phone", "target": "crate"}])"),
            "step 1 (turn the phone to \"crate\"): the phone has no gyroscope to turn by");
}

TEST_F(PhoneStepsTest, ATiltLeansThePhoneForItsSecondsThenHoldsItUpright) {
  using Lean = device::Sensors::Lean;
  const struct {
    const char* direction;
    Lean lean;
    glm::vec3 gravity;  // where gravity leans, in the phone's frame
  } cases[] = {{"forward", Lean::Forward, {0, 0, -1}}, {"back", Lean::Back, {0, 0, 1}},
               {"left", Lean::Left, {-1, 0, 0}}, {"right", Lean::Right, {1, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    auto parsed = scenario::ParseScenario(std::string(R"({"steps": [{"do": "tilt_phone", "seconds": 0.4, "direction": ")") +
                                          c.direction + R"("}]})");
    ASSERT_TRUE(parsed.scenario) << parsed.error;
    scenario::Runner runner(*engine, *parsed.scenario);
    engine->RunFor(0.2);
    const glm::vec3 leaning = device::Sensors::acceleration();
    EXPECT_EQ(leaning, device::Sensors::AccelerationLeaning(c.lean));
    EXPECT_GT(glm::dot(leaning, c.gravity), 0.8f);
    EXPECT_NEAR(glm::length(leaning), 1.0f, 1e-5f);
    EXPECT_FALSE(runner.Done());
    engine->RunFor(0.3);
    EXPECT_TRUE(runner.Done() && !runner.Failed()) << runner.Failure();
    EXPECT_EQ(device::Sensors::acceleration(), glm::vec3(0, -1, 0)) << "upright again";
    device::Sensors::SetAcceleration({0, 0, -1});
  }
  EXPECT_EQ(Play(R"([{"do": "tilt_phone", "direction": "upright"}])"), "");
  EXPECT_EQ(device::Sensors::acceleration(), glm::vec3(0, -1, 0));
  EXPECT_TRUE(log.ContainsPart("hold the phone upright"));
  EXPECT_TRUE(log.ContainsPart("tilt the phone right for 0.4 s"));
}
