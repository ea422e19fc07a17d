// A fight from the scene's start to its end report: the four endings, what each pays and costs,
// the items used up, the reports refused because they do not fit the fight the server chose, a
// re-sent report, the combat tutorial's own report and the first-fight reward that comes with it.
#include <functional>
#include <ostream>
#include <string>
#include "protocol/FloatText.h"
#include "server_rules/world/WorldRulesTest.h"

using nlohmann::json;

namespace {

constexpr int kBagAlienId = 900;
constexpr double kReportedHealth = 60.0;

struct Outcome {
  const char* name;
  int result;  // ARFightResult.AlienFightResult
  int webs;    // thrown
  int shots;   // of the projectile gun
  int potions;
};
void PrintTo(const Outcome& c, std::ostream* out) { *out << c.name; }

class FightOutcomes : public WorldRulesTest, public ::testing::WithParamInterface<Outcome> {
 protected:
  void SetUp() override {
    ids = Arm();
    SetKey(server::rules::keys::kCaughtAliens, json::array({{{"InstanceId", kBagAlienId}, {"FriendlyId", "alien_gloop"}}}));
    AddXp(150);  // into level 2, so that a death has XP of its level to lose
  }
  std::map<std::string, int> ids;
};

TEST_P(FightOutcomes, TheEndReportPaysAndCostsWhatTheEndingMeans) {
  const Outcome& c = GetParam();
  const game::PlayerStats before = Stats();
  const int ammo = StackOf("ammo_small-bore"), webs = StackOf("weapon_web_normal"), potions = StackOf("item_large_potion");
  const game::OnARSceneStartResponse start = SceneStart();
  ASSERT_TRUE(start.NextAlienToFightWith.has_value());
  const game::AlienInstance alien = *start.NextAlienToFightWith;
  const int tier = AlienTier(alien.FriendlyId);
  EXPECT_GT(alien.InstanceId, 0);
  EXPECT_NE(alien.InstanceId, kBagAlienId) << "a fresh instance ID";
  EXPECT_GE(tier, 1) << alien.FriendlyId << " is a kind of the title data";
  EXPECT_NE(alien.FriendlyId, "alien_tutorial_gotgaari");
  EXPECT_EQ(FightStart(), json::object());

  json resources = json::array();
  if (c.webs > 0) resources.push_back(UsedResource("weapon_web_normal", c.webs));
  if (c.potions > 0) resources.push_back(UsedResource("item_large_potion", c.potions));
  const json shots = c.shots > 0 ? Shots(ids["weapon_poisongun"], c.shots) : json::array();
  const json report = Report(alien, c.result, kReportedHealth, resources, shots);
  const game::OnARSceneEndResponse end = SceneEnd(report);

  ASSERT_TRUE(end.SaveTime && start.SaveTime);
  EXPECT_GT(*end.SaveTime, *start.SaveTime);
  ASSERT_TRUE(end.CurrentStats && end.CaughtAliens && end.EncounteredAliens && end.EquippedItemTypes && end.InvadedHubs);
  const game::PlayerStats& stats = *end.CurrentStats;
  const auto& bag = *end.CaughtAliens;
  switch (c.result) {
    case 0:
      ASSERT_EQ(bag.size(), 2u);
      EXPECT_EQ(bag.back().InstanceId, alien.InstanceId);
      EXPECT_EQ(bag.back().FriendlyId, alien.FriendlyId);
      EXPECT_EQ(stats.TotalXP, before.TotalXP + CatchXp(tier)) << "the XP the end page promised";
      EXPECT_FLOAT_EQ(stats.CurrentHP, static_cast<float>(kReportedHealth));
      break;
    case 1:
      EXPECT_EQ(bag.size(), 1u);
      EXPECT_EQ(stats.TotalXP, before.TotalXP + KillXp(tier));
      break;
    case 2:
      EXPECT_TRUE(bag.empty()) << "a death costs the last caught alien";
      EXPECT_EQ(stats.TotalXP, before.PrevLevelXP) << "and the XP of the level";
      EXPECT_EQ(stats.CurrentLevelXP, 0);
      EXPECT_EQ(stats.Level, before.Level);
      EXPECT_FLOAT_EQ(stats.CurrentHP, stats.MaxHP * 0.25f) << "the player comes back with some health";
      break;
    case 3:
      EXPECT_EQ(bag.size(), 1u);
      EXPECT_EQ(stats.TotalXP, before.TotalXP);
      EXPECT_FLOAT_EQ(stats.CurrentHP, static_cast<float>(kReportedHealth));
      break;
  }
  const auto met = std::find_if(end.EncounteredAliens->begin(), end.EncounteredAliens->end(),
                                [&](const auto& e) { return e.FriendlyId == alien.FriendlyId; });
  ASSERT_NE(met, end.EncounteredAliens->end());
  EXPECT_EQ(met->MetCount, 1);
  EXPECT_EQ(met->CaughtCount, c.result == 0 ? 1 : 0);
  EXPECT_EQ(met->KilledCount, c.result == 1 ? 1 : 0);

  EXPECT_EQ(StackOf("ammo_small-bore"), ammo - c.shots);
  EXPECT_EQ(StackOf("weapon_web_normal"), webs - c.webs);
  EXPECT_EQ(StackOf("item_large_potion"), potions - c.potions);
  EXPECT_EQ(end.ItemInstances.has_value(), c.webs + c.shots + c.potions > 0)
      << "the instances come with an answer whose items changed";
  EXPECT_TRUE(end.DeletedItems && end.DeletedItems->empty());

  // The client re-sends a report whose answer it did not get: answered, not paid again.
  const game::OnARSceneEndResponse again = SceneEnd(report);
  ASSERT_TRUE(again.CurrentStats && again.CaughtAliens);
  EXPECT_EQ(again.CurrentStats->TotalXP, stats.TotalXP);
  EXPECT_EQ(again.CaughtAliens->size(), bag.size());
  EXPECT_EQ(StackOf("ammo_small-bore"), ammo - c.shots);
  EXPECT_GT(*again.SaveTime, *end.SaveTime);
}

INSTANTIATE_TEST_SUITE_P(Endings, FightOutcomes,
                         ::testing::Values(Outcome{"caught", 0, 2, 3, 0}, Outcome{"killed", 1, 0, 8, 0},
                                           Outcome{"player_killed", 2, 0, 4, 1}, Outcome{"run_away", 3, 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A report that does not fit the fight: refused, nothing changed, and the fight's true report is
// still accepted afterwards.
struct Forgery {
  const char* name;
  int httpCode;
  bool fightStarted;
  std::function<json(WorldRulesTest&, const game::AlienInstance&, std::map<std::string, int>&)> report;
};
void PrintTo(const Forgery& c, std::ostream* out) { *out << c.name; }

class FightForgeries : public WorldRulesTest, public ::testing::WithParamInterface<Forgery> {};

TEST_P(FightForgeries, AreRefusedAndChangeNothing) {
  const Forgery& c = GetParam();
  auto ids = Arm();
  const game::AlienInstance alien = ChosenAlien();
  if (c.fightStarted) FightStart();
  const json report = c.report(*this, alien, ids);
  const json before = Snapshot();

  EXPECT_WORLD_REFUSED(Fn("OnARSceneEnd", report), c.httpCode);
  EXPECT_EQ(Snapshot(), before);

  if (!c.fightStarted) FightStart();
  const auto end = SceneEnd(Report(alien, 0, kReportedHealth, Webs(1)));
  ASSERT_TRUE(end.CaughtAliens.has_value());
  EXPECT_EQ(end.CaughtAliens->size(), 1u) << "the fight's own report is still accepted";
}

game::AlienInstance Other(const game::AlienInstance& alien, int instanceId, const std::string& friendlyId) {
  return game::AlienInstance(friendlyId, instanceId, alien.ScalingValues);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, FightForgeries,
    ::testing::Values(
        Forgery{"another_alien_instance", 400, true,
                [](auto&, const auto& alien, auto&) {
                  return WorldRulesTest::Report(Other(alien, alien.InstanceId + 1, alien.FriendlyId), 0, 60, WorldRulesTest::Webs(1));
                }},
        Forgery{"another_alien_kind", 400, true,
                [](auto&, const auto& alien, auto&) {
                  const std::string other = alien.FriendlyId == "alien_cthulhu" ? "alien_gloop" : "alien_cthulhu";
                  return WorldRulesTest::Report(Other(alien, alien.InstanceId, other), 0, 60, WorldRulesTest::Webs(1));
                }},
        Forgery{"catch_without_a_web", 400, true,
                [](auto&, const auto& alien, auto& ids) {
                  return WorldRulesTest::Report(alien, 0, 60, json::array(), WorldRulesTest::Shots(ids["weapon_poisongun"], 5));
                }},
        Forgery{"kill_without_a_weapon", 400, true,
                [](auto&, const auto& alien, auto&) { return WorldRulesTest::Report(alien, 1, 60); }},
        Forgery{"gun_not_equipped", 400, true,
                [](auto& test, const auto& alien, auto&) {
                  const int spare = test.Grant("weapon_poisongun")["InstancesIds"][0].template get<int>();
                  return WorldRulesTest::Report(alien, 1, 60, json::array(), WorldRulesTest::Shots(spare, 5));
                }},
        Forgery{"gun_not_owned", 404, true,
                [](auto&, const auto& alien, auto&) {
                  return WorldRulesTest::Report(alien, 1, 60, json::array(), WorldRulesTest::Shots(9999, 5));
                }},
        Forgery{"gun_of_another_kind", 400, true,
                [](auto&, const auto& alien, auto& ids) {
                  return WorldRulesTest::Report(
                      alien, 1, 60, json::array(),
                      json::array({WorldRulesTest::UsedInstance("weapon_poisongun", ids["weapon_poisongun"], 3, 5)}));
                }},
        Forgery{"potion_not_equipped", 400, true,
                [](auto& test, const auto& alien, auto&) {
                  test.Grant("item_small_potion", 2);
                  return WorldRulesTest::Report(alien, 0, 60,
                                                json::array({WorldRulesTest::UsedResource("weapon_web_normal", 1),
                                                             WorldRulesTest::UsedResource("item_small_potion", 1)}));
                }},
        Forgery{"won_before_the_fight_started", 409, false,
                [](auto&, const auto& alien, auto&) { return WorldRulesTest::Report(alien, 0, 60, WorldRulesTest::Webs(1)); }},
        Forgery{"tutorial_report_of_a_real_alien", 400, true,
                [](auto&, const auto& alien, auto&) {
                  json report = WorldRulesTest::Report(alien, 0, 60, WorldRulesTest::Webs(1));
                  report["TutorialFight"] = true;
                  return report;
                }}),
    [](const auto& info) { return std::string(info.param.name); });

class Fight : public WorldRulesTest {};

TEST_F(Fight, HealthIsNeverReportedAboveWhatThePlayerHadAndHealed) {
  Arm();
  const auto fightTo = [&](double health, json resources) {
    const game::AlienInstance alien = ChosenAlien();
    FightStart();
    return SceneEnd(Report(alien, 3, health, std::move(resources)));
  };
  const auto first = fightTo(10'000.0, json::array());
  const float maxHp = first.CurrentStats->MaxHP;
  EXPECT_FLOAT_EQ(first.CurrentStats->CurrentHP, maxHp);
  EXPECT_FLOAT_EQ(fightTo(20.0, json::array()).CurrentStats->CurrentHP, 20.0f);
  EXPECT_FLOAT_EQ(fightTo(maxHp, json::array()).CurrentStats->CurrentHP, 20.0f) << "no healing without a potion";
  const double heal = CatalogNumber("item_large_potion", "HealAmount");
  EXPECT_FLOAT_EQ(fightTo(maxHp, json::array({UsedResource("item_large_potion", 1)})).CurrentStats->CurrentHP,
                  static_cast<float>(std::min<double>(maxHp, 20.0 + heal)));
}

TEST_F(Fight, WornOutItemsAreDestroyedAndUnequippedAndABeamSpendsItsCharge) {
  auto ids = Arm();
  const game::AlienInstance alien = ChosenAlien();
  FightStart();
  clock->Advance(std::chrono::seconds(10));
  const json used = json::array({UsedInstance("shield_basic", ids["shield_basic"], 5, 0, 0, 500.0),
                                 UsedInstance("weapon_heatgun", ids["weapon_heatgun"], 2, 0, 2)});
  const auto end = SceneEnd(Report(alien, 1, 50.0, json::array(), used));

  ASSERT_TRUE(end.DeletedItems && end.DeletedItems->size() == 1u);
  const game::ItemInfo& destroyed = end.DeletedItems->front();
  EXPECT_EQ(destroyed.Id.Value, "shield_basic");
  EXPECT_EQ(destroyed.InstancesIds, std::optional<std::vector<int>>({ids["shield_basic"]}));
  EXPECT_TRUE(end.EquippedItemTypes->EquippedShields->EquippedItemData->empty()) << "unequipped";
  ASSERT_TRUE(end.ItemInstances.has_value());
  EXPECT_EQ(end.ItemInstances->GetItemRecord("shield_basic"), nullptr) << "gone from the instances";

  const auto* beam = end.ItemInstances->GetItemRecord("weapon_heatgun");
  ASSERT_NE(beam, nullptr);
  const auto* charge = game::AsChargeable(beam->Instances->front().get());
  ASSERT_NE(charge, nullptr) << "a chargeable weapon keeps its chargeable record";
  EXPECT_FLOAT_EQ(charge->ChargePoints, 50.0f) << "full, less 2 s of beam at DepleteRate 25";
  EXPECT_EQ(charge->TimeEnd, clock->UtcNow() + std::chrono::seconds(4)) << "50 points at RechargeRate 12.5";
  EXPECT_FLOAT_EQ(charge->Durability, 110.0f - 2.0f);
}

// The levelling part is written from the contract's record: a float as its shortest text, as the
// game writes it (the float of 87.3 is not 87.30000305175781 on the wire or in the store; a shield
// of 100 worn by 66.6 has 33.4 left, not 33.400000000000006), and the members the fight did not
// change are left out, never null.
TEST_F(Fight, TheLevellingPartTravelsAsTheContractWritesIt) {
  auto ids = Arm();
  const game::AlienInstance alien = ChosenAlien();
  FightStart();
  const json used = json::array({UsedInstance("shield_basic", ids["shield_basic"], 5, 0, 0, 66.6)});
  const json end = Fn("OnARSceneEnd", Report(alien, 3, static_cast<double>(protocol::AsWritten(87.3f)), json::array(), used));

  EXPECT_EQ(end["CurrentStats"]["CurrentHP"].dump(), "87.3");
  EXPECT_EQ(Key(server::rules::keys::kPlayerStats)["CurrentHP"].dump(), "87.3");
  const double maxDurability = CatalogNumber("shield_basic", "MaxDurability");
  const json& shields = end["ItemInstances"]["Items"];
  const auto shield = std::find_if(shields.begin(), shields.end(), [](const json& i) { return i["FriendlyId"] == "shield_basic"; });
  ASSERT_NE(shield, shields.end());
  EXPECT_EQ((*shield)["Instances"][0]["Durability"].dump(),
            json(protocol::AsWritten(static_cast<float>(maxDurability - 66.6))).dump());
  for (const char* unchanged : {"LevelsReached", "ItemRewards", "ActiveTasks"})
    EXPECT_FALSE(end.contains(unchanged)) << unchanged;
}

// The scene start's answer is written from the contract's record: the alien's multipliers as the
// floats' shortest texts (as the game writes them back in its end report), the equipment as stored.
TEST_F(Fight, TheSceneStartAnswerTravelsAsTheContractWritesIt) {
  Arm();
  const json start = Fn("OnARSceneStart", SceneStartData());
  const json& scaling = start["NextAlienToFightWith"]["ScalingValues"];
  ASSERT_EQ(scaling.size(), 5u);
  for (const auto& [name, value] : scaling.items())
    EXPECT_EQ(value.dump(), json(protocol::AsWritten(value.get<float>())).dump()) << name;
  EXPECT_EQ(start["EquippedItems"], Key(server::rules::keys::kEquippedItems));
}

TEST_F(Fight, TheSceneStartBringsChargesUpToNow) {
  auto ids = Arm();
  const game::AlienInstance alien = ChosenAlien();
  FightStart();
  SceneEnd(Report(alien, 1, 50.0, json::array(), json::array({UsedInstance("weapon_heatgun", ids["weapon_heatgun"], 2, 0, 4)})));
  clock->Advance(std::chrono::seconds(2));  // 0 points after 4 s of beam; 25 recharged since
  const auto start = SceneStart();
  const auto* beam = start.PlayerInventoryInstances->GetItemRecord("weapon_heatgun");
  ASSERT_NE(beam, nullptr);
  const auto* charge = game::AsChargeable(beam->Instances->front().get());
  ASSERT_NE(charge, nullptr);
  EXPECT_FLOAT_EQ(charge->ChargePoints, 25.0f);
  EXPECT_EQ(charge->TimeEnd, clock->UtcNow() + std::chrono::seconds(6));
}

TEST_F(Fight, AnOrdinaryFightIsAgainstATierThePlayersLevelReached) {
  for (int i = 0; i < 20; ++i) {
    const game::AlienInstance alien = ChosenAlien();
    EXPECT_EQ(AlienTier(alien.FriendlyId), 1) << alien.FriendlyId << " at level 1";
  }
}

TEST_F(Fight, TheCombatTutorialsReportPaysItsAlienOncePerAccount) {
  SceneStart();
  json report = Report(game::AlienInstance("alien_cthulhu", -9999, std::nullopt), 0, 80.0);
  report["TutorialFight"] = true;
  const auto end = SceneEnd(report);
  ASSERT_TRUE(end.CaughtAliens && end.CaughtAliens->size() == 1u);
  EXPECT_EQ(end.CaughtAliens->front().FriendlyId, "alien_cthulhu");
  EXPECT_GT(end.CaughtAliens->front().InstanceId, 0) << "a real instance ID instead of the client's -9999";
  EXPECT_EQ(end.CurrentStats->TotalXP, CatchXp(AlienTier("alien_tutorial_gotgaari")))
      << "the XP the end page showed for the tutorial's alien";

  SceneStart();
  const auto again = SceneEnd(report);
  EXPECT_EQ(again.CaughtAliens->size(), 1u) << "a replayed tutorial pays nothing more";
  EXPECT_EQ(again.CurrentStats->TotalXP, end.CurrentStats->TotalXP);

  json wrong = report;
  wrong["AlienFought"]["InstanceId"] = 5;
  EXPECT_WORLD_REFUSED(Fn("OnARSceneEnd", wrong), 400);
}

// The first-fight reward comes only with the combat tutorial's fight, once: while that fight is on
// (started, the tutorial unplayed) or once it was reported.
struct RewardCase {
  const char* name;
  std::function<void(WorldRulesTest&)> before;
  bool granted;
};

class FirstFightReward : public WorldRulesTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(FirstFightReward, IsGivenOnlyWithTheCombatTutorialsFight) {
  GetParam().before(*this);
  const json answer = Fn("GrantSpecialReward", "FirstFightReward");
  if (!GetParam().granted) {
    EXPECT_WORLD_REFUSED(answer, 409);
    EXPECT_EQ(StackOf("weapon_heatgun"), 0);
    return;
  }
  ASSERT_EQ(answer["ItemRewards"].size(), 1u) << answer;
  EXPECT_EQ(StackOf("weapon_heatgun"), 1);
  EXPECT_TRUE(Fn("GrantSpecialReward", "FirstFightReward")["ItemRewards"].empty()) << "once per player";
  EXPECT_EQ(StackOf("weapon_heatgun"), 1);
}

json TutorialReport() {
  json report = WorldRulesTest::Report(game::AlienInstance("alien_cthulhu", -9999, std::nullopt), 0, 80.0);
  report["TutorialFight"] = true;
  return report;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstFightReward,
    ::testing::Values(RewardCase{"without_any_fight", [](WorldRulesTest&) {}, false},
                      RewardCase{"before_the_fight_started", [](WorldRulesTest& t) { t.SceneStart(); }, false},
                      RewardCase{"in_the_tutorials_fight",
                                 [](WorldRulesTest& t) {
                                   t.SceneStart();
                                   t.FightStart();
                                 },
                                 true},
                      RewardCase{"in_a_fight_after_the_combat_tutorial",
                                 [](WorldRulesTest& t) {
                                   t.PlayFirstTutorials();
                                   t.SceneStart();
                                   t.FightStart();
                                 },
                                 false},
                      RewardCase{"after_the_tutorials_fight_was_reported",
                                 [](WorldRulesTest& t) {
                                   t.SceneStart();
                                   t.SceneEnd(TutorialReport());
                                   t.PlayFirstTutorials();
                                 },
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fight, ATutorialReportFromAPlayerWhoPlayedTheCombatTutorialPaysNothing) {
  PlayFirstTutorials();
  SceneStart();
  EXPECT_WORLD_REFUSED(Fn("OnARSceneEnd", TutorialReport()), 409);
  EXPECT_TRUE(Bag().empty());
  EXPECT_EQ(Stats().TotalXP, 0);
}

TEST_F(Fight, ANewSceneReplacesTheFightBeforeIt) {
  Arm();
  const game::AlienInstance first = ChosenAlien();
  const game::AlienInstance second = ChosenAlien();
  EXPECT_NE(first.InstanceId, second.InstanceId);
  FightStart();
  EXPECT_WORLD_REFUSED(Fn("OnARSceneEnd", Report(first, 0, 60, Webs(1))), 400);
  EXPECT_EQ(SceneEnd(Report(second, 0, 60, Webs(1))).CaughtAliens->size(), 1u);
}

}  // namespace
