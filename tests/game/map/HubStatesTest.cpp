// The hub registry's three kinds of news: the map update, push messages and invasion starts, and
// the end of a hub's timer; and the rules that keep one hub per ID and old news out.
#include <gtest/gtest.h>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/MapEvents.h"
#include "Scripts/Core/Timers/TimerManager.h"
#include "Scripts/Map/HubManager.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "game/tutorial/StubTutorial.h"
#include "helpers/EngineTest.h"
#include "maptiles/Feature.h"

namespace {

using game::HubState;
using engine::UtcTime;

class HubStatesTest : public EngineTest {
 protected:
  void SetUp() override {
    BootEmpty();
    registry = engine::GameObject::Create("HubManager")->AddComponent<game::HubManager>();
    game::TutorialManager::Instance()->SetTutorialsEnabled(false);
    game::InvasionsSetup setup;
    setup.DestroyedHubDuration = 600;
    game::LocalDataStorage::Instance()->ServerData->Title.InvasionsSetup = setup;
    game::MapEvents::OnHubStateUpdated().Connect([this](bool newStateSet, game::Hub&, HubState state) {
      events.push_back({newStateSet, state});
    });
    Frames(1);  // the registry subscribes at its start
  }

  engine::Ref<game::Hub> MakeHub(const std::string& name, double latitude) {
    auto object = engine::GameObject::Create(name);
    auto feature = object->AddComponent<maptiles::Feature>();
    feature->name = name;
    feature->coordinates = {latitude, 14.506, 0, 0};
    auto hub = object->AddComponent<game::Hub>();
    hub->Init({});
    return hub;
  }
  static UtcTime Now() { return engine::Time::UtcNow(); }
  static UtcTime In(int seconds) { return Now() + std::chrono::seconds(seconds); }
  game::MapHubUpdateResult Entry(const engine::Ref<game::Hub>& hub, HubState state, std::optional<UtcTime> next,
                                 std::optional<int> aliens = std::nullopt, std::optional<UtcTime> saved = std::nullopt) {
    return {hub->Info.UniqueId, state, next, aliens, saved};
  }
  void Push(std::vector<game::MapHubUpdateResult> batch) {
    game::MapEvents::OnHubServerUpdatedInvoke(batch);
    engine->RunFor(0.25);
  }
  game::TimerManager& Timers() { return *game::TimerManager::Instance(); }

