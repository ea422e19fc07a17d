// The compare card's rows: the arrows that wrap, the card width rule, the stat markers with their
// colours and directions, "---" for a stat without a rate, and the bars against the selected item.
#include "ItemScreensFixture.h"
#include "Scripts/UI/Compare/CompareScreen.h"
#include "Scripts/UI/Compare/CompareScreenItemViewsHolder.h"
#include "Scripts/UI/Compare/CompareScreenListAdapter.h"
#include "Scripts/UI/Compare/CompareScreenTemplates.h"
#include "Scripts/UI/Compare/CompareScrollviewHelper.h"
#include "Scripts/UI/Compare/CompareScrollviewWeaponHelper.h"
#include "Scripts/UI/Compare/DifferenceUIElement.h"

namespace {

using T = game::InventoryItemType;
using C = game::CatalogItemType;

TEST(CompareArrowsTest, WrapAroundBothWays) {
  using A = game::CompareScrollviewArrows;
  // Indexes run from 0 to count - 1: with 3 cards, the step right from 2 wraps to 0 and the step
  // left from 0 wraps to 2.
  EXPECT_EQ(A::GetNextIndex(2, 3), 0) << "right on the last card goes to the first";
  EXPECT_EQ(A::GetPrevIndex(0, 3), 2) << "left on the first card goes to the last";
  EXPECT_EQ(A::GetNextIndex(0, 3), 1);
  EXPECT_EQ(A::GetPrevIndex(0, 1), 0);
  // A count of 0 needs an answer of its own, since a plain modulo by the count would divide by
  // zero.
  EXPECT_EQ(A::GetNextIndex(0, 0), 0) << "no card: nowhere to go";
}

TEST(CompareCardWidthTest, NineHundredOnAWideHeaderWithTwoCardsOrMore) {
  using S = game::CompareScreen;
  // Both conditions must hold for 900. A header of exactly 1100 already counts as wide, while 1080
  // keeps its own width however many cards there are.
  EXPECT_EQ(S::CardWidth(1100, 2), 900);
  EXPECT_EQ(S::CardWidth(1300, 5), 900);
  EXPECT_EQ(S::CardWidth(1100, 1), 1100) << "one card takes the header's width";
  EXPECT_EQ(S::CardWidth(1080, 3), 1080);
}

// Runs the compare helpers directly on one card made from the template, with no screen or list
// around it.
class CompareStatRowsTest : public ItemScreensTest {
 protected:
  void SetUp() override {
    ItemScreensTest::SetUp();
    root = engine::Instantiate(game::CompareScreenTemplates::WeaponCard());
    // The root has to be set before CollectViews, which has only the card itself to find the views
    // from.
    card.root = root;
    card.CollectViews();
  }
  // The maximum durability is fixed at 100, so a durability passed to Own reads as a percentage:
  // 30 fills a bar to 0.3.
  template <class D>
  std::shared_ptr<D> Weapon(const std::string& id, T type, float damage, float cooldown) {
    auto weapon = Define<D>(id, C::Weapon, type);
    weapon->Damage = damage;
    weapon->CoolDownTime = cooldown;
    weapon->MaxDurability = 100;
    return weapon;
  }
  // The first argument is the card's own item, the second the selected one it is measured against.
  // The order matters: the first call writes the plain stat texts knowing nothing of the selected
  // item, and the last one colours them by the outcome. The card is reused, so a second call
  // overwrites the results of the first.
  void Compare(const Entry& c, const Entry& s) {
    game::CompareScrollviewWeaponHelper{}.DetermineWeaponStats(card, *c);
    helper.DetermineProgressBarsFillAmount(card, *c, *s, {}, {});
    game::CompareScrollviewHelper::DetermineStatDifferences(card, *c, *s);
  }
  // Visibility is read from the image's enabled flag, not from whether the marker's object is
  // active.
  static bool Shown(const engine::Ref<game::DifferenceUIElement>& marker) { return marker->_image->enabled(); }

