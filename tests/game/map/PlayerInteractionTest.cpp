// Map taps and range: the first collider under the tap decides by its tag; hubs and spaceships in
// the range sphere are listed, pruned and reported with each tap; invasion areas and the first
// arrival are announced by the avatar's controller.
#include <string>
#include <vector>

#include "MapInteractionFixture.h"
#include "input/Devices.h"

namespace {

using maptest::MapInteractionTest;

// Taps the map from the camera above and writes down, as short texts, which signal the interaction
// component raises. The first collider under the tap picks the kind of signal, and the avatar's
// range sphere decides whether it says in range. Objects need a few frames to enter that sphere,
// and a ship needs its landing time, before a tap on them means anything. The last tests listen to
// the controller instead, for invasion areas and the first arrival.
class PlayerInteractionTest : public MapInteractionTest {
 protected:
  PlayerInteractionTest() {
    interaction->UIHubTrigger.Connect([this](bool inRange, engine::Ref<game::Hub> hub) {
      heard.push_back(std::string("hub ") + hub->gameObject().name() + (inRange ? " in range" : " out of range"));
    });
    interaction->UISpaceshipPageTrigger.Connect([this](bool inRange, engine::Ref<game::Spaceship>) {
      heard.push_back(std::string("ship") + (inRange ? " in range" : " out of range"));
    });
    interaction->OnGroundClicked.Connect([this](glm::vec3 p) { heard.push_back("ground"); ground = p; });
  }
  // Hands over the texts and leaves the list empty, so each case in a loop compares only its own
  // tap.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }
  std::vector<std::string> heard;
  glm::vec3 ground{0.0f};
};

TEST_F(PlayerInteractionTest, TheTagOfTheFirstHitDecides) {
  MakeHub("Near", 5, 0);
  MakeHub("Far", 60, 0);
  auto ship = MakeShip(0, 8);
  Seconds(4.5);  // the ship has landed and is clickable
  // The signpost has no tag but sits on the layer that taps look at. Its top is at height 6 and
  // the hub's tap box below ends at height 2, so from above the signpost is hit first and the hub
  // gets nothing.
  auto wall = engine::GameObject::Create("Signpost");
  wall->SetLayer(game::MapLayers::INTERACTABLE);
  wall->transform().SetPosition({-30, 5, 0});
  wall->AddComponent<physics::BoxCollider>()->SetSize({2, 2, 2});
  MakeHub("Hidden", -30, 0);
  Step();
  struct Case {
    const char* name;
    glm::vec3 at;
    std::vector<std::string> heard;
  };
  for (const Case& c : {Case{"a hub in range", {5, 1, 0}, {"hub Near in range"}},
                        Case{"a hub out of range", {60, 1, 0}, {"hub Far out of range"}},
                        Case{"a spaceship in range", {0, 0, 8}, {"ship in range"}},
                        Case{"the ground", {-20, 0, 20}, {"ground"}},
                        Case{"an untagged collider over a hub", {-30, 6, 0}, {}}}) {
    SCOPED_TRACE(c.name);
    TapAt(c.at);
    EXPECT_EQ(Take(), c.heard);
  }
  // The tap went from the world to the screen and back to the ground, so the point may be off by a
  // little, here up to 5 cm.
  EXPECT_NEAR(ground.x, -20.0f, 0.05f);
  EXPECT_NEAR(ground.z, 20.0f, 0.05f);
  EXPECT_FALSE(ship->HasLifeTimeCoroutine()) << "a tapped ship stays idle";
  EXPECT_EQ(ship->LifeStage, game::Spaceship::SpaceshipLifeStage::Idle);
}

TEST_F(PlayerInteractionTest, AShipThatIsLandingOrLeavingIgnoresTheTap) {
  auto ship = MakeShip(0, 8);
  // One second is still within the landing; the other tests wait 4.5 s for a ship that can be
  // clicked.
  Seconds(1.0);
  TapAt({0, 0, 8});
  // Not even a ground click is heard: the ship takes the tap and the ground beneath it is not
  // tried.
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(ship->HasLifeTimeCoroutine()) << "its life goes on";
}

TEST_F(PlayerInteractionTest, DuringTheFirstTutorialsHubTapsAreIgnoredButShipTapsWork) {
  PendFirstTutorials();
  MakeHub("Near", 5, 0);
  MakeShip(0, 8);
  Seconds(4.5);
  // The two taps are checked together, so the ignored hub tap must leave no text at all, neither
  // for the hub nor for the ground.
  TapAt({5, 1, 0});
  TapAt({0, 0, 8});
  EXPECT_EQ(Take(), (std::vector<std::string>{"ship in range"}));
}

TEST_F(PlayerInteractionTest, FirstTutorialsThatCannotBeMadeHoldNoHubTapBack) {
  // Tutorials are switched on, but no templates are added to the list as PendFirstTutorials does,
  // so there is nothing that could play.
  game::TutorialManager::Instance()->SetTutorialsEnabled(true);
  MakeHub("Near", 5, 0);
  Seconds(0.5);
  TapAt({5, 1, 0});
  EXPECT_EQ(Take(), (std::vector<std::string>{"hub Near in range"}));
}

TEST_F(PlayerInteractionTest, TheRangeListsFollowTheSphereAndPruneDestroyedHubs) {
  auto hub = MakeHub("Near", 5, 0);
  auto ship = MakeShip(0, 8);
  Step(2);
  ASSERT_EQ(rangeChecker->NearbyHubs.size(), 1u);
  EXPECT_TRUE(hub->IsInRange());
  ASSERT_EQ(rangeChecker->NearbySpaceships.size(), 1u);
  EXPECT_TRUE(ship->IsHighlighted());
  MoveAvatarTo(200, 0);
  Step(2);
  EXPECT_TRUE(rangeChecker->NearbyHubs.empty());
  EXPECT_FALSE(hub->IsInRange());
  EXPECT_TRUE(rangeChecker->NearbySpaceships.empty());
  EXPECT_FALSE(ship->IsHighlighted());

  MoveAvatarTo(0, 0);
  Step(2);
  ship->ReturnToPool();
  // No frame has run since the return, so the ship leaves through its own return to the pool and
  // not through the end of a contact.
  EXPECT_TRUE(rangeChecker->NearbySpaceships.empty()) << "a ship back in its pool leaves the list at once";
  // Leaving and entering are called by hand with the hub's tap box, which must leave the hub
  // listed once. The empty reference added next makes two entries, and pruning brings them back to
  // one.
  rangeChecker->OnTriggerExit(*hub->gameObject().Find("InteractBox")->GetComponent<physics::BoxCollider>());
  rangeChecker->OnTriggerEnter(*hub->gameObject().Find("InteractBox")->GetComponent<physics::BoxCollider>());
  rangeChecker->NearbyHubs.push_back(engine::Ref<game::Hub>{});  // as a hub destroyed with its tile reads
  Seconds(1.1);
  EXPECT_EQ(rangeChecker->NearbyHubs.size(), 1u) << "the one-second pruning drops the gone hub";
}

TEST_F(PlayerInteractionTest, InvasionAreasAreAnnouncedAlsoWhenTheHubGoes) {
  std::vector<std::string> news;
  // The hub is named only on entering; a report of leaving can carry an empty reference, so it is
  // tested before use.
  controller->OnInvasionAreaInteraction.Connect([&](bool inside, engine::Ref<game::Hub> hub) {
    news.push_back(inside ? "in " + hub->gameObject().name() : std::string(hub ? "out of a hub" : "out"));
  });
  auto hub = MakeHub("Invaded", 50, 0, 10.0f);
  // The area reaches 10 m around x = 50, so x = 45 is inside and the origin is outside.
  MoveAvatarTo(45, 0);
  Step(2);
  MoveAvatarTo(0, 0);
  Step(2);
  MoveAvatarTo(45, 0);
  Step(2);
  // The avatar stays at x = 45, so the last report of leaving can only come from the hub being
  // destroyed.
  engine::Destroy(hub->gameObject());
  Step(3);
  EXPECT_EQ(news, (std::vector<std::string>{"in Invaded", "out", "in Invaded", "out"}));
}

TEST_F(PlayerInteractionTest, TheFirstArrivalIsAnnouncedOncePerEnable) {
  int arrivals = 0;
  controller->OnFirstDestinationArrival.Connect([&] { ++arrivals; });
  // The walking news is raised directly, without a fix or a real move, because the controller
  // reacts to the news alone.
  moveAvatar->OnAnimationStateChanged.Invoke(game::AvatarAnimationState::Walk);
  moveAvatar->OnAnimationStateChanged.Invoke(game::AvatarAnimationState::Idle);
  moveAvatar->OnAnimationStateChanged.Invoke(game::AvatarAnimationState::Idle);
  EXPECT_EQ(arrivals, 1);
  controller->SetEnabled(false);
  controller->SetEnabled(true);
  // Enabling again rearms the announcement, and an Idle with no Walk before it is enough to count
  // as an arrival.
  moveAvatar->OnAnimationStateChanged.Invoke(game::AvatarAnimationState::Idle);
  EXPECT_EQ(arrivals, 2);
}

}  // namespace
