// The four endings of a fight: the page each raises, the report it sends (or holds back on a testing
// device in development), the XP on the page, the button that leads back, and only the first
// ending counting.
#include <functional>
#include <optional>
#include <string>

#include "FightSceneFixture.h"
#include "Scripts/Core/Events/MapEvents.h"
#include "Scripts/Manager/GameManager.h"
#include "game/backend_manager/SentCalls.h"

namespace {

using Fight = game::ARFightController;

// One row of the endings table: how to end the fight, under which testing mark, and what the page
// and the backend get from it.
struct EndingCase {
  const char* name;
  std::function<void(Fight&)> end;
  bool testing;
  // Speaks of the player, not the alien: it is true just in the rows where the player is killed.
  bool isDead;
  Fight::EndPageType page;
  std::string status;
  std::string outcome;
  std::optional<int> reported;  // FightResult sent, none when nothing is sent
};

// GoogleTest finds this overload through the type's namespace and prints the row's name in
// failures instead of its raw bytes.
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

// FightSceneTest already is a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Endings : public FightSceneTest, public ::testing::WithParamInterface<EndingCase> {};

// 1000 is far above the alien's 80 health and the player's maximum of 100, so one hit ends the
// fight. These functions fill the table and are also called directly by the tests further down.
void KillAlien(Fight& f) { f.Alien()->TakeDamage(1000.0f); }
void CatchAlien(Fight& f) { f.Alien()->Catch(); }
void KillPlayer(Fight& f) { f.Player()->TakeDamage(1000.0f); }
void RunAway(Fight& f) { f.PlayerRunAway(); }

TEST_P(Endings, RaiseTheirPageThenReportAndEnableTheButton) {
  const EndingCase& c = GetParam();
  game::GameManager::Instance();  // the development build
  // Set before the fight starts, so that the mark holds throughout it.
  Settings().SetIsTesting(c.testing);
  StartFight();
  c.end(*fight);
  // Besides collecting the reports, this runs the frames in which the ending plays out, so it
  // comes before the checks. In rows that send nothing it waits out its full limit.
  const auto reports = EndReports();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].isDead, c.isDead);
  EXPECT_EQ(pages[0].page, c.page);
  EXPECT_EQ(pages[0].status, c.status);
  EXPECT_EQ(pages[0].outcome, c.outcome);
  EXPECT_EQ(pages[0].button, "Continue");
  EXPECT_TRUE(fight->FightHasEnded());
  EXPECT_TRUE(Canvas()->EndPageButtonEnabled());
  // The page and the button were checked above for these rows too: a report held back must not
  // keep the player from leaving.
  if (!c.reported) {
    EXPECT_TRUE(reports.empty());
    return;
  }
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["FightResult"], *c.reported);
  EXPECT_EQ(reports[0]["AlienFought"]["InstanceId"], kAlienInstance);
  EXPECT_EQ(reports[0]["AlienFought"]["FriendlyId"], "alien_gloop");
  EXPECT_TRUE(reports[0]["InvasionInfo"].is_null());
  EXPECT_FALSE(reports[0]["TutorialFight"]);
}

// Appended to the outcome, line break included. It has to be a std::string, as two string literals
// cannot be joined with +.
const std::string kNoReport = "\nTesting: no report was sent";

