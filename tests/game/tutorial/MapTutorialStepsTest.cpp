// The map's tutorials as shipped: their texts, a starter pack that answers late, and the steps that
// find nothing to work on or wait in vain, which leave their tutorial unrecorded, naming the step.
#include "Scripts/Tutorial/Templates/MapTutorialTemplates.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "game/tutorial/TutorialFixture.h"

namespace {

using game::TutorialID;

// Plays the tutorials as the game ships them, where the base fixture's Play builds an overlay from
// a test's own steps.
class MapTutorialStepsTest : public TutorialTest {
 protected:
  // Moves the shipped entry with this identifier into the manager's list, starts it and runs one
  // frame, in which its first step starts. Unlike Play it does not subscribe to the overlay's own
  // end event, so overlayEndsHeard stays empty. A step that gives up in that frame leaves the
  // returned reference false.
  engine::Ref<game::TutorialPlayer> PlayShipped(TutorialID id) {
    for (auto& shipped : game::MapTutorialTemplates::ShippedMapTutorials())
      if (shipped.Id == id) tutorials->TutorialList.push_back(std::move(shipped));
    tutorials->InstantiateTutorial(id, false);
    // Taken before the frame runs: a step that fails at once removes its overlay, and the manager
    // would then have no current tutorial to hand out.
    auto player = tutorials->CurrentTutorial();
    Frames(1);
    return player;
  }
};

// Counts the texts without playing a step. An index past the end shows an empty text and logs an
// error, so the counts have to change together with the steps whenever one gains or loses an
// advance.
TEST_F(MapTutorialStepsTest, TheShippedTextsHoldALineForEveryTextTheStepsShow) {
  struct Expected {
    TutorialID id;
    std::size_t main;
    std::size_t optional;
  };
  // The starter pack's one step; the ship and the first equip's four advances; the hub's twelve.
  for (const auto& [id, main, optional] : {Expected{TutorialID::StarterPack, 1, 0},
                                           Expected{TutorialID::FirstEquipScreen, 5, 1}, Expected{TutorialID::Hub, 13, 0}}) {
    SCOPED_TRACE(game::EnumName(id));
    const auto shipped = game::MapTutorialTemplates::ShippedMapTutorials();
    const auto it = std::find_if(shipped.begin(), shipped.end(), [id = id](const auto& t) { return t.Id == id; });
    ASSERT_NE(it, shipped.end());
    auto player = engine::Instantiate(it->Template)->GetComponent<game::TutorialPlayer>();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->TutorialID, id);
    EXPECT_EQ(player->MainTexts.Strings.size(), main);
    EXPECT_EQ(player->OptionalTexts.Strings.size(), optional);
    for (const auto& text : player->MainTexts.Strings) EXPECT_FALSE(text.empty());
    // Destroyed before a frame runs, so its steps do not start and the next case begins without
    // it.
    engine::DestroyImmediate(player->gameObject());
  }
}

TEST_F(MapTutorialStepsTest, ATapWhileTheStarterPackIsAskedForDoesNothingAndTheFirstTapAfterEndsIt) {
  // Set before the tutorial starts, because the step asks for the pack in its first frame. The
  // delay leaves room for a whole tap before the answer.
  Client().Faults().DelayNext("GrantSpecialReward", 3.0);
  auto player = PlayShipped(TutorialID::StarterPack);
  ASSERT_TRUE(player);
  EXPECT_TRUE(log.Contains("[TUTORIALS] Starter pack tut, obtaining special reward!!!"));
  Tap();
  EXPECT_TRUE(player) << "no pack yet";
  ASSERT_TRUE(Until([&] { return log.Contains("[TUTORIALS] Starter pack tut, succesfully obtained starter pack!!!"); }));
  EXPECT_TRUE(player->NarratorFrame->gameObject().activeSelf());
  // The tap made during the wait must not have been kept for later, so it takes this new one to
  // end the tutorial.
  Tap();
  EXPECT_FALSE(player);
  EXPECT_EQ(Recorded(), std::vector<TutorialID>{TutorialID::StarterPack});
}

