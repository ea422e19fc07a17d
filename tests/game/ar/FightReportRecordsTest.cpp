// The fight's reports as the backend reads them: member names and order, enumerations as integers,
// absent values as null.
#include <functional>
#include <string>

#include "Scripts/AR/ARFightResult.h"
#include "Scripts/AR/ARSceneStartData.h"
#include "Scripts/AR/PlayerStateRecord.h"
#include "Scripts/Core/Data/Fight/ItemInstanceRecord.h"
#include "Scripts/Core/Data/Json/JsonText.h"
#include "helpers/EngineTest.h"

namespace {

using namespace game;

// A record and the exact text it has to give. The record is built by a function, so this happens
// when the test runs and not when the table is set up.
struct Golden {
  const char* name;
  std::function<std::string()> write;
  const char* text;
};

void PrintTo(const Golden& c, std::ostream* os) { *os << c.name; }

// Needs no scene and no backend: the records are built by hand and written straight to text.
class FightReportJson : public EngineTest, public ::testing::WithParamInterface<Golden> {};

// One side is a std::string, so characters are compared and not pointers. The match is exact: a
// moved member, an added space or 1 in place of 1.0 fails it.
TEST_P(FightReportJson, IsWrittenAsTheBackendReadsIt) { EXPECT_EQ(GetParam().write(), GetParam().text); }

// Puts one stackable resource beside two single items, as the two are kept in different lists and
// written in different shapes.
PlayerStateRecord UsedGunAndShieldAndPotion() {
  PlayerStateRecord r;
  r.CurrentPlayerHealthRecord = 62.5f;
  r.UsedResources.push_back(ItemInfo(true, 2, "potion_small", "", std::nullopt));
  // The instance 41 ends up as the only entry of InstancesIds. The ammunition's type and its ID
  // are separate arguments, so both have to be given for the same type.
  ItemInstanceRecord gun("weapon_watergun", 41, InventoryItemType::Projectile, AmmoType::Small_bore,
                         ItemInstanceRecord::AmmoFriendlyIdOf(AmmoType::Small_bore));
  gun.Usages = 7;
  r.UsedItemInstance.push_back(gun);
  // A shield takes no ammunition, which is written as type 0 with an empty ID and not as null.
  ItemInstanceRecord shield("shield_basic", 42, InventoryItemType::Shield, AmmoType::None,
                            ItemInstanceRecord::AmmoFriendlyIdOf(AmmoType::None));
  // The gun sets only Usages and the shield only this. The counter that an item does not use is
  // still written, as 0 or 0.0.
  shield.ShieldDurabilityTaken = 12.5f;
  r.UsedItemInstance.push_back(shield);
  return r;
}

// Default scaling is written as five values of 1.0. Absent scaling, as in the tutorial row, is
// written as null.
AlienInstance SlimeAlien() { return AlienInstance("alien_slime", 305, AlienScalingSlice{}); }

// The rows keep absent and empty apart: equipment that was never set gives null, while the unused
// lists of a player state give []. The damage totals and the end time are set in no row and still
// appear, as null.
INSTANTIATE_TEST_SUITE_P(
    Reports, FightReportJson,
    ::testing::Values(
        Golden{"scene_start_without_invasion",
               [] { return ToJsonText(ARSceneStartData(std::nullopt, EquippedItemTypes{})); },
               R"({"InvasionInfo":null,"EquippedItems":{"EquippedWeapons":null,"EquippedItems":null,"EquippedShields":null,"EquippedOutfits":null}})"},
        Golden{"scene_start_in_an_invasion",
               [] { return ToJsonText(ARSceneStartData(InvasionInfo("hub-9", 3), EquippedItemTypes{})); },
               R"({"InvasionInfo":{"HubInvasionId":"hub-9","InvasionAliensRemain":3},"EquippedItems":{"EquippedWeapons":null,"EquippedItems":null,"EquippedShields":null,"EquippedOutfits":null}})"},
        Golden{"end_of_a_caught_alien_with_nothing_used",
               [] {
                 PlayerStateRecord nothing;
                 // Has to be set, because a fresh record holds 0.0, as the last row shows.
                 nothing.CurrentPlayerHealthRecord = 100.0f;
                 return ToJsonText(ARFightResult(false, std::nullopt, SlimeAlien(), ARFightResult::ALIEN_CAUGHT, nothing));
               },
               R"({"TutorialFight":false,"InvasionInfo":null,"AlienFought":{"InstanceId":305,"FriendlyId":"alien_slime","ScalingValues":{"HP":1.0,"Defense":1.0,"DPH":1.0,"AttackAccuracy":1.0,"AttackFrequency":1.0}},"FightResult":0,"TotalDamageToAlien":null,"TotalDamageToPlayer":null,"FightEndTime":null,"PlayerStateRecord":{"CurrentPlayerHealthRecord":100.0,"UsedResources":[],"UsedItemInstance":[]}})"},
        Golden{"player_state_with_a_gun_a_shield_and_a_potion",
               [] { return ToJsonText(UsedGunAndShieldAndPotion()); },
               R"({"CurrentPlayerHealthRecord":62.5,"UsedResources":[{"Stackable":true,"Amount":2,"Id":{"Type":"FriendlyId","Value":"potion_small"},"UniqueId":"","InstancesIds":null}],"UsedItemInstance":[{"ItemInfo":{"Stackable":false,"Amount":1,"Id":{"Type":"FriendlyId","Value":"weapon_watergun"},"UniqueId":"","InstancesIds":[41]},"WeaponType":1,"AmmoType":1,"AmmoFriendlyID":"ammo_small-bore","Usages":7,"ChargeUsed":0,"ShieldDurabilityTaken":0.0},{"ItemInfo":{"Stackable":false,"Amount":1,"Id":{"Type":"FriendlyId","Value":"shield_basic"},"UniqueId":"","InstancesIds":[42]},"WeaponType":5,"AmmoType":0,"AmmoFriendlyID":"","Usages":0,"ChargeUsed":0,"ShieldDurabilityTaken":12.5}]})"},
        Golden{"killed_player_in_the_tutorial_invasion",
               [] {
                 // The instance ID is negative here and is written unchanged, sign included.
                 return ToJsonText(ARFightResult(true, InvasionInfo("hub-2", 1), AlienInstance("alien_cthulhu", -9999, std::nullopt),
                                                 ARFightResult::PLAYER_KILLED, PlayerStateRecord{}));
               },
               R"({"TutorialFight":true,"InvasionInfo":{"HubInvasionId":"hub-2","InvasionAliensRemain":1},"AlienFought":{"InstanceId":-9999,"FriendlyId":"alien_cthulhu","ScalingValues":null},"FightResult":2,"TotalDamageToAlien":null,"TotalDamageToPlayer":null,"FightEndTime":null,"PlayerStateRecord":{"CurrentPlayerHealthRecord":0.0,"UsedResources":[],"UsedItemInstance":[]}})"}),
    [](const auto& p) { return std::string(p.param.name); });

// The IDs have a hyphen where the enumerators have an underscore, so they cannot be derived from
// the enumerator names. None gives an empty text.
TEST(AmmoFriendlyIds, NameTheAmmunitionOfEachTypeAndNothingElse) {
  EXPECT_EQ(ItemInstanceRecord::AmmoFriendlyIdOf(AmmoType::Small_bore), "ammo_small-bore");
  EXPECT_EQ(ItemInstanceRecord::AmmoFriendlyIdOf(AmmoType::Large_bore), "ammo_large-bore");
  EXPECT_EQ(ItemInstanceRecord::AmmoFriendlyIdOf(AmmoType::Special), "ammo_special");
  EXPECT_EQ(ItemInstanceRecord::AmmoFriendlyIdOf(AmmoType::Tank), "ammo_tank");
  EXPECT_EQ(ItemInstanceRecord::AmmoFriendlyIdOf(AmmoType::None), "");
}

}  // namespace