  struct Event {
    bool newStateSet;
    HubState state;
    bool operator==(const Event&) const = default;
  };
  engine::Ref<game::HubManager> registry;
  std::vector<Event> events;
};

TEST_F(HubStatesTest, TheMapUpdateSetsListedHubsAndReturnsUnlistedOnesToNormal) {
  auto attacked = MakeHub("Gate", 46.0490);
  auto quiet = MakeHub("Mill", 46.0495);
  auto lost = MakeHub("Tower", 46.0499);
  const std::vector<game::MapHubUpdateResult> first = {Entry(attacked, HubState::UnderAttack, In(600)),
                                                       Entry(lost, HubState::Invasion, In(900), 3)};
  // The backend manager makes the timers of the listed hubs before the registry applies them, but
  // "Tower" lost its timer meanwhile.
  Timers().UpdateHubTimers(first);
  Timers().RemoveTimerById(game::TimerType::Hub, lost->Info.UniqueId);
  registry->UpdateAllHubStatesByServer(first);
  EXPECT_EQ(attacked->State, HubState::UnderAttack);
  EXPECT_EQ(attacked->AssignedTimer()->EndTime(), In(600));
  EXPECT_EQ(lost->State, HubState::Normal) << "without its timer a hub keeps its state";
  EXPECT_TRUE(log.Contains("[HubManager] cannot find timer for the hub " + lost->Info.UniqueId + "!"));
  EXPECT_EQ(registry->HubsUnderAttack.size(), 1u);
  EXPECT_EQ(events, (std::vector<Event>{{true, HubState::UnderAttack}}));

  events.clear();
  Timers().UpdateHubTimers({});
  registry->UpdateAllHubStatesByServer({});
  EXPECT_EQ(attacked->State, HubState::Normal);
  EXPECT_EQ(quiet->State, HubState::Normal);
  EXPECT_EQ(events, (std::vector<Event>{{true, HubState::Normal}})) << "a Normal hub left out raises nothing";
  EXPECT_TRUE(registry->HubsUnderAttack.empty());
}

TEST_F(HubStatesTest, PushNewsMakesAndRestartsTimersAndAnInvasionUpdateCarriesTheCount) {
  auto hub = MakeHub("Gate", 46.0490);
  Push({Entry(hub, HubState::Invasion, In(900), 3)});
  EXPECT_EQ(hub->State, HubState::Invasion);
  ASSERT_TRUE(hub->AssignedTimer());
  // The batch was applied a quarter of a second ago.
  EXPECT_EQ(hub->AssignedTimer()->EndTime(), In(900) - std::chrono::milliseconds(250));
  Push({Entry(hub, HubState::Invasion, In(1200), 2)});
  EXPECT_EQ(hub->NumberOfAliensRemaining, 2);
  EXPECT_EQ(hub->AssignedTimer()->EndTime(), In(1200) - std::chrono::milliseconds(250));
  EXPECT_EQ(events, (std::vector<Event>{{true, HubState::Invasion}, {false, HubState::Invasion}}));
  Push({Entry(hub, HubState::Normal, std::nullopt)});
  EXPECT_EQ(hub->State, HubState::Normal);
  EXPECT_FALSE(hub->AssignedTimer());
  EXPECT_FALSE(Timers().GetTimerById(game::TimerType::Hub, hub->Info.UniqueId)) << "a Normal hub needs no timer";
}

TEST_F(HubStatesTest, PushNewsWaitsAFifthOfASecondAndIsDroppedDuringTheFirstTutorials) {
  auto hub = MakeHub("Gate", 46.0490);
  game::MapEvents::OnHubServerUpdatedInvoke({Entry(hub, HubState::UnderAttack, In(600))});
  engine->RunFor(0.15);
  EXPECT_EQ(hub->State, HubState::Normal);
  engine->RunFor(0.1);
  EXPECT_EQ(hub->State, HubState::UnderAttack);

  auto other = MakeHub("Mill", 46.0495);
  auto* tutorials = game::TutorialManager::Instance();
  tutorials->SetTutorialsEnabled(true);  // the new player has played none
  for (const auto id : {game::TutorialID::StarterPack, game::TutorialID::FirstEquipScreen})
    tutorials->TutorialList.push_back(StubTutorial(id));
  Push({Entry(other, HubState::UnderAttack, In(600))});
  game::TutorialManager::Instance()->SetTutorialsEnabled(false);
  engine->RunFor(1);
  EXPECT_EQ(other->State, HubState::Normal) << "dropped, not delayed";
}

struct SaveTimeCase {
  const char* name;
  std::optional<int> secondSaveOffset;  // the second entry's save time against the first's; none: no save time
  HubState expected;
};

void PrintTo(const SaveTimeCase& c, std::ostream* os) { *os << c.name; }

class PushSaveTimes : public HubStatesTest, public ::testing::WithParamInterface<SaveTimeCase> {};

TEST_P(PushSaveTimes, NewsOlderThanWhatWasAppliedIsDropped) {
  auto hub = MakeHub("Gate", 46.0490);
  const UtcTime saved = Now();
  Push({Entry(hub, HubState::UnderAttack, In(600), std::nullopt, saved)});
  const auto& c = GetParam();
  const std::optional<UtcTime> second =
      c.secondSaveOffset ? std::optional(saved + std::chrono::seconds(*c.secondSaveOffset)) : std::nullopt;
  Push({Entry(hub, HubState::Destroyed, In(900), std::nullopt, second)});
  EXPECT_EQ(hub->State, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PushSaveTimes,
                         ::testing::Values(SaveTimeCase{"Older", -5, HubState::UnderAttack},
                                           SaveTimeCase{"Newer", 5, HubState::Destroyed},
                                           SaveTimeCase{"WithoutSaveTime", std::nullopt, HubState::Destroyed}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HubStatesTest, AnEntryWithoutItsEndLeavesAnAttackedOrInvadedStateOutAndTheHubAsItWas) {
  auto hub = MakeHub("Gate", 46.0490);
  Push({Entry(hub, HubState::UnderAttack, std::nullopt)});
  EXPECT_EQ(hub->State, HubState::Normal);
  EXPECT_FALSE(hub->AssignedTimer());
  EXPECT_TRUE(log.ContainsPart("came without its next state change; it keeps its state"));
}

TEST_F(HubStatesTest, TheTimerEndTurnsAnAttackIntoDestructionFromTheTimersOwnEndThenNormal) {
  auto hub = MakeHub("Gate", 46.0490);
  const UtcTime attackEnd = In(10);
  Push({Entry(hub, HubState::UnderAttack, attackEnd)});
  // The end event comes late (the phone was asleep): the destruction still counts from 10 s.
  engine->RunFor(30);
  EXPECT_EQ(hub->State, HubState::Destroyed);
  ASSERT_TRUE(hub->AssignedTimer());
  EXPECT_EQ(hub->AssignedTimer()->EndTime(), attackEnd + std::chrono::seconds(600));
  engine->RunFor(600);
  EXPECT_EQ(hub->State, HubState::Normal);
  EXPECT_FALSE(Timers().GetTimerById(game::TimerType::Hub, hub->Info.UniqueId));
  EXPECT_TRUE(log.Contains("[HubManager] Calling OnHubTimerEnded"));
}

TEST_F(HubStatesTest, ATimerRemovedUnderAHubNeverDanglesAndATimerEndOfAnUnknownHubIsLogged) {
  auto hub = MakeHub("Gate", 46.0490);
  Push({Entry(hub, HubState::UnderAttack, In(600))});
  Timers().UpdateHubTimers({});  // a map update that lists no hub takes the timers away
  EXPECT_FALSE(hub->AssignedTimer());
  registry->OnHubTimerEnded(hub->Info.UniqueId);
  EXPECT_EQ(hub->State, HubState::UnderAttack);
  EXPECT_TRUE(log.Contains("[HubManager, timer ended] Trying to update timer for hub " + hub->Info.UniqueId +
                           " but it cannot be found!"));
  registry->OnHubTimerEnded("u0000000");
  EXPECT_TRUE(log.Contains("[HubManager, timer ended] Trying to get hub u0000000 to hub list, but it cannot be found!"));
}

TEST_F(HubStatesTest, ASecondPointWithTheSameIdIsRefusedSoNewsReachesOneHub) {
  auto first = MakeHub("Gate", 46.0490);
  auto second = MakeHub("Gate annex", 46.0490);
  ASSERT_EQ(first->Info.UniqueId, second->Info.UniqueId);
  EXPECT_EQ(registry->AllHubs.size(), 1u);
  Push({Entry(first, HubState::UnderAttack, In(600))});
  EXPECT_EQ(first->State, HubState::UnderAttack);
  EXPECT_EQ(second->State, HubState::Normal);
  engine::Destroy(second->gameObject());
  Frames(1);
  EXPECT_EQ(registry->AllHubs.size(), 1u) << "the refused one leaves without taking the first along";
  EXPECT_FALSE(log.ContainsPart("but it cannot be found!"));
  const std::string id = first->Info.UniqueId;
  engine::Destroy(first->gameObject());
  Frames(1);
  EXPECT_TRUE(registry->AllHubs.empty());
  EXPECT_FALSE(Timers().GetTimerById(game::TimerType::Hub, id)) << "a hub takes its timer along";
}

TEST_F(HubStatesTest, APointWithoutANameNeverRegistersAndIsRemoved) {
  auto hub = MakeHub("  ", 46.0490);
  EXPECT_TRUE(registry->AllHubs.empty());
  EXPECT_TRUE(log.Contains("[Hub feature] feature does not have a name"));
  Frames(1);
  EXPECT_FALSE(hub);
}

}  // namespace