struct LeftCase {
  std::string name;
  TutorialID id;
  std::function<void()> meanwhile;  // what the game does while the step waits
  double waited;                    // game seconds until the tutorial is left
  std::vector<std::string> logged;
};

void PrintTo(const LeftCase& c, std::ostream* os) { *os << c.name; }
class MapStepLeft : public MapTutorialStepsTest, public ::testing::WithParamInterface<LeftCase> {};

// The two runs straddle the limit. For 120 s the overlay must still be there after 119 s and be
// gone after 120.1 s. A case with 1 means leaving at once: the first run is then 0 s and the check
// for waiting is skipped.
TEST_P(MapStepLeft, WithNothingToWorkOnOrInVainLeavesItsTutorialUnrecorded) {
  const auto& c = GetParam();
  auto player = PlayShipped(c.id);
  if (c.meanwhile) c.meanwhile();
  engine->RunFor(c.waited - 1);
  if (c.waited > 1) EXPECT_TRUE(player) << "still waiting";
  engine->RunFor(1.1);
  EXPECT_FALSE(player);
  for (const auto& line : c.logged) EXPECT_TRUE(log.Contains(line)) << line;
  // Gives a late record, announcement or backend call time to show up before the checks that there
  // was none.
  Frames(100);
  EXPECT_TRUE(Recorded().empty());
  EXPECT_TRUE(managerEnds.empty());
  EXPECT_TRUE(Received("OnTutorialFinished").empty());
}

// The two hub cases are its two waits in turn. Without an answer the step gives up after 120 s;
// raising the rewards event answers that wait, and the step then waits 30 s for the reward screen.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapStepLeft,
    ::testing::Values(
        LeftCase{"TheShipStepWithoutASpawner", TutorialID::FirstEquipScreen, nullptr, 1,
                 {"[Spaceship] Cannot find T, please investigate!",
                  "[TutorialPlayer] Leaving the FirstEquipScreen tutorial unrecorded at step 1 (Spaceship): a scene "
                  "object it works on is missing"}},
        LeftCase{"TheHubStepWithoutTheVisitsAnswer", TutorialID::Hub, nullptr, 120,
                 {"[TutorialPlayer] Leaving the Hub tutorial unrecorded at step 1 (Hub): waited 120 s for the hub "
                  "visit's answer in vain"}},
        LeftCase{"TheHubStepWithoutAVisitRewardScreen", TutorialID::Hub, [] { game::GameplayEvents::OnHubRewardsObtainedInvoke(); },
                 30,
                 {"[TutorialPlayer] Leaving the Hub tutorial unrecorded at step 1 (Hub): waited 30 s for the hub visit's "
                  "reward screen in vain"}}),
    [](const auto& info) { return info.param.name; });

// Starts the tutorial by hand instead of through PlayShipped, since the step list has to be
// changed after the overlay is made but before the frame that starts its first step.
TEST_F(MapTutorialStepsTest, TheFirstEquipWithoutThePreFightPopUpLeavesItsTutorialUnrecorded) {
  for (auto& shipped : game::MapTutorialTemplates::ShippedMapTutorials())
    if (shipped.Id == TutorialID::FirstEquipScreen) tutorials->TutorialList.push_back(std::move(shipped));
  tutorials->InstantiateTutorial(TutorialID::FirstEquipScreen, false);
  auto player = tutorials->CurrentTutorial();
  ASSERT_TRUE(player);
  // With the ship step gone the first equip moves up, which is why the log below names it as step
  // 1.
  player->TutorialSteps.erase(player->TutorialSteps.begin());  // straight to the first equip
  Frames(1);
  EXPECT_TRUE(log.Contains("[TutorialFirstEquipAction] Cannot find alienEquipPopup, please investigate!"));
  EXPECT_TRUE(log.Contains("[TutorialPlayer] Leaving the FirstEquipScreen tutorial unrecorded at step 1 (FirstEquip): "
                           "the pre-fight pop-up is not open"));
  EXPECT_FALSE(player);
  EXPECT_TRUE(Recorded().empty());
}

}  // namespace
