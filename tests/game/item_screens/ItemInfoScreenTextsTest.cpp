// What each information screen shows of its item: the stat texts of every kind, the rules for a
// missing rate, durability, the charge at rest and while recharging, the shield's bars.
#include "ItemScreensFixture.h"
#include "Scripts/Core/Timers/TimerManager.h"
#include "Scripts/Core/Utils/ItemNumberText.h"
#include "Scripts/UI/ItemInfo/WeaponChargeableScreen.h"
#include "Scripts/UI/ItemInfo/WeaponShieldScreen.h"

namespace {

using T = game::InventoryItemType;
using C = game::CatalogItemType;
using Expected = std::vector<std::pair<std::string, std::string>>;  // path, text

// `own` is a function so that the items are created while the test runs, inside its fixture. Each
// expected pair gives a path below the screen and the whole text found there.
struct TextsCase {
  const char* name;
  std::function<InventoryItemsMaker::Entry()> own;
  Expected texts;
};

void PrintTo(const TextsCase& c, std::ostream* os) { *os << c.name; }

// The three parameters decide the damage text, while the magazine, the maximum durability and the
// ammunition type are the same for every gun.
std::shared_ptr<game::ProjectileItem> Gun(float damage, float cooldown, float reload) {
  auto gun = InventoryItemsMaker::Define<game::ProjectileItem>("gun", C::Weapon, T::Projectile);
  gun->Damage = damage;
  gun->CoolDownTime = cooldown;
  gun->ReloadTime = reload;
  gun->MaxMagBullets = 6;
  gun->MaxDurability = 100;
  gun->AmmoType = game::AmmoType::Large_bore;
  return gun;
}

// The id is passed in because two ammunition types in one test need separate definitions.
InventoryItemsMaker::Entry OwnAmmo(game::AmmoType type, int amount, const std::string& id) {
  auto ammo = InventoryItemsMaker::Define<game::AmmoItem>(id, C::Ammo, T::Ammo);
  ammo->AmmoType = type;
  return InventoryItemsMaker::OwnStack(ammo, amount);
}

// The cool-down text of a chargeable is the time for a full charge, the maximum divided by the
// rate: 10 / 3 reads 3.3. A rate of 0 has no such time and reads as dashes.
std::shared_ptr<game::ChargeableItem> Beam(float maxCharge, float rate) {
  auto beam = InventoryItemsMaker::Define<game::ChargeableItem>("beam", C::Weapon, T::Chargeable);
  beam->Damage = 12;
  beam->MaxCharge = maxCharge;
  beam->RechargeRate = rate;
  beam->MaxDurability = 50;
  return beam;
}

// A chargeable instance whose record holds its charge points.
InventoryItemsMaker::Entry OwnCharged(const std::shared_ptr<game::ChargeableItem>& beam, int instanceId, float points) {
  auto entry = InventoryItemsMaker::Own(beam, instanceId, 0, false, false, 50);
  auto record = std::make_shared<game::ChargeableInstanceProperty>();
  // Assigns only the base part, so the new record takes over what Own has already set, such as the
  // durability. Without this line, swapping the record in below would lose those values.
  static_cast<game::ItemInstanceProperty&>(*record) = *entry->ItemInstanceProperty;
  record->ChargePoints = points;
  entry->ItemInstanceProperty = record;
  return entry;
}

class ItemInfoScreenTextsTest : public ItemScreensTest, public testing::WithParamInterface<TextsCase> {};

TEST_P(ItemInfoScreenTextsTest, ShowsTheItemsStats) {
  const auto& c = GetParam();
  // The items are created here, before Show, so the screen already finds the ammunition it has to
  // count.
  auto screen = Show(c.own());
  ASSERT_TRUE(screen);
  // EXPECT lets the loop go on after a mismatch, so one run reports each wrong text along with its
  // path.
  for (const auto& [path, text] : c.texts) EXPECT_EQ(TextAt(screen, path), text) << path;
}

// The projectile rows cover the damage rule in order: damage by cool-down, 10 / 0.5 = 20; without
// a cool-down, damage by reload time, 10 / 2 = 5; with neither, the text stays as the template has
// it, which is empty.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ItemInfoScreenTextsTest,
    testing::Values(
        TextsCase{"ProjectileDamagePerCooldown",
                  [] {
                    // A decoy: the gun takes large-bore, so the screen must read 12 and not the 17
                    // rounds owned in all.
                    OwnAmmo(game::AmmoType::Small_bore, 5, "small");
                    OwnAmmo(game::AmmoType::Large_bore, 12, "large");
                    return InventoryItemsMaker::Own(Gun(10, 0.5f, 2), 1, 0, false, false, 30);
                  },
                  {{"DamageStat/Text", "20"}, {"ReloadStat/Text", "2"}, {"CooldownStat/Text", "0.5"},
                   {"MagazineStat/Text", "6"}, {"AmmoStat/Text", "12"}, {"Durability/Text", "30/100"}}},
        TextsCase{"ProjectileDamagePerReloadWithoutCooldown",
                  [] { return InventoryItemsMaker::Own(Gun(10, 0, 2), 1); },
                  {{"DamageStat/Text", "5"}, {"AmmoStat/Text", "0"}}},
        TextsCase{"ProjectileWithoutRateKeepsTheTemplateText",
                  [] { return InventoryItemsMaker::Own(Gun(10, 0, 0), 1); }, {{"DamageStat/Text", ""}}},
        TextsCase{"MeleeDamagePerCooldown",
                  [] {
                    // 9 damage every 1.5 s is 6 per second. No durability is given, which reads as
                    // 0/0 and is not hidden.
                    auto sword = InventoryItemsMaker::Define<game::MeleeItem>("sword", C::Weapon, T::Melee);
                    sword->Damage = 9;
                    sword->CoolDownTime = 1.5f;
                    return InventoryItemsMaker::Own(sword, 1);
                  },
                  {{"DamageStat/Text", "6"}, {"CooldownStat/Text", "1.5"}, {"Durability/Text", "0/0"}}},
        TextsCase{"MeleeWithoutCooldownKeepsTheTemplateText",
                  [] { return InventoryItemsMaker::Own(InventoryItemsMaker::Define<game::MeleeItem>("sword", C::Weapon, T::Melee), 1); },
                  {{"DamageStat/Text", ""}, {"CooldownStat/Text", "0"}}},
        TextsCase{"ChargeableAtRest", [] { return OwnCharged(Beam(10, 3), 4, 3); },
                  {{"Charge/Text", "3/10"}, {"CooldownStat/Text", "3.3"}, {"DamageStat/Text", "12"},
                   {"Durability/Text", "50/50"}}},
        TextsCase{"ChargeableWithoutRechargeRate", [] { return OwnCharged(Beam(10, 0), 4, 10); },
                  {{"CooldownStat/Text", "---"}}},
        TextsCase{"Outfit",
                  [] {
                    auto coat = InventoryItemsMaker::Define<game::OutfitItem>("coat", C::Item, T::Outfit);
                    // The fraction is kept in the text as 7.5, whereas whole numbers elsewhere in
                    // the table appear without a decimal part.
                    coat->DefenseAmount = 7.5f;
                    coat->MaxDurability = 40;
                    return InventoryItemsMaker::Own(coat, 1, 0, false, false, 40);
                  },
                  {{"DefenseStat/Text", "7.5"}, {"Durability/Text", "40/40"}}},
        TextsCase{"Throwable",
                  [] {
                    auto web = InventoryItemsMaker::Define<game::ThrowableItem>("web", C::Weapon, T::Throwable);
                    web->Damage = 40;
                    // Only the 3 is chosen here. The 99 beside it comes from the space record made
                    // along with the stack.
                    return InventoryItemsMaker::OwnStack(web, 3);
                  },
                  {{"DamageStat/Text", "40"}, {"AmountBar/Text", "3/99"}}}),
    [](const testing::TestParamInfo<TextsCase>& info) { return info.param.name; });