// The XP comes from the fixture's title data for a tier 1 alien, 20 for a kill and 30 for a catch.
// Running away is the one ending that reports even under the testing mark. The names become test
// names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    FourWays, Endings,
    ::testing::Values(
        EndingCase{"alien_killed", KillAlien, false, false, Fight::EndPageType::AlienDeathPage, "Alien killed!",
                   "Received +20 XP", 1},
        EndingCase{"alien_caught", CatchAlien, false, false, Fight::EndPageType::AlienCaughtPage, "Alien Caught!",
                   "Received +30 XP and +1 Alien", 0},
        EndingCase{"player_killed", KillPlayer, false, true, Fight::EndPageType::PlayerDeath, "You Died!",
                   "You lost 1 alien and all XP in this level", 2},
        EndingCase{"ran_away", RunAway, false, false, Fight::EndPageType::PlayerRunAway, "You Ran Away!",
                   "You dont leave with what your brought", 3},
        EndingCase{"alien_killed_while_testing", KillAlien, true, false, Fight::EndPageType::AlienDeathPage,
                   "Alien killed!", "Received +20 XP" + kNoReport, std::nullopt},
        EndingCase{"alien_caught_while_testing", CatchAlien, true, false, Fight::EndPageType::AlienCaughtPage,
                   "Alien Caught!", "Received +30 XP and +1 Alien" + kNoReport, std::nullopt},
        EndingCase{"player_killed_while_testing", KillPlayer, true, true, Fight::EndPageType::PlayerDeath,
                   "You Died!", "You lost 1 alien and all XP in this level" + kNoReport, std::nullopt},
        EndingCase{"ran_away_while_testing_still_reports", RunAway, true, false, Fight::EndPageType::PlayerRunAway,
                   "You Ran Away!", "You dont leave with what your brought", 3}),
    [](const auto& p) { return std::string(p.param.name); });

// The same mark and the same kill as in "alien_killed_while_testing", but in Production: one
// report goes out and the outcome carries no note. Holding a report back takes both the mark and
// the development environment.
TEST_F(FightSceneTest, TheTestingMarkHoldsNoReportBackOutsideDevelopment) {
  game::GameManager::Instance()->_gameSettings.CurrentEnvironment = game::OrbitsnareSettings::Environment::Production;
  Settings().SetIsTesting(true);
  StartFight();
  KillAlien(*fight);
  ASSERT_EQ(EndReports().size(), 1u);
  EXPECT_EQ(pages.at(0).outcome, "Received +20 XP");
}

// No frame runs between the four calls, so the first ending has to shut out the others at once and
// not at the next update. The player's death comes first, hence the result 2.
TEST_F(FightSceneTest, OnlyTheFirstEndingCounts) {
  StartFight();
  KillPlayer(*fight);
  CatchAlien(*fight);
  KillAlien(*fight);
  fight->PlayerRunAway();
  const auto reports = EndReports();
  EXPECT_EQ(pages.size(), 1u);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["FightResult"], 2);
}

TEST_F(FightSceneTest, RunningAwayBeforeTheSpawnShowsThePageAndSendsNothing) {
  // BuildScene alone stops short of the spawn, so there is no alien to report on.
  BuildScene();
  fight->PlayerRunAway();
  EXPECT_TRUE(EndReports().empty());
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].page, Fight::EndPageType::PlayerRunAway);
  EXPECT_TRUE(Canvas()->EndPageButtonEnabled());
  // The end page alone does not mean that a fight has ended; one that never started stays neither
  // started nor ended.
  EXPECT_FALSE(fight->FightHasEnded());
  EXPECT_FALSE(fight->FightHasStarted());
}

TEST_F(FightSceneTest, TheReportCarriesTheTrackedUseFiltered) {
  StartFight();
  // Raises the shield without it taking a hit, which is the edge case for the filter: a shield
  // that lost no durability does not count as used.
  fight->Player()->Block();
  Frames(1);
  KillAlien(*fight);
  const auto reports = EndReports();
  ASSERT_EQ(reports.size(), 1u);
  const auto& record = reports[0]["PlayerStateRecord"];
  // The fixture gives the player 60 health out of 100, and nothing in this fight changes it.
  EXPECT_EQ(record["CurrentPlayerHealthRecord"], 60.0);
  EXPECT_TRUE(record["UsedResources"].empty());
  EXPECT_TRUE(record["UsedItemInstance"].empty()) << "a gun never fired and a shield never hit are left out";
}

struct InvasionCase {
  const char* name;
  int remainingBefore;
  int remainingAfter;
  // True for an invasion won, false for one lost, and empty while it goes on and no outcome is
  // shown.
  std::optional<bool> widget;
};

