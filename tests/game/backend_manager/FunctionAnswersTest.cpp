// How each cloud-function operation applies its answer: what reaches the player's data, which news
// follow, and that the caller's callback always ends the call, also when the answer is dropped or
// carries nothing to decode.
#include "FunctionsFixture.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/Core/Events/MapEvents.h"
#include "Scripts/Core/Timers/TimerManager.h"
#include "Scripts/Manager/TaskManager.h"
#include "game/backend_manager/SentCalls.h"

namespace {

using game::PlayFabManager;
using game::RewardLabel;
using nlohmann::json;

// Shares one levelling answer, one shown item and a recorder of hub news between the tests. A test
// sets the answer with AnswerWith, starts the operation through Run, then compares the player's
// data and the recorded news. Listeners have to be added before the call whose news a test counts.
class FunctionAnswersTest : public FunctionsTest {
 protected:
  // An answer with the levelling members that these records share.
  json LevellingAnswer(int level, const std::string& savedAt) {
    // The one reward entry obtains nothing but shows one item, so reward news raised from this
    // answer carries a list of exactly one. The nested braces matter: a braced list of name-value
    // pairs becomes a JSON object, and one more pair of braces around it makes an array.
    return {{"CurrentStats", {{"Level", level}}},
            {"ItemRewards", {{{"ObtainedItems", json::array()}, {"ShownItems", {kShown}}}}},
            {"SaveTime", savedAt}};
  }
  // Gives 0 while the player has no stats yet. The levels the answers carry are higher than that,
  // so 0 means that no levelling part has been applied.
  int Level() { return Mirror().Player.PlayerStats() ? Mirror().Player.PlayerStats()->Level : 0; }

  // The Value inside Id is what the reward test looks for in the news, so the two must change
  // together.
  static inline const json kShown = {{"Stackable", true},
                                     {"Amount", 5},
                                     {"Id", {{"Type", "FriendlyId"}, {"Value", "ammo_small-bore"}}},
                                     {"UniqueId", "cat-ammo_small-bore"},
                                     {"InstancesIds", nullptr}};

