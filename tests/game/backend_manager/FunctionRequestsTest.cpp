// What each cloud-function operation sends: its function name and its parameter exactly as the
// backend receives it (member names, texts as JSON strings, enumerations as integers).
#include "FunctionsFixture.h"
#include "game/backend_manager/SentCalls.h"

namespace {

using game::PlayFabManager;
using nlohmann::json;

class FunctionRequestsTest : public FunctionsTest {};

// The JSON form of kItemInfo below; change both together. The absent instance ids are expected as
// an explicit null, not as a missing member.
const json kItem = {{"Stackable", true},
                    {"Amount", 2},
                    {"Id", {{"Type", "FriendlyId"}, {"Value", "potion_small"}}},
                    {"UniqueId", "cat-potion_small"},
                    {"InstancesIds", nullptr}};
const game::ItemInfo kItemInfo(true, 2, "potion_small", "cat-potion_small", std::nullopt);
// The JSON form of kMapCoords, in the same order of values.
const json kCoords = {{"latitude", 46.05}, {"longitude", 14.5}, {"altitude", 0.0}, {"timestampLastUpdate", 0.0}};
const game::MapCoordinates kMapCoords{46.05, 14.5, 0.0, 0.0};

// Runs the operations one after another against the fixture's default answers and compares the
// last parameter received under each function name. The comparison covers the whole value, so an
// extra or missing member fails too.
TEST_F(FunctionRequestsTest, EachOperationSendsItsParameterAsTheBackendReadsIt) {
  struct Case {
    std::string function;
    Call call;
    json parameter;
  };
  game::ServerResultData::InventoryUpdateRequest inventoryUpdate;
  // Only the favourites are set. The three other members must still be sent, as nulls.
  inventoryUpdate.FavouriteItemsChanged = std::vector<game::ItemInfo>{kItemInfo};
  const Case cases[] = {
      {"OnInventoryUpdated",
       [&](PlayFabManager& m, Outcome& o) { m.UpdateInventoryItems(inventoryUpdate, o.success(), o.error()); },
       {{"PlayerInventoryInstances", nullptr},
        {"PlayerInventorySizes", nullptr},
        {"EquippedItems", nullptr},
        {"FavouriteItemsChanged", {kItem}}}},
      {"CreateTask",
       [](PlayFabManager& m, Outcome& o) { m.ActivateTask(game::TaskType::CatchHigh, o.success(), o.error()); }, 2},
      {"ResolveTask",
       [](PlayFabManager& m, Outcome& o) { m.ResolveTask({17, true}, o.success(), o.error()); },
       {{"TaskId", 17}, {"CanceledByClient", true}}},
      {"RemoveItemFromInventory",
       [](PlayFabManager& m, Outcome& o) { m.DeleteItemsFromInventory({kItemInfo}, o.success(), o.error()); },
       json::array({kItem})},
      {"OnHubVisited",
       [](PlayFabManager& m, Outcome& o) {
         m.NotifyHubVisit({"Old Bridge", "u241jz8c", kMapCoords, game::HubType::Shelter}, o.success(), o.error());
       },
       {{"Name", "Old Bridge"}, {"UniqueId", "u241jz8c"}, {"Location", kCoords}, {"HubType", 2}}},
      {"OnHubAlienOffload",
       [](PlayFabManager& m, Outcome& o) {
         m.OffloadAliensIntoTheHub({"u241jz8c", {}}, [&o](const auto&) { ++o.successes; }, o.error());
       },
       {{"HubId", "u241jz8c"}, {"AliensToRemove", json::array()}}},
      {"OnARSceneStart",
       [](PlayFabManager& m, Outcome& o) {
         m.NotifyARSceneStart(game::InvasionInfo("u241jz8c", 3), [&o](const auto&) { ++o.successes; }, o.error());
       },
       {{"HubInvasionId", "u241jz8c"}, {"InvasionAliensRemain", 3}}},
      {"OnARSceneEnd",
       [](PlayFabManager& m, Outcome& o) {
         m.NotifyARSceneEnd(game::InvasionInfo("u241jz8c", 0), [&o](const auto&) { ++o.successes; }, o.error());
       },
       {{"HubInvasionId", "u241jz8c"}, {"InvasionAliensRemain", 0}}},
      {"TutorialReset",
       [](PlayFabManager& m, Outcome& o) {
         // Takes no callbacks, so the success is counted by hand; otherwise Run would wait for an
         // end that is never reported.
         m.ResetTutorial(game::TutorialID::Combat);
         ++o.successes;
       },
       3},
      {"OnTutorialFinished",
       [](PlayFabManager& m, Outcome& o) {
         // Counted by hand for the same reason, which says nothing about the send: this call goes
         // through the queue and leaves later.
         m.NotifyTutorialFinished(game::TutorialID::Hub);
         ++o.successes;
       },
       5},
      {"OnMapUpdate",
       [](PlayFabManager& m, Outcome& o) {
         m.UpdateMap({true, kMapCoords, {"u241jz8c", "u241jz8d"}}, [&o](const auto&) { ++o.successes; }, o.error());
       },
       {{"TryStartHubAttack", true}, {"PlayerCoords", kCoords}, {"HubsNearPlayer", {"u241jz8c", "u241jz8d"}}}},
      {"OnHubInvasionStart",
       [](PlayFabManager& m, Outcome& o) { m.StartHubInvasion("u241jz8c", o.success(), o.error()); }, "u241jz8c"},
      {"GetRewardForInvasion",
       [](PlayFabManager& m, Outcome& o) { m.GetInvasionReward("u241jz8c", o.success(), o.error()); }, "u241jz8c"},
      {"GrantSpecialReward",
       [](PlayFabManager& m, Outcome& o) {
         m.ObtainSpecialReward("starter_pack", game::RewardLabel::StarterPack, o.success(), o.error());
       },
       "starter_pack"},
      {"OnHealthRefilled",
       [](PlayFabManager& m, Outcome& o) { m.OnHealthRefill(kItemInfo, o.success(), o.error()); }, kItem},
      {"StartHubAttackTESTFUNCTION",
       [](PlayFabManager& m, Outcome& o) { m.TestStartAttack("u241jz8c", o.success(), o.error()); }, "u241jz8c"},
      {"DeleteAccount", [](PlayFabManager& m, Outcome& o) { m.DeleteAccount(o.success(), o.error()); }, json()},
  };
  // DeleteAccount has to stay the last case, because it ends the login that the others run under.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    const Outcome out = Run(c.call);
    // Needed for the calls that count their own success, since Run can return before they have
    // reached the backend.
    ASSERT_TRUE(Until([&] { return !Received(c.function).empty(); }));
    EXPECT_TRUE(out.errors.empty());
    // The table holds null for DeleteAccount. What it really sends is the id that registration
    // gave this player, which differs from a fixed text.
    const json expected = c.function == "DeleteAccount" ? json(playerId) : c.parameter;
    EXPECT_EQ(Received(c.function).back(), expected);
  }
}

