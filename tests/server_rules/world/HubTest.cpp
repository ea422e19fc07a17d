// Hub visits and the jail: the hub's record, the visited list, the visit reward, the range and
// identity checks, offloads within the jail's capacity, and the jail's clearing.
#include "server_rules/world/WorldRulesTest.h"

using nlohmann::json;

namespace {

class HubVisit : public WorldRulesTest {};

TEST_F(HubVisit, TheFirstVisitMakesTheRecordAndTheHubTutorialAlwaysGetsAReward) {
  const auto first = Visit(kHome);
  ASSERT_TRUE(first.VisitedHubs && first.HubInfo && first.SaveTime);
  EXPECT_EQ(*first.VisitedHubs, std::vector<std::string>{kHome.HubId()});
  EXPECT_EQ(first.HubInfo->UniqueId, kHome.HubId());
  EXPECT_EQ(first.HubInfo->SinceLastClear, clock->UtcNow());
  EXPECT_EQ(first.HubInfo->NumTierOneAlien + first.HubInfo->JailRoomExp, 0);
  ASSERT_TRUE(first.ItemRewards && first.ItemRewards->size() == 1u);
  EXPECT_FALSE(first.ItemRewards->front().ShownItems.value().empty()) << "the hub tutorial waits for a reward screen";
  EXPECT_TRUE(first.ItemInstances && first.InventorySizes) << "whatever was granted can be looked up";

  const auto tutorial = Visit(kHome);
  EXPECT_TRUE(tutorial.ItemRewards.has_value()) << "while the hub tutorial is unplayed, every visit";

  PlayFirstTutorials();
  const auto sameDay = Visit(kHome);
  EXPECT_FALSE(sameDay.ItemRewards.has_value()) << "once a day per hub";
  EXPECT_EQ(*sameDay.VisitedHubs, std::vector<std::string>{kHome.HubId()}) << "a set";
  Advance(std::chrono::hours(24));
  EXPECT_TRUE(Visit(kHome).ItemRewards.has_value());

  const Place other = kHome.North(300);
  EXPECT_EQ(Visit(other).VisitedHubs->size(), 2u);
}

TEST_F(HubVisit, AHubMustBeWhereTheClientSaysAndNearThePlayer) {
  json wrongId = HubInfoOf(kHome);
  wrongId["UniqueId"] = kHome.North(500).HubId();
  EXPECT_WORLD_REFUSED(Fn("OnHubVisited", wrongId), 400);

  MapUpdate(kHome, {}, false);
  EXPECT_WORLD_REFUSED(Fn("OnHubVisited", HubInfoOf(kHome.North(5000))), 400);
  EXPECT_TRUE(Visit(kHome.North(400)).HubInfo.has_value());
  EXPECT_TRUE(Key(server::rules::keys::kVisitedHubs).size() == 1u) << "the refused visits left nothing";
}

class Jail : public WorldRulesTest {
 protected:
  void SetUp() override {
    PlayFirstTutorials();
    bag = json::array({Alien(1, "alien_gloop"), Alien(2, "alien_gloop"), Alien(3, "alien_gloop"),
                       Alien(4, "alien_cthulhu"), Alien(5, "alien_cthulhu")});
    SetKey(server::rules::keys::kCaughtAliens, bag);
    Visit(kHome);
  }
  static json Alien(int id, const std::string& kind) { return {{"InstanceId", id}, {"FriendlyId", kind}}; }
  json Offload(const std::vector<json>& aliens, const std::string& hubId = kHome.HubId()) {
    std::vector<game::AlienInstance> list;
    for (const auto& alien : aliens) list.push_back(Decode<game::AlienInstance>(alien, "alien"));
    return Fn("OnHubAlienOffload", game::ToJson(game::HubUpdateInfo(hubId, list)));
  }
  int Capacity(int level, const char* tier) {
    static const char* levels[] = {"LevelOne", "LevelTwo", "LevelThree", "LevelFour", "LevelFive"};
    return TitleData("HubData")["JailInfo"][levels[level - 1]][tier].get<int>();
  }
  json bag;
};

TEST_F(Jail, AliensGoIntoTheJailUpToItsCapacityAndPayTheirXp) {
  ASSERT_EQ(Capacity(1, "TierOne"), 2) << "the content's level-one jail, which this case counts on";
  ASSERT_EQ(Capacity(1, "TierThree"), 1);
  SetKey(server::rules::keys::kTaskData,
         {{"ActiveTasks", json::array({{{"Id", 1}, {"TaskStatus", 0}, {"Type", 9}, {"UnitsCompleted", 0}, {"UnitsNeeded", 2}}})}});
  const int leftOnShelter = TitleData("AlienXPList")["LeftOnShelter"].get<int>();
  const long long xpBefore = Stats().TotalXP;

  const auto answer = Decode<game::OnHubAlienOffloadResponse>(Offload({bag[0], bag[1]}), "OnHubAlienOffloadResponse");
  ASSERT_TRUE(answer.UpdatedHub && answer.CaughtAliens && answer.CurrentStats && answer.SaveTime);
  EXPECT_EQ(answer.UpdatedHub->NumTierOneAlien, 2);
  EXPECT_EQ(answer.UpdatedHub->NumTierThreeAlien, 0);
  EXPECT_EQ(answer.UpdatedHub->JailRoomExp, 2 * leftOnShelter);
  ASSERT_EQ(answer.CaughtAliens->size(), 3u);
  EXPECT_EQ(answer.CaughtAliens->front().InstanceId, 3);
  EXPECT_EQ(answer.XpGained, 2 * leftOnShelter);
  EXPECT_EQ(answer.CurrentStats->TotalXP, xpBefore + answer.XpGained) << "the XP shown is the XP given";
  ASSERT_TRUE(answer.ActiveTasks.has_value()) << "the offload task progressed";
  EXPECT_EQ(static_cast<int>(answer.ActiveTasks->ActiveTasks->front().TaskStatus), 1);

  const auto third = Decode<game::OnHubAlienOffloadResponse>(Offload({bag[3]}), "OnHubAlienOffloadResponse");
  ASSERT_TRUE(third.UpdatedHub.has_value());
  EXPECT_EQ(third.UpdatedHub->NumTierThreeAlien, 1) << "a new hub's one tier-3 place: the combat tutorial's catch";

  const json before = Snapshot();
  EXPECT_WORLD_REFUSED(Offload({bag[2]}), 409) << "the level-one jail is full of tier 1";
  EXPECT_WORLD_REFUSED(Offload({bag[4]}), 409) << "and of tier 3";
  EXPECT_WORLD_REFUSED(Offload({bag[0]}), 404) << "an alien offloaded already";
  EXPECT_WORLD_REFUSED(Offload({Alien(3, "alien_cthulhu")}), 404) << "an ID of another kind";
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(Jail, OnlyTheHubVisitedLastTakesAliensAndTwiceTheSameAlienIsRefused) {
  const json before = Snapshot();
  EXPECT_WORLD_REFUSED(Offload({bag[0]}, kHome.North(300).HubId()), 409);
  EXPECT_WORLD_REFUSED(Offload({bag[0], bag[0]}), 404);
  Advance(std::chrono::hours(2));
  EXPECT_WORLD_REFUSED(Offload({bag[0]}), 409) << "a visit long ago";
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(Jail, TheJailIsClearedClearTimeHoursAfterItWasLastCleared) {
  Offload({bag[0], bag[1]});
  const int hours = TitleData("HubData")["JailInfo"]["ClearTime"].get<int>();
  Advance(std::chrono::hours(hours) - std::chrono::seconds(1));
  EXPECT_EQ(Visit(kHome).HubInfo->NumTierOneAlien, 2);
  Advance(std::chrono::seconds(1));
  const auto cleared = Visit(kHome);
  EXPECT_EQ(cleared.HubInfo->NumTierOneAlien, 0);
  EXPECT_EQ(cleared.HubInfo->SinceLastClear, clock->UtcNow());
  EXPECT_EQ(cleared.HubInfo->JailRoomExp, 2 * TitleData("AlienXPList")["LeftOnShelter"].get<int>())
      << "the room keeps its experience";
  EXPECT_FALSE(Offload({bag[2]}).contains("httpCode")) << "room again";
}

}  // namespace
