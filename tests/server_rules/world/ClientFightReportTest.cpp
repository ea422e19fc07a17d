// The game's own end report, as its records write it, is what the service's reader takes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Scripts/AR/ARFightResult.h"
#include "Scripts/Core/Data/Json/JsonText.h"
#include "rules/world/FightReport.h"

namespace {

using namespace game;

TEST(ClientFightReport, ReadsAsWritten) {
  PlayerStateRecord state;
  state.CurrentPlayerHealthRecord = 40.0f;
  state.UsedResources.push_back(ItemInfo(true, 1, "potion_small", "", std::nullopt));
  ItemInstanceRecord gun("weapon_watergun", 41, InventoryItemType::Projectile, AmmoType::Small_bore,
                         ItemInstanceRecord::AmmoFriendlyIdOf(AmmoType::Small_bore));
  gun.Usages = 3;
  state.UsedItemInstance.push_back(gun);
  const ARFightResult result(false, std::nullopt, AlienInstance("alien_slime", 305, AlienScalingSlice{}),
                             ARFightResult::ALIEN_KILLED, state);

  const auto report = server::rules::world::ReadFightReport(nlohmann::json::parse(ToJsonText(result)));
  EXPECT_FALSE(report.tutorialFight);
  EXPECT_EQ(report.alien.instanceId, 305);
  EXPECT_EQ(report.alien.friendlyId, "alien_slime");
  EXPECT_EQ(report.result, server::rules::world::FightResult::AlienKilled);
  EXPECT_DOUBLE_EQ(report.health, 40.0);
  ASSERT_EQ(report.resources.size(), 1u);
  EXPECT_EQ(report.resources[0].friendlyId, "potion_small");
  ASSERT_EQ(report.instances.size(), 1u);
  EXPECT_EQ(report.instances[0].instanceId, 41);
  EXPECT_EQ(report.instances[0].weaponType, 1);
  EXPECT_EQ(report.instances[0].usages, 3);
}

}  // namespace
