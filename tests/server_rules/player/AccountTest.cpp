// Tutorials played and reset, the development levelling tool and account deletion.
#include "server_rules/player/PlayerRulesTest.h"

using nlohmann::json;

class Account : public PlayerRulesTest {
 protected:
  void SetUp() override { Login(); }
};

TEST_F(Account, TutorialsAreASetThatTheResetClearsFromTheGivenOneOn) {
  Fn("GrantSpecialReward", "StarterPack");  // the starter pack's tutorial hands it out before it ends
  for (const int id : {0, 1, 1, 42, 3}) Fn("OnTutorialFinished", id);
  const auto played = Decode<std::vector<game::TutorialID>>(Fn("OnTutorialFinished", 4), "TutorialsPlayed");
  EXPECT_EQ(played, (std::vector<game::TutorialID>{game::TutorialID::StarterPack, game::TutorialID::FirstEquipScreen,
                                                   game::TutorialID::Combat, game::TutorialID::OnMap}))
      << "a repeat and an unknown ID change nothing";

  EXPECT_EQ(Fn("TutorialReset", 3), json::array({0, 1}));
  EXPECT_EQ(Fn("TutorialReset", 0), json::array());
  EXPECT_EQ(Login()["TutorialsPlayed"], json::array());
  EXPECT_TRUE(Fn("GrantSpecialReward", "StarterPack")["ItemRewards"].empty()) << "rewards stay granted";
}

// The starter pack pays once, whatever the client sends again, and only to a player whose starter
// pack tutorial it is: one who played that tutorial without it is refused.
TEST_F(Account, TheStarterPackPaysOnceAndOnlyWithItsTutorial) {
  EXPECT_FALSE(Fn("GrantSpecialReward", "StarterPack")["ItemRewards"].empty());
  EXPECT_TRUE(Fn("GrantSpecialReward", "StarterPack")["ItemRewards"].empty()) << "a second call pays nothing";
  Fn("OnTutorialFinished", 0);
  EXPECT_TRUE(Fn("GrantSpecialReward", "StarterPack")["ItemRewards"].empty()) << "paid before: answered, not refused";

  ticket = Register("bob@example.com");
  Login();
  Fn("OnTutorialFinished", 0);
  EXPECT_RULE_REFUSED(Fn("GrantSpecialReward", "StarterPack"), 409, 1006);
  Fn("TutorialReset", 0);
  EXPECT_FALSE(Fn("GrantSpecialReward", "StarterPack")["ItemRewards"].empty()) << "its tutorial to play again";
}

TEST_F(Account, TheLevellingToolRaisesLevelsWithTheirRewards) {
  auto answer =
      Decode<game::ServerResultData::ServerResultLevelling>(Fn("LevellingTESTFUNCTION", 99), "ServerResultLevelling");
  EXPECT_EQ(answer.CurrentStats->Level, 1);
  EXPECT_EQ(answer.CurrentStats->CurrentLevelXP, 99);
  EXPECT_FALSE(answer.LevelsReached.has_value()) << "sent only when levels were gained";

  answer =
      Decode<game::ServerResultData::ServerResultLevelling>(Fn("LevellingTESTFUNCTION", 126), "ServerResultLevelling");
  const auto& stats = *answer.CurrentStats;
  EXPECT_EQ(stats.Level, 3) << "100 XP to level 2, 125 more to level 3";
  EXPECT_EQ(stats.PrevLevelXP, 225);
  EXPECT_EQ(stats.CurrentLevelXP, 0);
  EXPECT_EQ(stats.NextLevelXP, 225 + 156);
  EXPECT_FLOAT_EQ(stats.MaxHP, 120);
  ASSERT_EQ(answer.LevelsReached.value().size(), 2u);
  const auto& second = answer.LevelsReached->at(0);
  EXPECT_EQ(second.Level, 2);
  EXPECT_FLOAT_EQ(second.PreviousHealth, 100);
  EXPECT_FLOAT_EQ(second.NewHealth, 110);
  EXPECT_FALSE(second.ShownItems.value().empty());
  for (const auto& levelUp : *answer.LevelsReached)
    for (const auto& item : levelUp.ObtainedItems.value())
      if (!item.Stackable) {
        const auto* record = answer.ItemInstances->GetItemRecord(item.Id.Value);
        ASSERT_NE(record, nullptr) << item.Id.Value << " must come with its instance record";
        EXPECT_EQ(record->Instances->size(), item.InstancesIds->size());
      }
  EXPECT_TRUE(answer.SaveTime.has_value());
}

TEST_F(Account, TheLevellingToolIsRefusedOnTheProductionTitle) {
  const std::string production = Register("pat@example.com", "ORBPROD");
  const Reply reply = Call("ExecuteFunction", {{"FunctionName", "LevellingTESTFUNCTION"}, {"FunctionParameter", "100"}},
                           production, "ORBPROD");
  EXPECT_REFUSED(reply, 403, 1006);
}

TEST_F(Account, DeletingTakesTheSessionsOwnAccountOnly) {
  const std::string other = Register("bob@example.com");
  const std::string bobId = PlayerId(other);
  EXPECT_RULE_REFUSED(Fn("DeleteAccount", bobId), 400, 1001);
  EXPECT_EQ(Call("GetAccountInfo", json::object(), other).status, 200) << "bob is untouched";

  ASSERT_EQ(Call("LinkCustomID", {{"CustomId", "phone-1"}, {"ForceLink", false}}, ticket).status, 200);
  EXPECT_EQ(Fn("DeleteAccount", PlayerId(ticket)), json::object());
  EXPECT_REFUSED(Call("GetAccountInfo", json::object(), ticket), 401, 1002);
  EXPECT_REFUSED(Call("LoginWithCustomID", {{"CustomId", "phone-1"}, {"CreateAccount", false}}), 404, 1005);
  EXPECT_EQ(Call("LinkCustomID", {{"CustomId", "phone-1"}, {"ForceLink", false}}, other).status, 200)
      << "the device ID is free for another account";
  EXPECT_REFUSED(Call("LoginWithEmailAddress", {{"Email", "ann@example.com"}, {"Password", kGoodPassword}}), 401, 1003);
  EXPECT_FALSE(Register("ann@example.com").empty()) << "the e-mail is free again";
}