  struct HubNews {
    // One entry per raised event, holding the hubs of that event. The outer size therefore counts
    // the news and the inner size the hubs.
    std::vector<std::vector<game::MapHubUpdateResult>> updates;
    int rewards = 0;
    void OnUpdate(const std::vector<game::MapHubUpdateResult>& hubs) { updates.push_back(hubs); }
    void OnRewards() { ++rewards; }
  } hubNews;
  // Call once at the start of a test. Nothing here resets the recorder, so a test with several
  // rounds clears the updates or the count itself, or else expects running totals.
  void ListenForHubNews() {
    game::MapEvents::OnHubServerUpdated().Add(&hubNews, &HubNews::OnUpdate);
    game::GameplayEvents::OnHubRewardsObtained().Add(&hubNews, &HubNews::OnRewards);
  }
};

const game::ItemInfo kPotion(true, 1, "potion_small", "cat-potion_small", std::nullopt);

// The answers that carry a levelling part: applied once, with its reward news under the function's
// label; the same answer again (not later) is dropped whole, and the callback still runs.
TEST_F(FunctionAnswersTest, LevellingAnswersAreAppliedOnceWithTheirRewardNews) {
  struct Case {
    std::string function;
    Call call;
    // Without a value, the case requires that no reward news is raised, although the answer still
    // carries a shown item.
    std::optional<RewardLabel> news;
    bool hubRewards = false;
  };
  // Where an operation hands its response to the success callback, the case passes a lambda that
  // counts the success itself, because o.success() fits the operations that hand over nothing.
  const Case cases[] = {
      {"ResolveTask", [](PlayFabManager& m, Outcome& o) { m.ResolveTask({4, false}, o.success(), o.error()); },
       RewardLabel::Reward},
      {"OnHubVisited",
       [](PlayFabManager& m, Outcome& o) { m.NotifyHubVisit({"Hub", "u241jz8c", {}, game::HubType::Hub}, o.success(), o.error()); },
       RewardLabel::Reward, true},
      {"OnHubAlienOffload",
       [](PlayFabManager& m, Outcome& o) {
         m.OffloadAliensIntoTheHub({"u241jz8c", {}}, [&o](const auto&) { ++o.successes; }, o.error());
       },
       RewardLabel::Reward},
      {"OnARSceneEnd",
       [](PlayFabManager& m, Outcome& o) {
         m.NotifyARSceneEnd(game::InvasionInfo("u241jz8c", 0), [&o](const auto&) { ++o.successes; }, o.error());
       },
       RewardLabel::Invasion},
      {"OnMapUpdate",
       [](PlayFabManager& m, Outcome& o) {
         m.UpdateMap({false, {}, {}}, [&o](const auto&) { ++o.successes; }, o.error());
       },
       RewardLabel::Invasion},
      {"GetRewardForInvasion",
       [](PlayFabManager& m, Outcome& o) { m.GetInvasionReward("u241jz8c", o.success(), o.error()); },
       RewardLabel::Invasion},
      {"UpdateFitnessData", [](PlayFabManager& m, Outcome& o) { m.UploadFitnessData(o.success(), o.error()); },
       std::nullopt},
  };
  ListenForRewardNews();
  ListenForHubNews();
  // Raised before each answer, so the seven cases carry levels 2 to 8. A level left over from the
  // case before can't pass for the new one.
  int level = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    rewardNews.raised.clear();
    hubNews.rewards = 0;
    // Kept in a variable because the second answer of the round has to carry the very same time.
    // It is a second later than in the previous case, without which this case's first answer would
    // be dropped as well.
    const std::string savedAt = NextSaveTime();
    AnswerWith(c.function, LevellingAnswer(++level, savedAt));
    Outcome applied = Run(c.call);
    EXPECT_EQ(applied.successes, 1);
    EXPECT_EQ(Level(), level);
    // Ends the test on a wrong count, because the lines below read the first entry.
    ASSERT_EQ(rewardNews.raised.size(), c.news ? 1u : 0u);
    if (c.news) {
      EXPECT_EQ(rewardNews.raised[0].second, *c.news);
      ASSERT_EQ(rewardNews.raised[0].first.size(), 1u);
      EXPECT_EQ(rewardNews.raised[0].first[0].Id.Value, "ammo_small-bore");
    }
    EXPECT_EQ(hubNews.rewards, c.hubRewards ? 1 : 0);

    // The level is far off on purpose: in the first case the player stands at 2 and this answer
    // says 52, so applying it by mistake would show at once.
    AnswerWith(c.function, LevellingAnswer(level + 50, savedAt));  // saved at the same time: not later
    Outcome dropped = Run(c.call);
    EXPECT_EQ(dropped.successes, 1);
    EXPECT_EQ(Level(), level);
    // The recorders are not cleared between the two answers, so an unchanged count means that the
    // dropped one raised nothing.
    EXPECT_EQ(rewardNews.raised.size(), c.news ? 1u : 0u);
    EXPECT_EQ(hubNews.rewards, c.hubRewards ? 1 : 0);
  }
}

// The answers without a levelling part: the member they carry replaces the player's.
TEST_F(FunctionAnswersTest, OtherAnswersReplaceTheirMemberOfThePlayersData) {
  struct Case {
    std::string function;
    Call call;
    // A function rather than a ready value, because the save time is handed out when the case
    // runs, in the order of the cases.
    std::function<json(const std::string& savedAt)> answer;
    // Must be false for an empty player and true once the answer is applied; the loop checks both.
    std::function<bool(const game::PlayerData&)> applied;
  };
  const json equipped = {{"EquippedWeapons", {{"MaxAmount", 2}, {"EquippedItemData", {{{"FriendlyId", "weapon_revolver"}, {"InstanceId", 7}}}}}}};
  // Each level can be missing, so the chain stops at the first absent one. An empty player gives
  // false here instead of reading a missing record.
  const auto hasRevolver = [](const game::PlayerData& player) {
    const auto& items = player.EquippedItems();
    return items && items->EquippedWeapons && items->EquippedWeapons->HasEquipped("weapon_revolver");
  };
  const Case cases[] = {
      {"OnInventoryUpdated",
       [](PlayFabManager& m, Outcome& o) { m.UpdateInventoryItems({}, o.success(), o.error()); },
       [&](const std::string& at) { return json{{"EquippedItems", equipped}, {"SaveTime", at}}; }, hasRevolver},
      {"RemoveItemFromInventory",
       [](PlayFabManager& m, Outcome& o) { m.DeleteItemsFromInventory({kPotion}, o.success(), o.error()); },
       [&](const std::string& at) { return json{{"EquippedItems", equipped}, {"SaveTime", at}}; }, hasRevolver},
      {"OnHealthRefilled",
       [](PlayFabManager& m, Outcome& o) { m.OnHealthRefill(kPotion, o.success(), o.error()); },
       [](const std::string& at) { return json{{"PlayerStats", {{"Level", 3}, {"CurrentHP", 80.0}}}, {"SaveTime", at}}; },
       [](const game::PlayerData& player) {
         const auto& stats = player.PlayerStats();
         // 80 has an exact float value, so comparing with == is sound here.
         return stats && stats->CurrentHP == 80.0f;
       }},
      {"CreateTask",
       [](PlayFabManager& m, Outcome& o) { m.ActivateTask(game::TaskType::None, o.success(), o.error()); },
       [](const std::string& at) { return json{{"ActiveTasks", json::object()}, {"SaveTime", at}}; },
       [](const game::PlayerData& player) { return player.TaskData().has_value(); }},
  };
  game::TaskManager::Instance();  // stores the answers' task lists, as in the game
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    // Each case starts from a player without the member, so only its own answer can set it.
    Mirror().Player = game::PlayerData();
    ASSERT_FALSE(c.applied(Mirror().Player));
    // The save time keeps rising from case to case, although the player is emptied each time.
    AnswerWith(c.function, c.answer(NextSaveTime()));
    const Outcome out = Run(c.call);
    EXPECT_EQ(out.successes, 1);
    EXPECT_TRUE(c.applied(Mirror().Player));
  }
}

