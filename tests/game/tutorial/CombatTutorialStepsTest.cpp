// The combat tutorial's rules, on the first fight as the game builds it: when a dodge counts, the
// idle warning, the web's catch chances, and the faults mended on the way (the reward's error, a
// step without what it works on, the catch reported once).
#include <optional>

#include "Scripts/Tutorial/Actions/TutorialCombatAction2.h"
#include "Scripts/Tutorial/Actions/TutorialCombatAction3.h"
#include "Scripts/Tutorial/Actions/TutorialCombatAction4.h"
#include "Scripts/Units/Weapons/BaseWeapon.h"
#include "Scripts/Units/Weapons/GunProjectile.h"
#include "Scripts/Units/Weapons/Web.h"
#include "game/tutorial/CombatTutorialFixture.h"

namespace {

using game::TutorialCombatAction2;
using game::TutorialCombatAction3;
using game::TutorialCombatAction4;

class CombatTutorialSteps : public CombatTutorialTest {
 protected:
  std::vector<engine::Ref<game::GunProjectile>> ShotsInAir() {
    std::vector<engine::Ref<game::GunProjectile>> flying;
    const auto* gun = fight->Alien() ? dynamic_cast<const game::BaseGun*>(fight->Alien()->ActiveGun().Get()) : nullptr;
    if (gun)
      for (const auto& shot : gun->ShotProjectiles())
        if (shot && shot->gameObject().activeInHierarchy()) flying.push_back(shot);
    return flying;
  }
  // Until a shot of the alien flies and the step has seen it (a frame later).
  bool WaitForShot() {
    const bool flies = Until([this] { return !ShotsInAir().empty(); }, 30);
    Frames(1);
    return flies && !ShotsInAir().empty();
  }