class ItemInfoScreenLooksTest : public ItemScreensTest {};

TEST_F(ItemInfoScreenLooksTest, TheChargeFollowsItsTimerWithinZeroAndTheMaximum) {
  auto entry = OwnCharged(Beam(10, 1), 4, 0);
  // The timer is tied to the item by name: "4" is the instance id given to OwnCharged, written as
  // text.
  auto timer = game::TimerManager::Instance()->CreateTimer("4", engine::Time::UtcNow() + std::chrono::seconds(5),
                                                           game::TimerType::Charge);
  Frames(1);
  auto screen = ShowAs<game::WeaponChargeableScreen>(entry);
  ASSERT_TRUE(screen);
  Frames(1);
  EXPECT_NEAR(timer->SecondsLeft(), 5, 0.5);
  // The charge is derived from the time left, not from the 0 points stored in the record. At a
  // rate of 1 per second, 5 s left means 5 points missing, so about 5 of 10 are shown. The
  // expected text is computed from the timer itself because the clock keeps moving.
  EXPECT_EQ(TextAt(screen, "Charge/Text"), game::RoundedText(10 - timer->SecondsLeft(), 1) + "/10");
  EXPECT_NEAR(screen->_progressBarCharging->fillAmount(), 0.5f, 0.05f);
  // 30 s left would give 10 - 30 = -20 points, which is held at 0 in the text as well as in the
  // bar.
  timer->UpdateTime(engine::Time::UtcNow() + std::chrono::seconds(30));  // more left than a full charge takes
  Frames(2);
  EXPECT_EQ(TextAt(screen, "Charge/Text"), "0/10");
  EXPECT_EQ(screen->_progressBarCharging->fillAmount(), 0.0f);
}