  engine::Ref<engine::GameObject> root;
  game::CompareScreenItemViewsHolder card;
  game::CompareScrollviewHelper helper;
};

TEST_F(CompareStatRowsTest, AHigherDamagePerSecondIsGreenWithTheArrowUp) {
  // 10 damage every 0.5 s is 20 per second, 4 damage every 0.25 s is 16. The marker shows the 4
  // between the rates, not the 6 between the raw damages.
  const auto c = Own(Weapon<game::ProjectileItem>("rifle", T::Projectile, 10, 0.5f), 1, 0, false, false, 50);
  const auto s = Own(Weapon<game::ProjectileItem>("pistol", T::Projectile, 4, 0.25f), 2, 0, false, false, 50);
  Compare(c, s);
  const auto& marker = card.DifferenceDamageStat;
  ASSERT_TRUE(Shown(marker));
  EXPECT_EQ(marker->_text->text(), "<color=#1DF667>4</color>") << "20 against 16";
  EXPECT_TRUE(marker->PositiveState());
  EXPECT_TRUE(marker->UpState());
  EXPECT_EQ(card.DamageStat->text(), "<color=#1DF667>20</color>") << "the stat text follows the colour";
}

TEST_F(CompareStatRowsTest, AShorterCooldownIsBetterWithTheArrowDown) {
  // The marker carries two separate facts: the colour says whether the card's item is better, the
  // arrow whether its value is higher. With 1 s against 1.5 s it is better but lower, and the
  // number is shown without a sign.
  const auto c = Own(Weapon<game::MeleeItem>("axe", T::Melee, 10, 1), 1);
  const auto s = Own(Weapon<game::MeleeItem>("club", T::Melee, 10, 1.5f), 2);
  Compare(c, s);
  const auto& marker = card.DifferenceCooldownStat;
  EXPECT_EQ(marker->_text->text(), "<color=#1DF667>0.5</color>");
  EXPECT_TRUE(marker->PositiveState());
  EXPECT_FALSE(marker->UpState());
}

TEST_F(CompareStatRowsTest, ValuesEqualAfterTwoDecimalsShowTheEqualLook) {
  // Both values become 3.33 at two decimals, so they count as equal although the floats differ.
  // The marker is then hidden, and the stat itself takes the equal sprite and the #FFE600 colour.
  const auto c = Own(Weapon<game::MeleeItem>("axe", T::Melee, 10, 3.333f), 1);
  const auto s = Own(Weapon<game::MeleeItem>("club", T::Melee, 10, 3.334f), 2);
  Compare(c, s);
  const auto& marker = card.DifferenceCooldownStat;
  EXPECT_FALSE(Shown(marker));
  EXPECT_EQ(marker->_imageToChange->sprite(), marker->_same);
  EXPECT_NE(marker->_textToChange->text().find("<color=#FFE600>"), std::string::npos);
}

TEST_F(CompareStatRowsTest, AgainstAChargeableTheRawDamageAndTheFullChargeTimeAreCompared) {
  // The rifle keeps its rate, 10 / 0.5 = 20, while the beam, having no cool-down, enters with its
  // plain damage of 25. That leaves the card's item 5 behind.
  const auto c = Own(Weapon<game::ProjectileItem>("rifle", T::Projectile, 10, 0.5f), 1);
  // The instance shares its definition, so a change made after Own still reaches it. The template
  // is held by its base type and must be cast back to set the reload time.
  std::static_pointer_cast<game::ProjectileItem>(c->ItemTemplate)->ReloadTime = 2;
  auto beam = Weapon<game::ChargeableItem>("beam", T::Chargeable, 25, 0);
  beam->MaxCharge = 10;
  beam->RechargeRate = 4;  // full in 2.5 s
  const auto s = Own(beam, 2);
  Compare(c, s);
  EXPECT_EQ(card.DifferenceDamageStat->_text->text(), "<color=#FF5C00>5</color>") << "20 per second against 25";
  // The beam's counterpart to a reload time is a full charge, 10 / 4 = 2.5 s. The rifle's 2 s is
  // 0.5 s shorter, and shorter is better.
  EXPECT_EQ(card.DifferenceReloadStat->_text->text(), "<color=#1DF667>0.5</color>") << "2 s against 2.5 s";
  EXPECT_EQ(card.MagazineStat->text().find("---"), std::string::npos);
}

TEST_F(CompareStatRowsTest, AStatWithoutARateShowsDashesAndNoMarker) {
  // One side without a rate is enough to drop the marker: the club's 10 / 2 = 5 per second has
  // nothing to be compared with.
  const auto c = Own(Weapon<game::MeleeItem>("axe", T::Melee, 10, 0), 1);  // no cool-down: no rate
  const auto s = Own(Weapon<game::MeleeItem>("club", T::Melee, 10, 2), 2);
  Compare(c, s);
  EXPECT_FALSE(Shown(card.DifferenceDamageStat));
  EXPECT_NE(card.MagazineStat->text().find("---"), std::string::npos) << "a melee weapon has no magazine";
  // A charge of 10 with no recharge rate has no finite full-charge time, so the reload text shows
  // dashes instead of a division by zero.
  auto beam = Weapon<game::ChargeableItem>("beam", T::Chargeable, 25, 0);
  beam->MaxCharge = 10;  // and no recharge rate
  const auto b = Own(beam, 3);
  Compare(b, s);
  EXPECT_NE(card.ReloadStat->text().find("---"), std::string::npos);
  EXPECT_FALSE(Shown(card.DifferenceReloadStat));
}

TEST_F(CompareStatRowsTest, ABetterSelectedDurabilityStandsOnTheNegativeBarInOrange) {
  // The card's item fills its own bar to 30 / 100 = 0.3, and the selected item's 60 / 100 = 0.6
  // goes on the negative bar. The marker gives the gap in durability points, 30, and points down
  // because the card's item is the lower one.
  const auto c = Own(Weapon<game::MeleeItem>("axe", T::Melee, 10, 1), 1, 0, false, false, 30);
  const auto s = Own(Weapon<game::MeleeItem>("club", T::Melee, 10, 1), 2, 0, false, false, 60);
  Compare(c, s);
  EXPECT_FLOAT_EQ(card.ProgressBarDurability->fillAmount(), 0.3f);
  EXPECT_FLOAT_EQ(card.ProgressBarDurabilityNegative->fillAmount(), 0.6f);
  EXPECT_EQ(card.ProgressBarDurabilityPositive->fillAmount(), 0.0f);
  const auto& marker = card.DifferenceProgressBarDurability;
  ASSERT_TRUE(Shown(marker));
  EXPECT_EQ(marker->_text->text(), "<color=#FF5C00>30</color>");
  EXPECT_FALSE(marker->UpState());
}

TEST_F(CompareStatRowsTest, BothAtFullDurabilityShowTheSameStatsMarkAndNoMarker) {
  // Equal durability at the maximum has a sign of its own, an image that is switched on while the
  // usual marker stays hidden.
  const auto c = Own(Weapon<game::MeleeItem>("axe", T::Melee, 10, 1), 1, 0, false, false, 100);
  const auto s = Own(Weapon<game::MeleeItem>("club", T::Melee, 10, 1), 2, 0, false, false, 100);
  Compare(c, s);
  EXPECT_FALSE(Shown(card.DifferenceProgressBarDurability));
  EXPECT_TRUE(card.SameDurabilityStats->enabled());
}

TEST_F(CompareStatRowsTest, NoAmmunitionOwnedReadsDashesAndComparesAsZero) {
  // No ammunition is defined in this test. The text and the comparison treat that differently: the
  // text shows dashes, while the comparison still works with the number 0 on both sides.
  const auto c = Own(Weapon<game::ProjectileItem>("rifle", T::Projectile, 10, 0.5f), 1);
  const auto s = Own(Weapon<game::ProjectileItem>("pistol", T::Projectile, 10, 0.5f), 2);
  Compare(c, s);
  EXPECT_NE(card.AmmoStat->text().find("---"), std::string::npos);
  EXPECT_FALSE(Shown(card.DifferenceAmmoStat)) << "0 against 0 is the equal look";
}

}  // namespace