void PrintTo(const InvasionCase& c, std::ostream* os) { *os << c.name; }

class InvasionSteps : public FightSceneTest, public ::testing::WithParamInterface<InvasionCase> {};

TEST_P(InvasionSteps, AWinCountsTheHubsAliensDownAfterReportingTheCountBefore) {
  const InvasionCase& c = GetParam();
  // Recorded before the scene is built. With 3 left, the report still says 3 and the record then
  // drops to 2; with 1 left it drops to 0, which wins the invasion.
  game::RuntimeSharedVariables::UpdateLastInvasionInfo(true, "u241jz8c", c.remainingBefore);
  StartFight();
  KillAlien(*fight);
  const auto reports = EndReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["InvasionInfo"]["InvasionAliensRemain"], c.remainingBefore);
  ASSERT_TRUE(game::RuntimeSharedVariables::LastInvasionInfo());
  EXPECT_EQ(game::RuntimeSharedVariables::LastInvasionInfo()->InvasionAliensRemain, c.remainingAfter);
  EXPECT_EQ(Canvas()->InvasionOutcome(), c.widget);
}

INSTANTIATE_TEST_SUITE_P(Invasions, InvasionSteps,
                         ::testing::Values(InvasionCase{"last_alien_wins_the_invasion", 1, 0, true},
                                           InvasionCase{"three_left_become_two", 3, 2, std::nullopt}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(FightSceneTest, HubNewsOfTheInvadedHubKeepTheRecordInStep) {
  game::RuntimeSharedVariables::UpdateLastInvasionInfo(true, "u241jz8c", 3);
  BuildScene();
  using game::HubState;
  // The entry for the other hub comes first and carries a 9, so taking the first entry, or any
  // entry, would give the wrong count.
  fight->OnHubStateUpdates({{"elsewhere", HubState::Invasion, std::nullopt, 9, std::nullopt},
                            {"u241jz8c", HubState::Invasion, std::nullopt, 4, std::nullopt}});
  EXPECT_EQ(game::RuntimeSharedVariables::LastInvasionInfo()->InvasionAliensRemain, 4);
  fight->OnHubStateUpdates({{"u241jz8c", HubState::Normal, std::nullopt, std::nullopt, std::nullopt}});
  EXPECT_EQ(game::RuntimeSharedVariables::LastInvasionInfo()->InvasionAliensRemain, 4) << "no count: kept";
  // The state was already Normal in the update before, without ending anything. It is the count of
  // 0 that wins the invasion.
  fight->OnHubStateUpdates({{"u241jz8c", HubState::Normal, std::nullopt, 0, std::nullopt}});
  EXPECT_EQ(game::RuntimeSharedVariables::LastInvasionInfo()->InvasionAliensRemain, 0);
  EXPECT_EQ(Canvas()->InvasionOutcome(), std::optional<bool>(true));
}

TEST_F(FightSceneTest, TheInvadedHubsTimerEndLosesTheInvasionAfterAFifthOfASecond) {
  game::RuntimeSharedVariables::UpdateLastInvasionInfo(true, "u241jz8c", 3);
  BuildScene();
  game::MapEvents::OnHubTimerEndedInvoke("another_hub");
  // Longer than the delay of a fifth of a second, so a reaction to the wrong hub would have shown
  // by now.
  engine->RunFor(0.5);
  EXPECT_TRUE(game::RuntimeSharedVariables::LastInvasionInfo()) << "another hub's timer changes nothing";
  game::MapEvents::OnHubTimerEndedInvoke("u241jz8c");
  // 0.1 s is still within the delay, so the record stands. The next 0.2 s bring the total to 0.3
  // s, past it.
  engine->RunFor(0.1);
  EXPECT_TRUE(game::RuntimeSharedVariables::LastInvasionInfo());
  engine->RunFor(0.2);
  EXPECT_FALSE(game::RuntimeSharedVariables::LastInvasionInfo());
  EXPECT_EQ(Canvas()->InvasionOutcome(), std::optional<bool>(false));
}

}  // namespace
