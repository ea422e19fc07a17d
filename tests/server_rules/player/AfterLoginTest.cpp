// "OnAfterLogin": a new account's read-only data, read key by key with the client's records, the
// seed made once, and the newer-version notice.
#include "server_rules/player/PlayerRulesTest.h"

using nlohmann::json;

class AfterLogin : public PlayerRulesTest {
 protected:
  template <class T>
  T Read(const json& data, const char* key) {
    EXPECT_TRUE(data.contains(key)) << "the login answer lacks " << key;
    return Decode<T>(data.value(key, json()), key);
  }
};

TEST_F(AfterLogin, ANewAccountGetsEveryKeySeeded) {
  const json data = Login();
  EXPECT_EQ(data.size(), 10u);

  const auto stats = Read<game::PlayerStats>(data, "PlayerStats");
  EXPECT_EQ(stats.Level, 1);
  EXPECT_EQ(stats.TotalXP, 0);
  EXPECT_EQ(stats.PrevLevelXP, 0);
  EXPECT_EQ(stats.NextLevelXP, 100) << "BaseXP of the levelling data";
  EXPECT_FLOAT_EQ(stats.MaxHP, 100);
  EXPECT_FLOAT_EQ(stats.CurrentHP, 100);

  const auto fitness = Read<game::FitnessData>(data, "FitnessData");
  EXPECT_EQ(fitness.StepsTotal, 0);
  EXPECT_FALSE(fitness.Milestone1TodaySet);
  EXPECT_TRUE(Read<std::vector<game::AlienInstance>>(data, "CaughtAliens").empty());
  EXPECT_TRUE(Read<std::vector<std::string>>(data, "VisitedHubs").empty());
  EXPECT_TRUE(Read<std::vector<game::EncounteredAlien>>(data, "EncounteredAliens").empty());
  EXPECT_TRUE(Read<std::vector<game::TutorialID>>(data, "TutorialsPlayed").empty());
  EXPECT_TRUE(Read<game::TaskPlayerData>(data, "TaskData").ActiveTasks.value().empty());
  EXPECT_TRUE(Read<game::PlayerInventoryInstances>(data, "InventoryItemInstances").Items.value().empty());

  const auto sizes = Read<game::PlayerInventorySizes>(data, "InventorySizes");
  EXPECT_EQ(sizes.InventoryTypeSizes.value().size(), 10u) << "the title's default sizes";
  EXPECT_TRUE(sizes.StackablesSpaces.value().empty());

  const auto equipped = Read<game::EquippedItemTypes>(data, "EquippedItems");
  EXPECT_EQ(equipped.EquippedWeapons->MaxAmount, 2);
  EXPECT_EQ(equipped.EquippedItems->MaxAmount, 3);
  EXPECT_EQ(equipped.EquippedShields->MaxAmount, 1);
  EXPECT_EQ(equipped.EquippedOutfits->MaxAmount, 7);
  EXPECT_TRUE(equipped.EquippedWeapons->EquippedItemData.value().empty());
}

TEST_F(AfterLogin, TheSeedIsMadeOnceAndLaterLoginsKeepThePlayersData) {
  Login();
  Fn("OnTutorialFinished", 0);
  const json again = Login();
  EXPECT_EQ(again["TutorialsPlayed"], json::array({0})) << "a second login must not reseed";
}

TEST_F(AfterLogin, AnOlderClientIsToldTheReleasedVersion) {
  auto options = Options();
  options.latestReleasedVersion = "1.10.0";
  Open(options);
  ticket = Register("bob@example.com");
  const struct {
    const char* client;
    json expected;
  } cases[] = {{"1.9.7", "1.10.0"}, {"1.10", nullptr}, {"1.10.0", nullptr}, {"2.0.0-beta", nullptr}, {"0.9", "1.10.0"}};
  for (const auto& c : cases) {
    const json answer = Fn("OnAfterLogin", c.client);
    const auto response = Decode<game::OnAfterLoginResponse>(answer, "OnAfterLoginResponse");
    EXPECT_EQ(answer["UpdatedReleaseVersion"], c.expected) << c.client;
    EXPECT_FALSE(response.ReadOnlyData.value().empty()) << "the data comes along either way";
  }
}

TEST_F(AfterLogin, WithoutAReleasedVersionNoClientIsOutdated) {
  EXPECT_TRUE(Fn("OnAfterLogin", "0.0.1")["UpdatedReleaseVersion"].is_null());
}

TEST_F(AfterLogin, ALoginBringsTheWeaponsChargeUpToNow) {
  Login();
  const json reward = FirstFightReward();
  const int gun = reward["ItemRewards"][0]["ObtainedItems"][0]["InstancesIds"][0];
  SpendCharge(gun, 50);  // 4 s to full again at 12.5 points a second
  const auto chargeAfterLogin = [&] {
    const auto instances = Read<game::PlayerInventoryInstances>(Login(), "InventoryItemInstances");
    const auto* charge = game::AsChargeable(instances.GetItemRecord("weapon_heatgun")->Instances->front().get());
    EXPECT_NE(charge, nullptr);
    return charge ? std::make_pair(charge->ChargePoints, charge->TimeEnd) : std::make_pair(0.0f, engine::UtcTime{});
  };
  const engine::UtcTime full = clock->UtcNow() + std::chrono::seconds(4);

  clock->Advance(std::chrono::seconds(2));
  auto [points, end] = chargeAfterLogin();
  EXPECT_FLOAT_EQ(points, 75);
  EXPECT_EQ(end, full) << "still full at the same time";

  clock->Advance(std::chrono::seconds(10));
  std::tie(points, end) = chargeAfterLogin();
  EXPECT_FLOAT_EQ(points, 100);
  EXPECT_LE(end, clock->UtcNow());
}