  // The dodging step alone: past its three texts to the exercise.
  void StartDodging() {
    StartTutorialFight({Step<TutorialCombatAction2>([](auto& step) { step._delayWhenAlienRed = 0.5f; })},
                       {"warning", "it glows", "move the phone", "dodged"}, {"hit", "again"});
    EXPECT_EQ(Shown(), "warning");
    Tap();
    ASSERT_TRUE(Until([this] { return Shown() == "it glows"; }, 2));
    Tap();
    Frames(2);
    EXPECT_EQ(Shown(), "move the phone");
    EXPECT_FALSE(AlienIdle()->IsAbleToAttack) << "held back while the texts show";
    Tap();
    Frames(2);
    ASSERT_TRUE(AlienIdle()->IsAbleToAttack) << "the exercise lets the alien attack";
  }
};

enum class ShotFate { PlayerStepsAside, PlayerStepsALittleAside, PlayerStaysAndIsHit, ShotVanishesThenNextIsDodged };

struct DodgeCase {
  const char* name;
  ShotFate fate;
  const char* shownAfter;
  bool stepEnds;
};

void PrintTo(const DodgeCase& c, std::ostream* os) { *os << c.name; }

class DodgeRules : public CombatTutorialSteps, public ::testing::WithParamInterface<DodgeCase> {};

TEST_P(DodgeRules, OnlyAShotPassingBehindThePlayerEndsTheStep) {
  const DodgeCase& c = GetParam();
  StartDodging();
  ASSERT_TRUE(WaitForShot());
  switch (c.fate) {
    case ShotFate::PlayerStepsAside:
      MovePlayerTo({2.5f, 1.4f, 0.0f});
      break;
    case ShotFate::PlayerStepsALittleAside:
      // Within reach of the thrower's drag plane before the camera, which a shot must fly through.
      MovePlayerTo({1.5f, 1.4f, 0.0f});
      break;
    case ShotFate::PlayerStaysAndIsHit:
      break;
    case ShotFate::ShotVanishesThenNextIsDodged:
      for (const auto& shot : ShotsInAir()) shot->gameObject().SetActive(false);
      Frames(3);
      EXPECT_EQ(Shown(), "move the phone") << "a shot that went without a hit or a dodge tells nothing";
      ASSERT_TRUE(WaitForShot()) << "the alien keeps attacking, and its next shot is watched";
      MovePlayerTo({2.5f, 1.4f, 0.0f});
      break;
  }
  ASSERT_TRUE(Until([&] { return Shown() == std::string(c.shownAfter); }, 10)) << "shown: " << Shown();
  EXPECT_FALSE(AlienIdle()->IsAbleToAttack);
  Tap();
  Frames(2);
  if (c.stepEnds) {
    EXPECT_TRUE(TutorialGone()) << "the only step is done: the tutorial ends";
    EXPECT_EQ(Mirror().Player.TutorialsPlayed().value_or(std::vector<game::TutorialID>{}),
              std::vector<game::TutorialID>{game::TutorialID::Combat});
    return;
  }
  EXPECT_EQ(Shown(), "again");
  Tap();
  Frames(2);
  EXPECT_TRUE(AlienIdle()->IsAbleToAttack) << "the exercise starts again";
  EXPECT_FALSE(TutorialGone());
}

INSTANTIATE_TEST_SUITE_P(Cases, DodgeRules,
                         ::testing::Values(DodgeCase{"ASideStepDodges", ShotFate::PlayerStepsAside, "dodged", true},
                                           DodgeCase{"AStepOfAMetreAndAHalfDodges", ShotFate::PlayerStepsALittleAside,
                                                     "dodged", true},
                                           DodgeCase{"AHitGoesToTheRetryTexts", ShotFate::PlayerStaysAndIsHit, "hit", false},
                                           DodgeCase{"AVanishedShotIsNoResultAndTheNextCounts",
                                                     ShotFate::ShotVanishesThenNextIsDodged, "dodged", true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace

namespace {

// The last step alone, past its three texts to the weakening exercise.
class CatchStep : public CombatTutorialSteps {
 protected:
  void StartWeakening() {
    StartTutorialFight({Step<TutorialCombatAction4>()},
                       {"the web is here", "webs catch", "weaken it", "now the web", "again the web"},
                       {"", "", "", "idle", "missed"});
    step = StepAction<TutorialCombatAction4>(1);
    ASSERT_TRUE(step);
    EXPECT_EQ(Shown(), "the web is here");
    Tap();
    Tap();
    EXPECT_EQ(Shown(), "weaken it");
    Tap();
    Frames(2);
    ASSERT_TRUE(step->CountingNonActivity()) << "the exercise counts the player's idle time";
  }
  void Hurt(float amount) { fight->Alien()->TakeDamage(amount, game::DamageSourceInfo{}); }
  void Weaken() {
    Hurt(50.0f);
    Frames(1);
    ASSERT_EQ(Shown(), "now the web");
  }
  // The web the gallery's overlay button slots, thrown at the alien: the catch roll at its chance.
  void ThrowWebAtAlien() {
    ASSERT_TRUE(step->CurrentWeb());
    ASSERT_FALSE(fight->Alien()->IsInWeb()) << "the alien is free of the last web";
    fight->Alien()->TryCatch(step->CurrentWeb()->CatchChance());
  }
  engine::Ref<TutorialCombatAction4> step;
};

struct IdleCase {
  const char* name;
  std::vector<double> hitsAt;  // seconds into the exercise
  double quietUntil;           // still counting, no warning
  double warnedBy;
};

void PrintTo(const IdleCase& c, std::ostream* os) { *os << c.name; }

class IdleWarning : public CatchStep, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(IdleWarning, ComesAfterSevenSecondsWithoutAHitOnTheAlien) {
  const IdleCase& c = GetParam();
  StartWeakening();
  double now = 0.0;
  const auto runTo = [&](double until) {
    engine->RunFor(until - now);
    now = until;
  };
  for (double hit : c.hitsAt) {
    runTo(hit);
    Hurt(1.0f);
  }
  runTo(c.quietUntil);
  EXPECT_TRUE(step->CountingNonActivity());
  EXPECT_EQ(Shown(), "weaken it");
  runTo(c.warnedBy);
  EXPECT_FALSE(step->CountingNonActivity());
  EXPECT_EQ(Shown(), "idle");
  EXPECT_FALSE(AlienIdle()->IsAbleToAttack) << "the alien waits while the warning shows";
  Tap();
  Frames(2);
  EXPECT_TRUE(step->CountingNonActivity()) << "a tap starts the exercise again";
  EXPECT_LT(step->NonActivityTime(), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Cases, IdleWarning,
                         ::testing::Values(IdleCase{"WithoutAnyHit", {}, 6.8, 7.2},
                                           IdleCase{"AHitRestartsTheCount", {5.0}, 11.8, 12.2},
                                           IdleCase{"EveryHitRestartsIt", {3.0, 6.0, 9.0}, 15.8, 16.2}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CatchStep, TheWeakeningEndsTheExerciseAndOffersTheWeb) {
  StartWeakening();
  engine->RunFor(3.0);
  Weaken();
  EXPECT_FALSE(step->CountingNonActivity());
  EXPECT_FALSE(AlienIdle()->IsAbleToAttack);
  engine->RunFor(8.0);
  EXPECT_EQ(Shown(), "now the web") << "no idle warning once weakened";
}

enum class BeforeTheThrow { Nothing, ABreakFree, AMiss, ABreakFreeThenAMiss };

struct WebCase {
  const char* name;
  BeforeTheThrow before;
  float catchChance;
};

void PrintTo(const WebCase& c, std::ostream* os) { *os << c.name; }

class WebCatchChance : public CatchStep, public ::testing::WithParamInterface<WebCase> {};

TEST_P(WebCatchChance, IsZeroUntilTheAlienBrokeFreeOnceAndOneAfter) {
  const WebCase& c = GetParam();
  StartWeakening();
  Weaken();
  step->OnCaportClick();
  Frames(1);
  ASSERT_TRUE(step->CurrentWeb()) << "the overlay button slots a web";
  EXPECT_FLOAT_EQ(step->CurrentWeb()->CatchChance(), 0.0f) << "the first web is bound to fail";
  const auto breakFree = [&] {
    ThrowWebAtAlien();
    ASSERT_FALSE(fight->Alien()->IsCaught());
    ASSERT_TRUE(Until([&] { return step->AlienBrokeFreeAlready() && Shown() == "again the web"; }, 10));
    step->OnCaportClick();
    Frames(1);
  };
  const auto miss = [&] {
    const std::string before = Shown();
    step->CurrentWeb()->InvokeUnsuccesfullThrow();
    EXPECT_EQ(Shown(), "missed");
    Tap();
    Frames(2);
  };
  switch (c.before) {
    case BeforeTheThrow::Nothing: break;
    case BeforeTheThrow::ABreakFree: breakFree(); break;
    case BeforeTheThrow::AMiss: miss(); break;
    case BeforeTheThrow::ABreakFreeThenAMiss:
      breakFree();
      miss();
      break;
  }
  ASSERT_TRUE(step->CurrentWeb());
  EXPECT_FLOAT_EQ(step->CurrentWeb()->CatchChance(), c.catchChance);
  ThrowWebAtAlien();
  EXPECT_EQ(fight->Alien()->IsCaught(), c.catchChance >= 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, WebCatchChance,
                         ::testing::Values(WebCase{"TheFirstWeb", BeforeTheThrow::Nothing, 0.0f},
                                           WebCase{"AfterABreakFree", BeforeTheThrow::ABreakFree, 1.0f},
                                           WebCase{"AMissIsNoBreakFree", BeforeTheThrow::AMiss, 0.0f},
                                           WebCase{"AMissAfterABreakFreeKeepsTheCatch",
                                                   BeforeTheThrow::ABreakFreeThenAMiss, 1.0f}),
                         [](const auto& info) { return info.param.name; });

struct RewardCase {
  const char* name;
  int failingAnswers;  // the reward's answers that are errors before one succeeds
  int asks;
  bool errorShown;
};

void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class RewardAfterTheCatch : public CatchStep, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardAfterTheCatch, ComesBeforeTheOneReportOfTheTutorialFightWhateverItsAnswers) {
  const RewardCase& c = GetParam();
  auto answers = std::make_shared<int>(0);
  Answer(PlayFabManager::FUNC_GRANT_SPECIAL_REWARD, [this, c, answers](server::CloudFunctionContext&) {
    if ((*answers)++ < c.failingAnswers)
      return std::optional<nlohmann::json>(nlohmann::json{{"httpCode", 500}, {"errorCode", 1100}, {"errorMessage", "the reward broke"}});
    return std::optional<nlohmann::json>(nlohmann::json{{"SaveTime", NextSaveTime()}});
  });
  StartWeakening();
  Weaken();
  step->OnCaportClick();
  Frames(1);
  ThrowWebAtAlien();
  ASSERT_TRUE(Until([&] { return step->AlienBrokeFreeAlready() && Shown() == "again the web"; }, 10));
  step->OnCaportClick();
  Frames(1);
  ThrowWebAtAlien();
  ASSERT_TRUE(fight->Alien()->IsCaught());
  ASSERT_TRUE(fight->FightHasEnded());
  const auto reports = EndReports();
  ASSERT_EQ(reports.size(), 1u) << "the catch is reported once, after the reward's answer";
  EXPECT_EQ(reports[0]["TutorialFight"], true);
  EXPECT_EQ(reports[0]["FightResult"], 0);
  EXPECT_EQ(reports[0]["AlienFought"]["FriendlyId"], "alien_cthulhu");
  EXPECT_EQ(reports[0]["AlienFought"]["InstanceId"], -9999);
  const auto rewards = Received(PlayFabManager::FUNC_GRANT_SPECIAL_REWARD);
  ASSERT_EQ(static_cast<int>(rewards.size()), c.asks);
  for (const auto& asked : rewards) EXPECT_EQ(asked, "FirstFightReward");
  ASSERT_TRUE(Until([&] { return Canvas()->EndPageButtonEnabled(); }, 10)) << "the player can always leave";
  EXPECT_TRUE(TutorialGone());
  EXPECT_EQ(Mirror().Player.TutorialsPlayed().value_or(std::vector<game::TutorialID>{}),
            std::vector<game::TutorialID>{game::TutorialID::Combat});
  engine->RunFor(3.0);
  EXPECT_EQ(Received(PlayFabManager::FUNC_ONAREND_NAME).size(), 1u) << "and only once";
  EXPECT_EQ(log.Contains("[TutorialCombatAction4] - the reward broke"), c.errorShown);
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardAfterTheCatch,
                         ::testing::Values(RewardCase{"Granted", 0, 1, false},
                                           RewardCase{"GrantedWhenAskedAgain", 1, 2, false},
                                           RewardCase{"NeverGranted", 5, 3, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace

namespace {

enum class Ending { CatchAfterItLeft, KillAfterItLeft, CatchBeforeItLeft };

struct EarlyEndCase {
  const char* name;
  Ending ending;
  int result;
};

void PrintTo(const EarlyEndCase& c, std::ostream* os) { *os << c.name; }

class TutorialLeavingItsFight : public CombatTutorialSteps, public ::testing::WithParamInterface<EarlyEndCase> {};

TEST_P(TutorialLeavingItsFight, HandsTheFightBackAndItsEndIsStillTheTutorialFightsOnce) {
  const EarlyEndCase& c = GetParam();
  StartTutorialFight({Step<TutorialCombatAction2>()}, {"warning", "it glows", "move", "dodged"}, {"hit", "again"});
  Tap();
  Frames(2);
  ASSERT_TRUE(AlienIdle()->PlayDummyAttack);
  if (c.ending == Ending::CatchBeforeItLeft) {
    fight->Alien()->Catch();
    engine->RunFor(3.0);
    EXPECT_TRUE(Received(PlayFabManager::FUNC_ONAREND_NAME).empty()) << "the catch is left to the tutorial";
  }
  game::TutorialManager::Instance()->DestroyCurrentTutorial();
  Frames(2);
  ASSERT_TRUE(TutorialGone());
  EXPECT_TRUE(AlienIdle()->IsAbleToAttack) << "the alien fights on";
  EXPECT_FALSE(AlienIdle()->PlayDummyAttack);
  EXPECT_TRUE(fight->Player()->BlockingEnabled);
  if (c.ending == Ending::CatchAfterItLeft) fight->Alien()->Catch();
  if (c.ending == Ending::KillAfterItLeft) fight->Alien()->TakeDamage(1000.0f, game::DamageSourceInfo{});
  const auto reports = EndReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["TutorialFight"], true);
  EXPECT_EQ(reports[0]["FightResult"], c.result);
  EXPECT_EQ(reports[0]["AlienFought"]["FriendlyId"], "alien_cthulhu");
  ASSERT_TRUE(Until([&] { return Canvas()->EndPageButtonEnabled(); }, 10));
  EXPECT_TRUE(Mirror().Player.TutorialsPlayed().value_or(std::vector<game::TutorialID>{}).empty()) << "unrecorded";
}

INSTANTIATE_TEST_SUITE_P(Cases, TutorialLeavingItsFight,
                         ::testing::Values(EarlyEndCase{"ACatchAfterwards", Ending::CatchAfterItLeft, 0},
                                           EarlyEndCase{"AKillAfterwards", Ending::KillAfterItLeft, 1},
                                           EarlyEndCase{"ACatchItLeftUnreported", Ending::CatchBeforeItLeft, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CombatTutorialSteps, TheShieldStepWithoutAShieldLeavesTheTutorialUnrecordedAndTheFightGoesOn) {
  auto equipped = *Mirror().Player.EquippedItems();
  equipped.EquippedShields = game::EquippedItemType(1, std::vector<game::EquippedItemData>{});
  Mirror().Player.SetEquippedItems(equipped);
  StartTutorialFight({Step<TutorialCombatAction3>()}, {"raise it"}, {});
  Frames(2);
  EXPECT_TRUE(TutorialGone());
  EXPECT_TRUE(log.ContainsPart("Leaving the Combat tutorial unrecorded at step 1 (Step1): the player has no shield"));
  EXPECT_TRUE(Mirror().Player.TutorialsPlayed().value_or(std::vector<game::TutorialID>{}).empty());
  EXPECT_TRUE(AlienIdle()->IsAbleToAttack);
}

}  // namespace