// Every operation that must read a record ends at its error callback when the answer holds none,
// so that a screen waiting on it always closes.
TEST_F(FunctionAnswersTest, AnAnswerWithoutARecordToReadEndsAtTheErrorCallback) {
  struct Case {
    std::string function;
    Call call;
  };
  const Case cases[] = {
      {"OnInventoryUpdated", [](PlayFabManager& m, Outcome& o) { m.UpdateInventoryItems({}, o.success(), o.error()); }},
      {"CreateTask", [](PlayFabManager& m, Outcome& o) { m.ActivateTask(game::TaskType::None, o.success(), o.error()); }},
      {"ResolveTask", [](PlayFabManager& m, Outcome& o) { m.ResolveTask({1, false}, o.success(), o.error()); }},
      {"RemoveItemFromInventory",
       [](PlayFabManager& m, Outcome& o) { m.DeleteItemsFromInventory({kPotion}, o.success(), o.error()); }},
      {"OnHubVisited", [](PlayFabManager& m, Outcome& o) { m.NotifyHubVisit({}, o.success(), o.error()); }},
      {"OnHubAlienOffload",
       [](PlayFabManager& m, Outcome& o) { m.OffloadAliensIntoTheHub({}, [&o](const auto&) { ++o.successes; }, o.error()); }},
      {"OnARSceneStart",
       [](PlayFabManager& m, Outcome& o) {
         m.NotifyARSceneStart(game::InvasionInfo(), [&o](const auto&) { ++o.successes; }, o.error());
       }},
      {"OnARSceneEnd",
       [](PlayFabManager& m, Outcome& o) {
         m.NotifyARSceneEnd(game::InvasionInfo(), [&o](const auto&) { ++o.successes; }, o.error());
       }},
      {"UpdateFitnessData", [](PlayFabManager& m, Outcome& o) { m.UploadFitnessData(o.success(), o.error()); }},
      {"OnMapUpdate",
       [](PlayFabManager& m, Outcome& o) { m.UpdateMap({}, [&o](const auto&) { ++o.successes; }, o.error()); }},
      {"GetRewardForInvasion", [](PlayFabManager& m, Outcome& o) { m.GetInvasionReward("u241jz8c", o.success(), o.error()); }},
      {"GrantSpecialReward",
       [](PlayFabManager& m, Outcome& o) { m.ObtainSpecialReward("pack", RewardLabel::StarterPack, o.success(), o.error()); }},
      {"OnHealthRefilled", [](PlayFabManager& m, Outcome& o) { m.OnHealthRefill(kPotion, o.success(), o.error()); }},
  };
  // Three ways to hold no record: no result at all, a plain text, and an array of numbers where an
  // object is expected.
  const std::optional<json> unreadable[] = {std::nullopt, json("no record here"), json::array({1, 2})};
  for (const Case& c : cases) {
    for (const auto& answer : unreadable) {
      SCOPED_TRACE(c.function + " answering " + (answer ? answer->dump() : "nothing"));
      // Each function meets several answers, so an older message must not satisfy the log check of
      // this round.
      log.Clear();
      AnswerWith(c.function, answer);
      const Outcome out = Run(c.call);
      EXPECT_EQ(out.successes, 0);
      // Exactly one error: the callback must neither be skipped nor run twice.
      EXPECT_EQ(out.errors.size(), 1u);
      // The message belongs to the missing result. The text and the array are results that arrive
      // but can't be read as the record, so the message isn't asked for there.
      if (!answer) EXPECT_TRUE(log.Contains("CloudScript API returned null FunctionResult response:" + c.function));
    }
  }
}

