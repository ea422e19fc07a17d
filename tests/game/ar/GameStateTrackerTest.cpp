// The fight-state tracker: what the end report needs of the player's fight, counted per friendly ID
// and per instance ID, from a new record at each set-up with no event counted twice.
#include "FightSceneFixture.h"
#include "Scripts/Units/Weapons/BaseWeapon.h"

namespace {

// Starts a fight with five potions owned, and reads the record that the scene's tracker keeps of
// it.
class TrackerTest : public FightSceneTest {
 protected:
  void SetUp() override {
    FightSceneTest::SetUp();
    // The potions are put in before the fight starts, so that the heals below have something to
    // spend.
    Mirror().Inventory->InitializeInventory({{"cat-item_large_potion", 5}});
    StartFight();
    tracker = engine::FindObjectOfType<game::GameStateTracker>();
    ASSERT_TRUE(tracker);
  }
  // Finds an entry by its first instance ID and gives null when there is none; entries without IDs
  // are passed over. The pointer leads into the tracker's list, so a new set-up can make it
  // invalid: ask again afterwards instead of keeping it.
  const game::ItemInstanceRecord* Entry(int instanceId) const {
    for (const auto& entry : tracker->PlayerStateRecord.UsedItemInstance)
      if (entry.ItemInfo.InstancesIds && entry.ItemInfo.InstancesIds->front() == instanceId) return &entry;
    return nullptr;
  }
  engine::Ref<game::GameStateTracker> tracker;
};

// The shield uses no ammunition, so its entry must say None and an empty ID, not the gun's values.
TEST_F(TrackerTest, KeepsAnEntryPerGunAndShieldWithTheirAmmunition) {
  const auto* gun = Entry(kGunInstance);
  ASSERT_TRUE(gun);
  EXPECT_EQ(gun->ItemInfo.Id.Value, "weapon_poisongun");
  EXPECT_EQ(gun->WeaponType, game::InventoryItemType::Projectile);
  EXPECT_EQ(gun->AmmoType, game::AmmoType::Small_bore);
  EXPECT_EQ(gun->AmmoFriendlyID, "ammo_small-bore");
  const auto* shield = Entry(kShieldInstance);
  ASSERT_TRUE(shield);
  EXPECT_EQ(shield->WeaponType, game::InventoryItemType::Shield);
  EXPECT_EQ(shield->AmmoType, game::AmmoType::None);
  EXPECT_EQ(shield->AmmoFriendlyID, "");
  EXPECT_FLOAT_EQ(tracker->PlayerStateRecord.CurrentPlayerHealthRecord, 60.0f);
}

TEST_F(TrackerTest, CountsPotionsGunUsesAndTheShieldsAbsorbedDamage) {
  fight->HealPlayer("item_large_potion");
  fight->HealPlayer("item_large_potion");
  const auto& gun = fight->Player()->InstantiatedGuns.at(0);
  // The event is raised directly, which counts a use without needing ammunition or a shot in
  // flight.
  gun->TriggerOnWeaponUsed(gun);
  gun->TriggerOnWeaponUsed(gun);
  // The shield absorbs half of each hit: 10 of 20 and 5.5 of 11, together 15.5. The record adds up
  // what was absorbed and not what came in.
  fight->Player()->Shield()->CalculateMitigatedDamage(20.0f);
  fight->Player()->Shield()->CalculateMitigatedDamage(11.0f);
  const auto& record = tracker->PlayerStateRecord;
  ASSERT_EQ(record.UsedResources.size(), 1u);
  EXPECT_EQ(record.UsedResources[0].Id.Value, "item_large_potion");
  EXPECT_EQ(record.UsedResources[0].Amount, 2);
  EXPECT_TRUE(record.UsedResources[0].Stackable);
  EXPECT_EQ(Entry(kGunInstance)->Usages, 2);
  EXPECT_FLOAT_EQ(Entry(kShieldInstance)->ShieldDurabilityTaken, 15.5f);
  // Each potion gives 30, so the health goes from 60 to 90 and then stops at the maximum of 100.
  // The record is held by reference, so the later hit of 7 shows in it as 93.
  EXPECT_FLOAT_EQ(record.CurrentPlayerHealthRecord, 100.0f) << "the health after the last heal";
  fight->Player()->TakeDamage(7.0f);
  EXPECT_FLOAT_EQ(record.CurrentPlayerHealthRecord, 93.0f);
}

TEST_F(TrackerTest, ASecondSetUpStartsANewRecordAndCountsEachEventOnce) {
  const auto& gun = fight->Player()->InstantiatedGuns.at(0);
  gun->TriggerOnWeaponUsed(gun);
  // The same player is set up again while the first handlers may still be connected. If they
  // stayed, the next use would count as 2; if the old record stayed, there would be four entries
  // instead of two.
  tracker->SetUpGameStateTracker(fight->Player());
  EXPECT_EQ(Entry(kGunInstance)->Usages, 0);
  gun->TriggerOnWeaponUsed(gun);
  fight->HealPlayer("item_large_potion");
  EXPECT_EQ(Entry(kGunInstance)->Usages, 1);
  EXPECT_EQ(tracker->PlayerStateRecord.UsedItemInstance.size(), 2u);
  EXPECT_EQ(tracker->PlayerStateRecord.UsedResources.at(0).Amount, 1);
}

TEST_F(TrackerTest, AUseOfAnUnknownInstanceIsLoggedAndChangesNothing) {
  const auto& gun = fight->Player()->InstantiatedGuns.at(0);
  // No entry has the ID 999, so the use must not fall to the gun's own entry, although the same
  // gun raised the event.
  gun->SetWeaponInstanceID(999);
  gun->TriggerOnWeaponUsed(gun);
  EXPECT_TRUE(log.Contains("[GameStateTracker] Couldn't Find weapon Instance"));
  EXPECT_EQ(Entry(kGunInstance)->Usages, 0);
}

}  // namespace