TEST_F(ItemInfoScreenLooksTest, AChargeableWithoutATimerShowsAFullBar) {
  // The bar and the text have different sources here. With no timer running the bar is full, while
  // the text still gives the stored 7 points.
  auto screen = ShowAs<game::WeaponChargeableScreen>(OwnCharged(Beam(10, 1), 4, 7));
  EXPECT_EQ(screen->_progressBarCharging->fillAmount(), 1.0f);
  EXPECT_EQ(TextAt(screen, "Charge/Text"), "7/10");
}

TEST_F(ItemInfoScreenLooksTest, AShieldShowsItsMitigationsTheLaterEntryOfATypeWinning) {
  auto shield = Define<game::ShieldItem>("shield", C::Shield, T::Shield);
  shield->MaxDurability = 0;  // no division by zero
  // Physical appears twice. The later 0.6 replaces the 0.2, and the two are not added up to 0.8.
  shield->MitigationValues = {{game::BasicDamageType::Physical, 0.2f},
                              {game::BasicDamageType::Energy, 0.4f},
                              {game::BasicDamageType::Physical, 0.6f}};
  // A durability of 10 against a maximum of 0 has no ratio, so the bar is expected to stay empty.
  auto screen = ShowAs<game::WeaponShieldScreen>(Own(shield, 1, 0, false, false, 10));
  EXPECT_FLOAT_EQ(screen->_progressBarPhD->fillAmount(), 0.6f);
  EXPECT_FLOAT_EQ(screen->_progressBarED->fillAmount(), 0.4f);
  EXPECT_EQ(screen->_progressBarDurability->fillAmount(), 0.0f);
}

TEST_F(ItemInfoScreenLooksTest, AStackWithoutItsSpaceRecordShowsAStandInAndStoresNothing) {
  auto potion = Define<game::PotionItem>("potion", C::Item, T::Potion);
  // The stack goes straight into the mirrored inventory instead of through OwnStack, which would
  // also have made the space record.
  auto entry = std::make_shared<game::InventoryItemInstance>(true, potion, 4);
  Mirror().Inventory->InventoryItems.push_back(entry);
  auto screen = Show(entry);
  EXPECT_TRUE(log.Contains("[ItemResourcesScreen] Trying to get item space size which does not exist! Item id: potion"));
  EXPECT_EQ(TextAt(screen, "AmountBar/Text"), "4/30");
  EXPECT_FALSE(Player().InventorySizes()->GetStackableItemSpaceSize("potion"));
}

// A stack short of its maximum is what a player usually holds: only a count that the sizes record
// disagrees on is warned of.
TEST_F(ItemInfoScreenLooksTest, OnlyAStackItsSizesCountOtherwiseIsWarnedOf) {
  constexpr const char* kWarning = "[ItemResourcesScreen] Inconsistencies between inventory and sizes for the item potion";
  auto potion = Define<game::PotionItem>("potion", C::Item, T::Potion);
  auto entry = OwnStack(potion, 4);
  auto screen = Show(entry);
  // 4 of 99 is far from full yet gives no warning, because the record's own count is also 4.
  EXPECT_EQ(TextAt(screen, "AmountBar/Text"), "4/99");
  EXPECT_FALSE(log.Contains(kWarning));
  // The last record is the one OwnStack has just added. Its Min holds the counted amount, so 5 now
  // disagrees with the 4 in the stack.
  Player().InventorySizes()->StackablesSpaces->back().Space.Min = 5;
  // The counts are compared when a screen opens, so it has to be shown again for the changed
  // record to be noticed.
  Show(entry);
  EXPECT_TRUE(log.Contains(kWarning));
}

}  // namespace