// The text sent is the local time followed by its offset. With 120 minutes, 12:05:09.25 becomes
// 14:05:09.25+02:00; with -330 minutes, 12:05:09 becomes 06:35:09-05:30. Trailing zeros of the
// fraction are dropped, and a zero fraction disappears together with its point.
TEST_F(FunctionRequestsTest, TheFightStartCarriesTheHealthAndTheDevicesLocalTimeWithItsOffset) {
  struct Case {
    std::chrono::minutes offset;
    std::string utc;
    std::string sent;
  };
  const Case cases[] = {
      {std::chrono::minutes(120), "2027-03-01T12:05:09.2500000Z", "2027-03-01T14:05:09.25+02:00"},
      {std::chrono::minutes(-330), "2027-03-01T12:05:09.0000000Z", "2027-03-01T06:35:09-05:30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent);
    // The clock and the offset must both be set before the call, because the time sent is made
    // from them.
    engine::Time::SetUtcNow(*protocol::ParseIsoDateTime(c.utc));
    engine::Time::SetLocalOffset(c.offset);
    const Outcome out =
        Run([](PlayFabManager& m, Outcome& o) { m.NotifyARFightStart(87.5f, [&o](const auto&) { ++o.successes; }, o.error()); });
    EXPECT_EQ(out.successes, 1);
    // 87.5 is exact as a float, so it equals the JSON number without a tolerance.
    EXPECT_EQ(Received("OnARFightStart").back(), (json{{"StartHP", 87.5}, {"FightStartTime", c.sent}}));
  }
}

// Proves that the record is read when the queued step runs, not copied when the upload is
// requested: StepsToday is 10 at the request, becomes 25 before the next frame, and 25 is what
// arrives. StepsTotal is left alone and arrives as 100.
TEST_F(FunctionRequestsTest, TheFitnessUploadSendsTheRecordAsItIsWhenItsQueuedStepRuns) {
  Mirror().Player.SetFitnessData(game::FitnessData(100, 10, 5.0f, 0.5f, 70, 7, std::nullopt, std::nullopt, false, false));
  Outcome out;
  Manager().UploadFitnessData(out.success(), out.error());
  Mirror().Player.FitnessData()->StepsToday = 25;  // counted after the upload was asked for
  ASSERT_TRUE(Until([&] { return out.done(); }));
  // A single upload, so the value checked can't come from an earlier send with the old count.
  ASSERT_EQ(Received("UpdateFitnessData").size(), 1u);
  EXPECT_EQ(Received("UpdateFitnessData").at(0).at("StepsToday"), 25);
  EXPECT_EQ(Received("UpdateFitnessData").at(0).at("StepsTotal"), 100);
}

}  // namespace