TEST_F(FunctionAnswersTest, TheInvasionStartTellsTheMapOfTheHubWhenTheAnswerNamesOne) {
  ListenForHubNews();
  // State 2 has to arrive in the news as HubState::Invasion, checked below.
  AnswerWith("OnHubInvasionStart", json{{"HubId", "u241jz8c"}, {"HubState", 2}});
  Outcome started = Run([](PlayFabManager& m, Outcome& o) { m.StartHubInvasion("u241jz8c", o.success(), o.error()); });
  EXPECT_EQ(started.successes, 1);
  ASSERT_EQ(hubNews.updates.size(), 1u);
  ASSERT_EQ(hubNews.updates[0].size(), 1u);
  EXPECT_EQ(hubNews.updates[0][0].HubState, game::HubState::Invasion);

  // Here the operation succeeds without an answer. The recorded updates are kept from the first
  // call, so a size that stays at 1 shows that no second news was raised.
  AnswerWith("OnHubInvasionStart", std::nullopt);
  started = Run([](PlayFabManager& m, Outcome& o) { m.StartHubInvasion("u241jz8c", o.success(), o.error()); });
  EXPECT_EQ(started.successes, 1);
  EXPECT_EQ(hubNews.updates.size(), 1u);
}

TEST_F(FunctionAnswersTest, TheTestAttackTellsTheMapOnlyOfAListOfHubs) {
  ListenForHubNews();
  struct Case {
    std::optional<json> answer;
    // Counts raised events, not hubs: a list with one hub gives 1, while an empty list and a
    // missing answer both give 0. The call succeeds in each case.
    std::size_t news;
  };
  const Case cases[] = {
      {json{{"UpdatedHubs", {{{"HubId", "u241jz8c"}, {"HubState", 1}}}}}, 1},
      {json{{"UpdatedHubs", json::array()}}, 0},
      {std::nullopt, 0},
  };
  for (const Case& c : cases) {
    hubNews.updates.clear();
    AnswerWith("StartHubAttackTESTFUNCTION", c.answer);
    const Outcome out = Run([](PlayFabManager& m, Outcome& o) { m.TestStartAttack("u241jz8c", o.success(), o.error()); });
    EXPECT_EQ(out.successes, 1);
    EXPECT_EQ(hubNews.updates.size(), c.news);
  }
}

TEST_F(FunctionAnswersTest, TheMapUpdateAnnouncesRewardsBeforeItAppliesAndThenRebuildsHubTimers) {
  // Reads the player's level at the moment the news arrives, which reveals the order of the two
  // steps; looking after the call would show the new level in either order.
  struct LevelAtNews {
    std::function<int()> level;
    std::vector<int> levels;
    void OnNews(const std::vector<game::ItemInfo>&, RewardLabel) { levels.push_back(level()); }
  } atNews{[this] { return Level(); }, {}};
  game::DataEvents::OnRewardedItemsObtained().Add(&atNews, &LevelAtNews::OnNews);
  json answer = LevellingAnswer(7, NextSaveTime());
  // Five minutes ahead, so the hub's state still has time to run when the timers are rebuilt and a
  // timer for it can be found below.
  const std::string ends = protocol::FormatIsoDateTime(engine::Time::UtcNow() + std::chrono::minutes(5));
  answer["UpdatedHubs"] = {{{"HubId", "u241jz8c"}, {"HubState", 1}, {"NextStateChange", ends}}};
  AnswerWith("OnMapUpdate", answer);

  // Keeps a copy, because the callback only receives a reference and the checks come after the
  // call has ended.
  std::optional<game::OnMapUpdateResponse> handed;
  Outcome out = Run([&](PlayFabManager& m, Outcome& o) {
    m.UpdateMap({}, [&](const game::OnMapUpdateResponse& r) { handed = r; ++o.successes; }, o.error());
  });

  // A single 0 also proves that the news was raised once.
  EXPECT_EQ(atNews.levels, std::vector<int>{0});  // the news came before the level was applied
  EXPECT_EQ(Level(), 7);
  ASSERT_TRUE(handed && handed->UpdatedHubs);
  EXPECT_EQ(handed->UpdatedHubs->size(), 1u);
  // The timer is found under the hub's own id, the one the answer named.
  EXPECT_TRUE(game::TimerManager::Instance()->GetTimerById(game::TimerType::Hub, "u241jz8c"));
  EXPECT_TRUE(log.Contains("[PlayfabManager] Running MapUpdate, attempt 1"));
}

