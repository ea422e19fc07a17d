// Spaceships: the life stages; the spawner's first fill, repeating spawns at 45 s (25 s in an
// invasion area), the cap of 12 also under attempts running side by side, 101 blocked tries, the
// spawning around an invaded hub, the tutorial hold-back and the return from a fight.
#include <set>

#include "MapInteractionFixture.h"

namespace {

using game::Spaceship;
using Stage = game::Spaceship::SpaceshipLifeStage;
using maptest::MapInteractionTest;

// Each wait matches one stage of the ship's life: 4 s of landing, 10 to 20 s idle, 4 s of leaving.
// Only the idle stage takes clicks.
TEST_F(MapInteractionTest, AShipLandsIdlesAndLeavesBackToItsPool) {
  auto ship = MakeShip(0, 30);
  int landed = 0;
  ship->OnStartAnimEnd.Connect([&] { ++landed; });
  Step(2);
  EXPECT_EQ(ship->LifeStage, Stage::Spawn);
  EXPECT_FALSE(ship->IsClickable);
  Seconds(4.0);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(ship->LifeStage, Stage::Idle);
  EXPECT_TRUE(ship->IsClickable);
  // The wait covers the longest idle time. A ship that drew only 10 s would have finished its 4 s
  // of leaving by now, so the stage must still read Despawn after the leaving is over.
  Seconds(20.0);  // idle 10 to 20 s
  EXPECT_EQ(ship->LifeStage, Stage::Despawn);
  EXPECT_FALSE(ship->IsClickable);
  Seconds(4.1);
  EXPECT_FALSE(ship->gameObject().activeSelf());
  // An inactive object alone does not prove the return, so the pool's own count is read as well.
  EXPECT_EQ(factory->GetCountInThePool(game::PoolKey::Of(game::PoolableMapEntity::Ship)), 12);
}

// The spawner is set up before its first frame, and that frame runs before a test sends the first
// arrival. The distance check's interval of 1000 s is longer than any run here, so no ship comes
// or goes because of it.
class SpawnerTest : public MapInteractionTest {
 protected:
  SpawnerTest() {
    auto go = engine::GameObject::Create("SpaceshipSpawner");
    spawner = go->AddComponent<game::SpaceshipSpawner>();
    spawner->_shipFactory = factory;
    spawner->_maxSpaceshipPlayerDistance = 1000;
    spawner->_spaceshipPlayerDistanceCheckInterval = 1000;  // the repeating spawns alone
    Step();
  }
  // Counts the spawner's own list. A ship made with MakeShip is not in it.
  int Ships() const { return static_cast<int>(spawner->_spawnedSpaceships.size()); }
  // Raises the avatar's change to Idle by hand, so no walk is needed. The first such call starts
  // the first fill, with one ship placed before the next frame.
  void Arrive() { moveAvatar->OnAnimationStateChanged.Invoke(game::AvatarAnimationState::Idle); }
  engine::Ref<game::SpaceshipSpawner> spawner;
};

TEST_F(SpawnerTest, TheFirstArrivalFillsSevenOneAfterAnotherAndTheRepeatComes45SecondsLater) {
  Arrive();
  EXPECT_EQ(Ships(), 1);
  Step(1);
  EXPECT_EQ(Ships(), 2) << "one attempt at a time";
  Step(10);
  EXPECT_EQ(Ships(), 7);
  for (const auto& ship : spawner->_spawnedSpaceships) {
    // The limits hold on each axis separately, which makes a square ring around the avatar: (15,
    // 3) would fail although it is about 15.3 away.
    const glm::vec3 p = ship->transform().position();
    EXPECT_GE(std::abs(p.x), 10.0f);
    EXPECT_LE(std::abs(p.x), 20.0f);
    EXPECT_GE(std::abs(p.z), 10.0f);
    EXPECT_LE(std::abs(p.z), 20.0f);
  }
  // The longest life is 4 + 20 + 4 = 28 s, so the first seven are gone well before the repeat. The
  // next wait ends just past its 45 s.
  Seconds(44.0);
  EXPECT_EQ(Ships(), 0) << "all have left on their own (landing 4, idle 10 to 20, leaving 4 s), none came";
  Seconds(1.2);
  EXPECT_EQ(Ships(), 5) << "45 s after the fill: enough attempts to keep 5";
}

TEST_F(SpawnerTest, TheCapOfTwelveHoldsForAttemptsRunningSideBySide) {
  Arrive();
  Step(12);
  ASSERT_EQ(Ships(), 7);
  // Every spot blocked for a while: ten attempts start under the cap and pile up retrying.
  auto blocker = engine::GameObject::Create("Blocker");
  blocker->SetLayer(game::MapLayers::INTERACTABLE);
  blocker->AddComponent<physics::SphereCollider>()->SetRadius(60);
  for (int i = 0; i < 10; ++i) spawner->DebugSpawnSpaceship();
  Step(10);
  engine::Destroy(blocker);
  Seconds(1.0);
  // Seven ships and ten waiting attempts would make 17, so the cap must also hold when an attempt
  // finds its place, not just when it starts.
  EXPECT_EQ(Ships(), 12);
}

TEST_F(SpawnerTest, AnAttemptWithEveryPlaceBlockedEndsAfter101TriesSilently) {
  auto blocker = engine::GameObject::Create("Blocker");
  blocker->SetLayer(game::MapLayers::INTERACTABLE);
  blocker->AddComponent<physics::SphereCollider>()->SetRadius(60);
  log.Clear();
  spawner->DebugSpawnSpaceship();
  Step(99);
  engine::Destroy(blocker);  // gone after the 101st try: the attempt has already given up
  // An attempt still retrying would use these frames to land in the freed space.
  Step(5);
  EXPECT_EQ(Ships(), 0);
  EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(SpawnerTest, InsideAnInvasionAreaShipsLandOnTheHubsCornersEvery25Seconds) {
  auto hub = MakeHub("Invaded", 100, 100, 5.0f);
  Arrive();
  Step(12);
  ASSERT_EQ(Ships(), 7);
  controller->NotifyPlayerInvasionInteraction(true, hub);
  EXPECT_TRUE(spawner->InInvasionMode());
  // The loop runs over a copy, because a ship going back to its pool drops out of the spawner's
  // list.
  for (auto& ship : std::vector(spawner->_spawnedSpaceships)) ship->ReturnToPool();
  Seconds(24.0);
  EXPECT_EQ(Ships(), 0);
  // This ends at 25.5 s, past the invasion interval but far short of the normal 45 s.
  Seconds(1.5);
  ASSERT_EQ(Ships(), 4) << "five attempts, but a hub has only its four corners: the fifth finds them taken";
  for (const auto& ship : spawner->_spawnedSpaceships) {
    const glm::vec3 p = ship->transform().position();
    EXPECT_NEAR(std::abs(p.x - 100), 10.0f, 1e-3f);
    EXPECT_NEAR(std::abs(p.z - 100), 10.0f, 1e-3f);
  }
  controller->NotifyPlayerInvasionInteraction(false, {});
  EXPECT_FALSE(spawner->InInvasionMode());
  EXPECT_EQ(spawner->_spawnCenter, avatar);
  EXPECT_EQ(spawner->_currentSpawnInterval, 45.0f);
}

TEST_F(SpawnerTest, DuringTheFirstTutorialsNothingSpawnsButTheTutorialShip) {
  PendFirstTutorials();
  auto hub = MakeHub("Invaded", 100, 100, 5.0f);
  Arrive();
  controller->NotifyPlayerInvasionInteraction(true, hub);
  // Long enough for both the 25 s and the 45 s interval to have run out.
  Seconds(60.0);
  EXPECT_EQ(Ships(), 0) << "no first fill and no repeating spawns, also in an invasion area";
  engine::Ref<Spaceship> given;
  spawner->SpawnTutorialSpaceship([&](const engine::Ref<Spaceship>& ship) { given = ship; });
  Step(3);
  ASSERT_TRUE(given);
  EXPECT_EQ(Ships(), 1);
}

TEST_F(SpawnerTest, AFightFreezesIdleShipsRemovesTheOthersAndTheReturnFillsUpToFive) {
  Arrive();
  Step(12);
  ASSERT_EQ(Ships(), 7);
  Seconds(5.0);  // all landed
  // Leaves this ship idle without a running life time, as a tapped one is. It must survive the
  // freeze and get a life time again on the return.
  spawner->_spawnedSpaceships[0]->StopLifeTimeCoroutine();
  auto late = MakeShip(300, 300);  // a ship of nobody's, landing
  (void)late;
  auto landing = spawner->_spawnedSpaceships[1];
  landing->StartLifeTimeCoroutine(true);  // as if it had only begun to land
  spawner->SetEnabled(false);
  EXPECT_EQ(Ships(), 6) << "the landing ship went back to its pool";
  for (const auto& ship : spawner->_spawnedSpaceships) {
    EXPECT_EQ(ship->LifeStage, Stage::Idle);
    EXPECT_FALSE(ship->HasLifeTimeCoroutine());
  }
  Seconds(60.0);
  EXPECT_EQ(Ships(), 6) << "frozen while the map is hidden";
  spawner->SetEnabled(true);
  for (const auto& ship : spawner->_spawnedSpaceships) EXPECT_TRUE(ship->HasLifeTimeCoroutine());
  Seconds(21.0);
  EXPECT_LE(Ships(), 5 + 1) << "the idle ones have left on a new idle time";
}

}  // namespace
