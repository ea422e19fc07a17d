// The map's HUD: experience, health bands and percentage, steps against the second milestone and
// the caught-alien counter, each following its data event.
#include <string>
#include <vector>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/UI/MapUI/Hud/UIAlienBagCounter.h"
#include "Scripts/UI/MapUI/Hud/UIExperienceBar.h"
#include "Scripts/UI/MapUI/Hud/UIHealth.h"
#include "Scripts/UI/MapUI/Hud/UIStepsProgressBar.h"
#include "helpers/EngineTest.h"
#include "ui/UiObject.h"

namespace {

using game::PlayerStats;

// Mirror() is the storage the widgets read, and its Player setters raise the events they follow.
// Tests that check a single formula pass their numbers in directly and leave the storage alone.
class HudTest : public EngineTest {
 protected:
  void SetUp() override { BootEmpty(); }
  game::ServerData& Mirror() { return *game::LocalDataStorage::Instance()->ServerData; }
  // prev and next are totals, but current counts from the start of the level: 250 between 1000 and
  // 2000 is a quarter of the way, not a point below the level.
  static PlayerStats Stats(int prev, int next, int current, float hp = 50, float maxHp = 100) {
    PlayerStats s;
    s.Level = 7;
    s.PrevLevelXP = prev;
    s.NextLevelXP = next;
    s.CurrentLevelXP = current;
    s.CurrentHP = hp;
    s.MaxHP = maxHp;
    return s;
  }
  engine::Ref<game::UIHealth> MakeHealth() {
    auto object = ui::CreateUiObject("Health");
    // Inactive while it is wired, so the widget is not enabled with its fields unset. It is
    // returned that way, and the tests call its update methods directly.
    object->SetActive(false);
    auto health = object->AddComponent<game::UIHealth>();
    health->_healthBar = object->AddComponent<ui::Image>();
    // A starting fill that differs from 0, so a bar left alone can be told from one set to empty.
    health->_healthBar->SetFillAmount(0.5f);
    health->_healthBarColor = object->AddComponent<game::UIGradient>();
    health->_hasText = true;
    health->_healthBarHealthAmount = ui::CreateUiObject("HealthText")->AddComponent<ui::Text>();
    // Bands are tried in order and the first threshold below the amount wins, so they must run
    // from high to low. 0.45 fails 0.6 and passes 0.3, giving white. The -1 lies below every
    // clamped amount and catches the rest, zero included; placed first, it would turn every bar
    // red.
    health->progressBarColors = {{ui::Color::Green(), ui::Color::White(), 0.6f},
                                 {ui::Color::White(), ui::Color::Green(), 0.3f},
                                 {ui::Color::Red(), ui::Color::Black(), -1.0f}};
    return health;
  }
};

struct XpCase {
  std::string name;
  int prev, next, current;
  float fill;
};

void PrintTo(const XpCase& c, std::ostream* os) { *os << c.name; }
class ExperienceFill : public HudTest, public ::testing::WithParamInterface<XpCase> {};

TEST_P(ExperienceFill, IsTheLevelsShareWithinZeroAndOne) {
  const auto& c = GetParam();
  EXPECT_FLOAT_EQ(game::UIExperienceBar::Fill(Stats(c.prev, c.next, c.current)), c.fill);
}

// A quarter is 250 / (2000 - 1000). At the top level the span is 5000 - 5000 = 0, which has to be
// caught before the division and counts as full. 150 / 100 and -5 / 100 are cut to 1 and 0.
INSTANTIATE_TEST_SUITE_P(Cases, ExperienceFill,
                         ::testing::Values(XpCase{"AQuarter", 1000, 2000, 250, 0.25f},
                                           XpCase{"TopLevelWithoutSpanShowsFull", 5000, 5000, 0, 1.0f},
                                           XpCase{"OverTheSpanClamped", 0, 100, 150, 1.0f},
                                           XpCase{"NegativeClamped", 0, 100, -5, 0.0f}),
                         [](const auto& info) { return info.param.name; });

// start is the first colour of the expected band and tells which band was taken.
struct HealthCase {
  std::string name;
  float hp, maxHp;
  std::string text;
  float fill;
  ui::Color start;
};

void PrintTo(const HealthCase& c, std::ostream* os) { *os << c.name; }
class HealthBands : public HudTest, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(HealthBands, TruncatePercentAndTakeTheFirstBandBelow) {
  const auto& c = GetParam();
  auto health = MakeHealth();
  // The experience numbers are filler; the health bar depends on the last two.
  health->UpdateHealthBarFromServer(Stats(0, 1, 0, c.hp, c.maxHp));
  EXPECT_EQ(health->_healthBarHealthAmount->text(), c.text);
  EXPECT_NEAR(health->_healthBar->fillAmount(), c.fill, 1e-6);
  EXPECT_EQ(health->_healthBarColor->Color1, c.start);
}

// Truncation touches the text alone: 75.6 reads 75% while the bar fills to 0.756. 70 and 45 guard
// the other side, because the floats 0.7f and 0.45f lie slightly below their decimal values and a
// careless product would truncate to 69 or 44. A maximum of 0 gives 0 without dividing and so ends
// in the red band.
INSTANTIATE_TEST_SUITE_P(Cases, HealthBands,
                         ::testing::Values(HealthCase{"TruncatedNotRounded", 75.6f, 100, "75%", 0.756f, ui::Color::Green()},
                                           HealthCase{"High", 70, 100, "70%", 0.7f, ui::Color::Green()},
                                           HealthCase{"Middle", 45, 100, "45%", 0.45f, ui::Color::White()},
                                           HealthCase{"Low", 10, 100, "10%", 0.1f, ui::Color::Red()},
                                           HealthCase{"ZeroMaximumIsNoHealth", 10, 0, "0%", 0.0f, ui::Color::Red()},
                                           HealthCase{"OverMaximumClamped", 150, 100, "100%", 1.0f, ui::Color::Green()}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HudTest, AnAmountNoBandIsBelowLeavesTheBarAsItWas) {
  auto health = MakeHealth();
  // The comparison is strict, so with the last threshold at 0 an amount of 0 matches no band.
  // Black is no band's first colour and the fill began at 0.5, so a write to either would show.
  health->progressBarColors.back().maxThreshold = 0.0f;
  health->_healthBarColor->Color1 = ui::Color::Black();
  health->ChangeProgressBar(0.0f);
  EXPECT_EQ(health->_healthBar->fillAmount(), 0.5f);
  EXPECT_EQ(health->_healthBarColor->Color1, ui::Color::Black());
}

struct StepsCase {
  std::string name;
  int steps, milestone;
  float fill;
};

void PrintTo(const StepsCase& c, std::ostream* os) { *os << c.name; }
class StepsFill : public HudTest, public ::testing::WithParamInterface<StepsCase> {};

TEST_P(StepsFill, IsTodaysStepsOverTheSecondMilestone) {
  const auto& c = GetParam();
  EXPECT_FLOAT_EQ(game::UIStepsProgressBar::Fill(c.steps, c.milestone), c.fill);
}

// 12000 / 10000 is 1.2 and is cut to 1. A milestone of 0 returns a full bar without dividing.
INSTANTIATE_TEST_SUITE_P(Cases, StepsFill,
                         ::testing::Values(StepsCase{"Half", 5000, 10000, 0.5f},
                                           StepsCase{"PastTheMilestoneClamped", 12000, 10000, 1.0f},
                                           StepsCase{"ZeroMilestoneCountsAsReached", 10, 0, 1.0f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HudTest, TheWidgetsShowTheStoredDataWhenEnabledAndFollowTheirEventsUntilDisabled) {
  // All data is stored before the widgets exist, so what they show first must come from being
  // enabled, not from an event.
  game::FitnessTitleData title;
  title.Milestone2Steps = 8000;
  Mirror().Title.FitnessTitleData = title;
  Mirror().Player.SetPlayerStats(Stats(1000, 2000, 250));
  game::FitnessData fitness;
  fitness.StepsToday = 2000;
  Mirror().Player.SetFitnessData(fitness);
  Mirror().Player.SetCaughtAliens(std::vector<game::AlienInstance>(2));

  auto hud = ui::CreateUiObject("Hud");
  // The children inherit the inactive state, so all three widgets can be wired in peace and are
  // enabled together by the one call below.
  hud->SetActive(false);
  auto xp = hud->AddComponent<game::UIExperienceBar>();
  xp->_progress = hud->AddComponent<ui::Image>();
  xp->_level = ui::CreateUiObject("Level")->AddComponent<ui::Text>();
  auto steps = ui::CreateUiObject("Steps", hud)->AddComponent<game::UIStepsProgressBar>();
  steps->_filledBar = steps->gameObject().AddComponent<ui::Image>();
  steps->_stepCount = ui::CreateUiObject("StepCount")->AddComponent<ui::Text>();
  auto bag = ui::CreateUiObject("Bag", hud)->AddComponent<game::UIAlienBagCounter>();
  bag->_aliensCaughtText = bag->gameObject().AddComponent<ui::Text>();
  hud->SetActive(true);
  Frames(1);

  EXPECT_EQ(xp->_level->text(), "7");
  EXPECT_FLOAT_EQ(xp->_progress->fillAmount(), 0.25f);
  // 2000 steps over the milestone of 8000.
  EXPECT_FLOAT_EQ(steps->_filledBar->fillAmount(), 0.25f);
  EXPECT_EQ(steps->_stepCount->text(), "2000");
  EXPECT_EQ(bag->_aliensCaughtText->text(), "2");

  Mirror().Player.SetCaughtAliens(std::vector<game::AlienInstance>(5));
  fitness.StepsToday = 4000;
  Mirror().Player.SetFitnessData(fitness);
  // No frame runs between the setter and this check: the event reaches the widget inside the
  // setter call.
  EXPECT_EQ(bag->_aliensCaughtText->text(), "5");
  EXPECT_EQ(steps->_stepCount->text(), "4000");

  hud->SetActive(false);
  Mirror().Player.SetCaughtAliens({});
  // These stats would fill the bar completely, so the old 0.25 shows that a disabled widget has
  // stopped listening, though the storage did change.
  Mirror().Player.SetPlayerStats(Stats(0, 100, 100));
  EXPECT_EQ(bag->_aliensCaughtText->text(), "5");
  EXPECT_FLOAT_EQ(xp->_progress->fillAmount(), 0.25f);
}

}  // namespace