TEST_F(FunctionAnswersTest, SpecialRewardNewsComeOnlyWhenSomeRewardShowsItems) {
  struct Case {
    // One shown item anywhere releases the news of the whole answer. Two entries showing nothing
    // give no news, while an empty one followed by one with an item gives two, with lists of 0 and
    // 1 items.
    std::vector<json> shown;  // per reward entry
    std::vector<std::size_t> news;  // the sizes of the lists announced
  };
  const Case cases[] = {
      {{json::array(), json::array()}, {}},
      {{json::array(), json::array({kShown})}, {0, 1}},
  };
  ListenForRewardNews();
  for (const Case& c : cases) {
    rewardNews.raised.clear();
    json rewards = json::array();
    // Since rewards is already an array, each braced pair of members is appended as one object.
    for (const auto& shown : c.shown) rewards.push_back({{"ObtainedItems", json::array()}, {"ShownItems", shown}});
    AnswerWith("GrantSpecialReward", json{{"ItemRewards", rewards}, {"SaveTime", NextSaveTime()}});
    const Outcome out = Run([](PlayFabManager& m, Outcome& o) {
      m.ObtainSpecialReward("starter_pack", RewardLabel::StarterPack, o.success(), o.error());
    });
    EXPECT_EQ(out.successes, 1);
    std::vector<std::size_t> sizes;
    for (const auto& [items, label] : rewardNews.raised) {
      // Collects the sizes in the order raised, so the comparison below checks the order of the
      // entries too.
      sizes.push_back(items.size());
      EXPECT_EQ(label, RewardLabel::StarterPack);
    }
    EXPECT_EQ(sizes, c.news);
  }
}

TEST_F(FunctionAnswersTest, AFinishedTutorialReplacesThePlayedListAndFailuresAreOnlyLogged) {
  // The numbers are tutorial ids: 0 is read as StarterPack and 5 as Hub.
  AnswerWith("OnTutorialFinished", json::array({0, 5}));
  Manager().NotifyTutorialFinished(game::TutorialID::Hub);
  // This operation takes no callbacks, so the arrival of the list in the player's data is the sign
  // that it has ended.
  ASSERT_TRUE(Until([&] { return Mirror().Player.TutorialsPlayed().has_value(); }));
  EXPECT_EQ(*Mirror().Player.TutorialsPlayed(),
            (std::vector<game::TutorialID>{game::TutorialID::StarterPack, game::TutorialID::Hub}));

  Client().Faults().FailNext("OnTutorialFinished", backend::ErrorCodes::Internal);
  Manager().NotifyTutorialFinished(game::TutorialID::Combat);
  Client().Faults().FailNext("TutorialReset", backend::ErrorCodes::Internal);
  Manager().ResetTutorial(game::TutorialID::Combat);
  // With no callback to report a failure, the log is what the test can wait on.
  ASSERT_TRUE(Until([&] { return log.ContainsPart("[PlayFabMethodsWrapper] OnTutorialFinished had an error"); }));
  EXPECT_TRUE(log.ContainsPart("[PlayFabMethodsWrapper] TutorialReset had an error"));
  // Still the two entries from the first answer: the failed calls neither added Combat nor emptied
  // the list.
  EXPECT_EQ(Mirror().Player.TutorialsPlayed()->size(), 2u);
}

TEST_F(FunctionAnswersTest, ADeletedAccountIsLoggedOut) {
  // Set first, so that its absence after the deletion means something. The player id was already
  // stored by the fixture.
  Settings().SetDeviceID(kAndroidId);
  const Outcome out = Run([](PlayFabManager& m, Outcome& o) { m.DeleteAccount(o.success(), o.error()); });
  EXPECT_EQ(out.successes, 1);
  // The login has to end in three places: the manager's state, the stored ids and the client's
  // session.
  EXPECT_FALSE(Manager().IsLoggedIn());
  EXPECT_FALSE(Settings().PlayFabPlayerId());
  EXPECT_FALSE(Settings().DeviceID());
  EXPECT_FALSE(Client().IsClientLoggedIn());
}

}  // namespace
