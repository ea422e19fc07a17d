#include "Scripts/Core/Data/TitleData/TitleData.h"

#include <map>
#include <string>

#include "Scripts/AR/ARFightResult.h"
#include "helpers/EngineTest.h"

namespace {

using namespace game;

class TitleDataTest : public EngineTest {};

TEST_F(TitleDataTest, ExperienceForAliensByResultAndTier) {
  TitleData title;
  title.AlienXPTitleData = AlienXPTitleData(TierXPData(10, 20, 30), TierXPData(15, 25, 35), 0);
  EXPECT_EQ(title.GetXPForAlien(static_cast<int>(ARFightResult::ALIEN_CAUGHT), 1), 15);
  EXPECT_EQ(title.GetXPForAlien(static_cast<int>(ARFightResult::ALIEN_KILLED), 2), 20);
  EXPECT_EQ(title.GetXPForAlien(static_cast<int>(ARFightResult::PLAYER_RUNAWAY), 3), 30) << "any result but a catch uses the kill table";
  for (int tier : {0, 4}) {
    log.Clear();
    EXPECT_EQ(title.GetXPForAlien(static_cast<int>(ARFightResult::ALIEN_CAUGHT), tier), 0);
    EXPECT_TRUE(log.Contains("[Getting XP for Aliens] Cannot get XP for given tier!"));
  }
  log.Clear();
  EXPECT_EQ(TitleData().GetXPForAlien(static_cast<int>(ARFightResult::ALIEN_CAUGHT), 1), 0) << "no table: nothing, not a crash";
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
}

TEST_F(TitleDataTest, HubLevelsJailsAndStateDurations) {
  const HubExperienceBrackets brackets(100, 200, 300, 400, 500);
  for (auto [exp, level] : {std::pair{99, 1}, {100, 2}, {399, 4}, {400, 5}, {10000, 5}})
    EXPECT_EQ(brackets.GetLevelFromExp(exp), level) << exp;

  const JailTierCapacity capacity(3, 2, 1);
  EXPECT_EQ(capacity.GetTierInfo(1), 3);
  EXPECT_EQ(capacity.GetTierInfo(3), 1);
  EXPECT_EQ(capacity.GetTierInfo(0), -1);
  const JailInfo jail(24, capacity, std::nullopt, JailTierCapacity(9, 9, 9), std::nullopt, capacity);
  EXPECT_EQ(jail.GetTierLevel(3)->TierOne, 9);
  EXPECT_EQ(jail.GetTierLevel(2), nullptr) << "a level the title data leaves out";
  EXPECT_EQ(jail.GetTierLevel(6), nullptr);

  InvasionsSetup setup;
  setup.AttackedHubDuration = 600;
  setup.InvasionDuration = 300;
  setup.DestroyedHubDuration = 900;
  EXPECT_EQ(setup.GetStateDuration(HubState::UnderAttack), 600);
  EXPECT_EQ(setup.GetStateDuration(HubState::Invasion), 300);
  EXPECT_EQ(setup.GetStateDuration(HubState::Destroyed), 900);
  EXPECT_EQ(setup.GetStateDuration(HubState::Normal), -1);
  EXPECT_TRUE(log.Contains(
      "[InvasionsSetup title data] Trying to get duration for the state Normal to hub list, but it cannot be found!"));
}

TEST_F(TitleDataTest, DownloadFillsPresentKeysAndLeavesAbsentOrBrokenOnesNone) {
  TitleData title;
  title.LevelTitleData = LevelTitleData();
  title.InvasionsSetup = InvasionsSetup();  // from an earlier login
  const std::map<std::string, std::string> download{
      {"FitnessData", R"({"Milestone1Steps":5000,"Milestone2Steps":10000})"},
      {"AlienXPList", R"({"kill":{"Tier1":1,"Tier2":2,"Tier3":3}})"},
      {"DefaultInventorySizes", R"({"InventoryTypeSizes":[]})"},
      {"AlienData", R"({"Aliens":[{"FriendlyId":"alien_cthulhu","AlienTier":3}]})"},
      {"HubData", R"({"Exp":{"LevelOne":5}})"},
      {"Tasks", R"({"Common":[{"Type":1,"RewardType":99}]})"},  // undecodable
      {"DamageTypesSetup", "{\"superEffectivenessMult\": 2"},     // truncated
      {"LevellingData", R"({"BaseXP":7})"},
  };
  title.ApplyDownloadedTitleData(download);
  EXPECT_EQ(title.FitnessTitleData->Milestone2Steps, 10000);
  EXPECT_EQ(title.AlienXPTitleData->Kill->Tier3, 3);
  EXPECT_TRUE(title.DefaultInventorySizes->InventoryTypeSizes->empty());
  EXPECT_EQ(title.AlienTitleData->GetProperties("alien_cthulhu")->AlienTier, 3);
  EXPECT_EQ(title.HubTitleData->hubExperienceBrackets->LevelOne, 5);
  EXPECT_FALSE(title.TasksTitleData.has_value());
  EXPECT_FALSE(title.DamageTypesTitleData.has_value());
  EXPECT_FALSE(title.InvasionsSetup.has_value()) << "an absent key leaves its table none";
  EXPECT_TRUE(title.LevelTitleData.has_value()) << "the levelling keys are not downloaded";
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 2);
  EXPECT_TRUE(log.ContainsPart("[Json] Cannot read title data Tasks: \"Common[0].RewardType\" must name a TaskRewardType, not 99"));
  EXPECT_TRUE(log.ContainsPart("[Json] Cannot read title data DamageTypesSetup: "));
}

}  // namespace
