// The map scene: tile counting, the points of interest that become hubs, readiness and the one
// chain of map updates.
#include "Scripts/Core/Events/MapEvents.h"
#include "game/map/MapFixture.h"

namespace {

using game::MapSceneManager;

// Plays the map scene on simulated time against an answer the tests choose, and checks when each
// map update is requested and what its answer changes. The first request goes out while the map
// opens, so a test with its own answer sets mapAnswer before OpenMap. From then on each answer
// sets the time of the next request, and the waits stop just short of that moment and then just
// past it. The hub tests follow a state from the answer, or from the map event raised directly, to
// the hubs and on to the reward claim.
TEST_F(MapTest, NineTilesAreNeededThenTheFirstUpdateMayStartNoAttackAndLaterOnesMay) {
  std::vector<MapSceneManager::ModuleState> states;
  LoadMap();
  manager->OnMapLoadComplete.Connect([&](MapSceneManager::ModuleState s) { states.push_back(s); });
  EXPECT_EQ(manager->NumTilesToLoad(), 9);
  ASSERT_TRUE(Until([&] { return manager->MapInitialized(); }));
  EXPECT_EQ(manager->NumTilesLoaded(), 9);
  // The last tile reports Finished instead of Loading, so nine tiles give eight Loading reports
  // and one Finished.
  EXPECT_EQ(std::count(states.begin(), states.end(), MapSceneManager::ModuleState::Loading), 8);
  EXPECT_EQ(states.back(), MapSceneManager::ModuleState::Finished);
  ASSERT_EQ(parameters.size(), 1u);
  // The flag is false in the first request after loading and true in the next one, so merely
  // opening the map cannot set off an attack.
  EXPECT_EQ(parameters[0]["TryStartHubAttack"], false);
  EXPECT_NEAR(parameters[0]["PlayerCoords"]["latitude"].get<double>(), kLatitude, 1e-9);
  // The answer named a call a minute later.
  engine->RunFor(59);
  // 59 s is just short of the minute; the 2 s that follow bring the total to 61 s and let exactly
  // one more request out.
  EXPECT_EQ(mapUpdates, 1);
  engine->RunFor(2);
  ASSERT_EQ(mapUpdates, 2);
  EXPECT_EQ(parameters[1]["TryStartHubAttack"], true);
}

// One answer and the wait it must lead to. A next call 20 s ahead is waited for as it stands,
// while one 30 s in the past, or none, gives 10 s.
struct UpdateTimingCase {
  const char* name;
  std::optional<int> nextCallInSeconds;  // none: the answer names no next call
  double secondsUntilNext;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const UpdateTimingCase& c, std::ostream* os) { *os << c.name; }

class MapUpdateTiming : public MapTest, public ::testing::WithParamInterface<UpdateTimingCase> {};

TEST_P(MapUpdateTiming, AMissingOrPastNextCallWaitsTheFloorNeverABusyLoop) {
  const auto& c = GetParam();
  mapAnswer = [&](server::CloudFunctionContext&) -> std::optional<nlohmann::json> {
    // The next call is worked out when the request is answered, so the offset counts from that
    // answer and not from the start of the test.
    return Answered({}, c.nextCallInSeconds ? std::optional(engine::Time::UtcNow() + std::chrono::seconds(*c.nextCallInSeconds))
                                            : std::nullopt);
  };
  OpenMap();
  // The window is half a second either way: for a wait of 10 s the count is read at 9.5 s and at
  // 10.5 s. A loop without a floor would already have raised it at the first reading.
  engine->RunFor(c.secondsUntilNext - 0.5);
  EXPECT_EQ(mapUpdates, 1);
  engine->RunFor(1.0);
  EXPECT_EQ(mapUpdates, 2);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MapUpdateTiming,
                         ::testing::Values(UpdateTimingCase{"InThePast", -30, 10.0},
                                           UpdateTimingCase{"Absent", std::nullopt, 10.0},
                                           UpdateTimingCase{"InTwentySeconds", 20, 20.0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MapTest, AFailedUpdateStillOpensTheMapAndIsRetriedWithGrowingPausesAndOnePopUp) {
  // The answer reads this flag by reference, so clearing it further down ends the outage without
  // replacing mapAnswer.
  bool failing = true;
  mapAnswer = [&](server::CloudFunctionContext&) -> std::optional<nlohmann::json> {
    if (failing) throw std::runtime_error("the world store is down");
    return Answered({}, engine::Time::UtcNow() + std::chrono::seconds(300));
  };
  // A failed first update must not keep the map closed: opening still has to complete here
  // although the answer throws.
  OpenMap();
  EXPECT_EQ(mapUpdates, 1);
  EXPECT_TRUE(log.Contains("[MapSceneManager] - the world store is down") || log.ContainsPart("[MapSceneManager] - "));
  auto* screens = game::ScreenManager::Instance();
  EXPECT_TRUE(screens->IsPopupOpened(game::ScreenManager::PopUpType::ErrorPopup));
  EXPECT_EQ(screens->ErrorPopUp()->Text(), "Something went wrong.");
  engine->RunFor(29.5);
  EXPECT_EQ(mapUpdates, 1);
  engine->RunFor(1);
  EXPECT_EQ(mapUpdates, 2) << "the first retry after 30 s";
  // The pop-up is closed by hand so that the check after the next failure can tell a newly opened
  // one from the first one still standing.
  screens->HidePopUp(game::ScreenManager::PopUpType::ErrorPopup);
  // The second failure came at about 30 s and the clock now stands at 30.5 s. The next try is due
  // at about 90 s, so 59 s more ends just before it, and another 1.5 s passes it.
  engine->RunFor(59);
  EXPECT_EQ(mapUpdates, 2);
  engine->RunFor(1.5);
  EXPECT_EQ(mapUpdates, 3) << "then after 60 s";
  EXPECT_FALSE(screens->IsPopupOpened(game::ScreenManager::PopUpType::ErrorPopup)) << "one pop-up per outage";
  failing = false;
  // The pause doubles again, from 60 s to 120 s. The third failure was at about 90 s, which puts
  // this try at about 210 s; the clock reaches 211.5 s.
  engine->RunFor(120.5);
  EXPECT_EQ(mapUpdates, 4);
  // The successful answer asked for a call 300 s later, so 200 s must pass quietly. A pause left
  // over from the failures would be at most a guess about the server; the answer's own time
  // replaces it.
  engine->RunFor(200);
  EXPECT_EQ(mapUpdates, 4) << "after a success the answer's next call counts again";
}

TEST_F(MapTest, DisablingStopsTheChainAndEnablingStartsOneAtOnceAndOnlyOne) {
  OpenMap();
  ASSERT_EQ(mapUpdates, 1);
  EXPECT_TRUE(manager->UpdateScheduled());
  manager->gameObject().SetActive(false);
  EXPECT_FALSE(manager->UpdateScheduled());
  EXPECT_TRUE(log.Contains("[MapSceneManager] stopping _nextMapUpdateRoutine -> will check when your back again"));
  // Two full minutes would have held two updates had the chain gone on while the object was
  // inactive.
  engine->RunFor(120);
  EXPECT_EQ(mapUpdates, 1);
  manager->gameObject().SetActive(true);
  EXPECT_TRUE(log.Contains("[MapSceneManager] checking map status"));
  // Hidden and shown again before the answer came: the answer of the older request schedules
  // nothing, so only one chain goes on.
  manager->gameObject().SetActive(false);
  manager->gameObject().SetActive(true);
  engine->RunFor(2);  // calls that change state leave the backend manager's queue a second apart
  // One request from the opening and one from each of the two enablings.
  EXPECT_EQ(mapUpdates, 3);
  engine->RunFor(61);
  // One more per minute, not two: if the answers to both enablings had each scheduled a follow-up,
  // the count would be 5 here.
  EXPECT_EQ(mapUpdates, 4);
  engine->RunFor(61);
  EXPECT_EQ(mapUpdates, 5);
}

TEST_F(MapTest, HubStatesOfTheMapUpdateReachTheHubs) {
  data->pois[Centre()] = {{"Clock Tower", Near(0), "historic=monument"}, {"Old Mill", Near(50), "amenity=cafe"}};
  mapAnswer = [&](server::CloudFunctionContext& ctx) -> std::optional<nlohmann::json> {
    // The answer takes its hub id from the request, because the ids belong to hubs made during
    // this run. A request that lists no hubs gets an empty list of states.
    const auto& ids = ctx.Parameter()["HubsNearPlayer"];
    nlohmann::json hubsJson = nlohmann::json::array();
    if (!ids.empty())
      hubsJson.push_back({{"HubId", ids[0]},
                          {"HubState", 1},
                          {"NextStateChange", protocol::FormatIsoDateTime(engine::Time::UtcNow() + std::chrono::seconds(600))},
                          {"SaveTime", protocol::FormatIsoDateTime(engine::Time::UtcNow())}});
    return Answered(hubsJson, engine::Time::UtcNow() + std::chrono::seconds(60));
  };
  OpenMap();
  ASSERT_EQ(hubs->AllHubs.size(), 2u);
  // The first update may come before the tile's filter has made hubs; the next one lists them.
  engine->RunFor(61);
  ASSERT_EQ(parameters.back()["HubsNearPlayer"].size(), 2u);
  // Both hubs were listed but the answer gave a state for the first alone, so the other must stay
  // out of the attack list.
  EXPECT_EQ(hubs->HubsUnderAttack.size(), 1u);
  EXPECT_TRUE(hubs->HubsUnderAttack[0]->AssignedTimer());
}

TEST_F(MapTest, TheEndOfAnInvasionThePlayerJoinedClaimsItsReward) {
  data->pois[Centre()] = {{"Clock Tower", Near(0), "historic=monument"}, {"Old Mill", Near(50), "amenity=cafe"}};
  // An empty list of successful invasions is enough: the test is about the claim being sent and
  // finished, not about what it pays.
  AnswerWith(game::PlayFabManager::FUNC_GET_INVASION_REWARD, nlohmann::json{{"SucessfulInvasions", nlohmann::json::array()}});
  OpenMap();
  engine->RunFrames(3);
  ASSERT_EQ(hubs->AllHubs.size(), 2u);
  const auto joined = hubs->AllHubs[0];
  const auto other = hubs->AllHubs[1];
  // The player's data names only the first hub as joined. That entry, together with the hub's
  // Invasion state, is what sets it apart from the other hub.
  game::InvadedHubData invasion;
  invasion.HubId = joined->Info.UniqueId;
  Mirror().Player.SetInvadedHubs({invasion});
  game::TutorialManager::Instance()->SetTutorialsEnabled(false);
  const auto until = engine::Time::UtcNow() + std::chrono::seconds(900);
  // The event is raised directly, with no map update involved. Both hubs need a state that can end
  // first, since a claim depends on leaving Invasion and not on being Normal.
  game::MapEvents::OnHubServerUpdatedInvoke({{joined->Info.UniqueId, game::HubState::Invasion, until, 2, std::nullopt},
                                             {other->Info.UniqueId, game::HubState::UnderAttack, until, std::nullopt, std::nullopt}});
  engine->RunFor(0.3);
  // Both hubs go back to Normal in the same event, so a claim made for any ending state would show
  // up for the second hub too.
  game::MapEvents::OnHubServerUpdatedInvoke({{joined->Info.UniqueId, game::HubState::Normal, std::nullopt, std::nullopt, std::nullopt},
                                             {other->Info.UniqueId, game::HubState::Normal, std::nullopt, std::nullopt, std::nullopt}});
  engine->RunFor(0.3);
  EXPECT_TRUE(log.Contains("INVASIONS [HubManager] Getting invasion reward for hub " + joined->Info.UniqueId));
  EXPECT_FALSE(log.ContainsPart("Getting invasion reward for hub " + other->Info.UniqueId)) << "an attack that ends claims nothing";
  // The loading pop-up has to be up before the request arrives and gone once the answer is in; the
  // two waits below check this in that order, with up to 5 s each.
  EXPECT_TRUE(game::ScreenManager::Instance()->IsPopupOpened(game::ScreenManager::PopUpType::Loading));
  ASSERT_TRUE(Until([&] { return !Received(game::PlayFabManager::FUNC_GET_INVASION_REWARD).empty(); }, 5));
  EXPECT_EQ(Received(game::PlayFabManager::FUNC_GET_INVASION_REWARD)[0], joined->Info.UniqueId);
  ASSERT_TRUE(Until([] { return !game::ScreenManager::Instance()->IsPopupOpened(game::ScreenManager::PopUpType::Loading); }, 5));
}

}  // namespace
