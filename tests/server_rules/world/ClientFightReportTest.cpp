// The game's own end report, as its records write it, is what the service's reader takes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Scripts/AR/ARFightResult.h"
#include "Scripts/Core/Data/Json/JsonText.h"
#include "rules/common/RuleError.h"
#include "rules/world/FightReport.h"

namespace {

using namespace game;

ARFightResult KillReport() {
  PlayerStateRecord state;
  state.CurrentPlayerHealthRecord = 40.0f;
  state.UsedResources.push_back(ItemInfo(true, 1, "potion_small", "", std::nullopt));
  ItemInstanceRecord gun("weapon_watergun", 41, InventoryItemType::Projectile, AmmoType::Small_bore,
                         ItemInstanceRecord::AmmoFriendlyIdOf(AmmoType::Small_bore));
  gun.Usages = 3;
  state.UsedItemInstance.push_back(gun);
  return ARFightResult(false, std::nullopt, AlienInstance("alien_slime", 305, AlienScalingSlice{}),
                       ARFightResult::ALIEN_KILLED, state);
}

TEST(ClientFightReport, ReadsAsWritten) {
  const ARFightResult result = KillReport();
  const auto report = server::rules::world::ReadFightReport(nlohmann::json::parse(ToJsonText(result)));
  EXPECT_FALSE(report.tutorialFight);
  EXPECT_EQ(report.alien.instanceId, 305);
  EXPECT_EQ(report.alien.friendlyId, "alien_slime");
  EXPECT_EQ(report.result, server::rules::world::FightResult::ALIEN_KILLED);
  EXPECT_DOUBLE_EQ(report.health, 40.0);
  ASSERT_EQ(report.resources.size(), 1u);
  EXPECT_EQ(report.resources[0].friendlyId, "potion_small");
  ASSERT_EQ(report.instances.size(), 1u);
  EXPECT_EQ(report.instances[0].instanceId, 41);
  EXPECT_EQ(report.instances[0].weaponType, InventoryItemType::Projectile);
  EXPECT_EQ(report.instances[0].usages, 3);
}

// The game keeps health and shield wear as floats; the rules take the numbers the report's text
// says (40.3, not the float's 40.299999237060547), which is what they store and answer with.
TEST(ClientFightReport, FloatsReadAsTheNumbersWritten) {
  ARFightResult result = KillReport();
  result.PlayerStateRecord.CurrentPlayerHealthRecord = 40.3f;
  result.PlayerStateRecord.UsedItemInstance[0].ShieldDurabilityTaken = 2.1f;
  const auto report = server::rules::world::ReadFightReport(nlohmann::json::parse(ToJsonText(result)));
  EXPECT_EQ(report.health, 40.3);
  EXPECT_EQ(report.instances[0].shieldDurabilityTaken, 2.1);
}

// A report the rules refuse names the member at fault under the report's name.
TEST(ClientFightReport, ARefusalNamesTheMember) {
  nlohmann::json report = nlohmann::json::parse(ToJsonText(KillReport()));
  report["PlayerStateRecord"]["UsedItemInstance"][0]["Usages"] = "three";
  try {
    server::rules::world::ReadFightReport(report);
    FAIL() << "read";
  } catch (const server::rules::Refusal& refusal) {
    EXPECT_STREQ(refusal.what(), "\"ARFightResult.PlayerStateRecord.UsedItemInstance[0].Usages\" must be a whole number");
  }
}

// The report's enumerations end where the contract's do: the last value reads, the next is refused.
TEST(ClientFightReport, ItsEnumerationsAreBoundedByTheContracts) {
  const nlohmann::json written = nlohmann::json::parse(ToJsonText(KillReport()));
  const struct {
    const char* member;
    int last;
  } cases[] = {{"/FightResult", 3},
               {"/PlayerStateRecord/UsedItemInstance/0/WeaponType", 10},
               {"/PlayerStateRecord/UsedItemInstance/0/AmmoType", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    nlohmann::json report = written;
    report[nlohmann::json::json_pointer(c.member)] = c.last;
    EXPECT_NO_THROW(server::rules::world::ReadFightReport(report));
    report[nlohmann::json::json_pointer(c.member)] = c.last + 1;
    EXPECT_THROW(server::rules::world::ReadFightReport(report), server::rules::Refusal);
  }
}

}  // namespace
