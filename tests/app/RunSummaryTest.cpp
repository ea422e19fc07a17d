// The summary's walk tells the totals the backend holds, and what the game counted that it does not
// hold: a run whose uploads were refused or never acknowledged says so.
#include <gtest/gtest.h>

#include "RunSummary.h"

namespace {

// Returns what follows "  label: " up to the end of that line. A label the summary lacks gives an
// empty string, so the comparison fails and shows it. If no newline follows, find gives npos and
// substr simply takes the rest of the text.
std::string Line(const app::RunFacts& facts, const std::string& label) {
  const std::string text = app::Summarise(facts).Text();
  const std::string start = "  " + label + ": ";
  const auto begin = text.find(start);
  if (begin == std::string::npos) return "";
  const auto from = begin + start.size();
  return text.substr(from, text.find('\n', begin) - from);
}

std::string WalkedLine(const app::RunFacts& facts) { return Line(facts, "walked"); }

TEST(RunSummaryTest, TheWalkTellsWhatTheBackendHoldsAndWhatItDoesNot) {
  struct Case {
    const char* name;
    std::optional<app::HeldFitness> held;
    const char* why;
    const char* line;
  };
  // The session counts stay the same for each case and only the backend's answer varies. With 1159
  // steps and 900 m counted in all but 1000 and 780 held, the unsaved part is 1159 - 1000 = 159
  // steps and 900 - 780 = 120 m. With no held totals the reason is told instead.
  const Case cases[] = {
      {"all saved", app::HeldFitness{1159, 900}, "", "159 steps, 120 m (1159 steps, 900 m in all)"},
      {"the last uploads refused", app::HeldFitness{1000, 780}, "",
       "159 steps, 120 m (1000 steps, 780 m in all); not saved: 159 steps, 120 m"},
      {"the backend gone", std::nullopt, "the backend could not be reached",
       "159 steps, 120 m (not known to be saved: the backend could not be reached)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app::RunFacts facts;
    facts.session.levelAfter = 1;
    facts.session.steps = 159;
    facts.session.metres = 120;
    facts.session.stepsInAll = 1159;
    facts.session.metresInAll = 900;
    facts.held = {c.held, c.why};
    EXPECT_EQ(WalkedLine(facts), c.line);
  }
}

TEST(RunSummaryTest, ThePlayTellsTheClaimsTheWeaponKindsAndThePotions) {
  app::RunFacts facts;
  facts.session.levelAfter = 2;
  facts.session.aliensCaught = 3;
  facts.session.aliensOffloaded = 2;
  facts.session.hubsVisited = 1;
  facts.session.tasksTaken = 4;
  facts.session.tasksActive = 3;
  facts.session.tasksClaimed = 1;
  EXPECT_EQ(Line(facts, "played"), "3 aliens caught, 2 offloaded, 1 new hub visited, 4 tasks taken (3 active), 1 claimed");
  // With no weapon kinds the line still lists the counts, and a zero takes the plural.
  EXPECT_EQ(Line(facts, "weapons"), "none used in a fight; 0 potions used, 0 shield raises, 0 webs thrown");
  facts.session.fightsPerWeaponKind = {{"projectile", 3}, {"melee", 1}};
  facts.session.potionsUsed = 1;
  facts.session.shieldRaises = 4;
  facts.session.websThrown = 1;
  // The kinds are given with projectile first but expected with melee first, and a count of 1
  // takes the singular.
  EXPECT_EQ(Line(facts, "weapons"), "melee in 1 fight, projectile in 3 fights; 1 potion used, 4 shield raises, 1 web thrown");
}

TEST(RunSummaryTest, EachFightHasItsLineAfterTheTotals) {
  app::RunFacts facts;
  facts.session.levelAfter = 1;
  facts.fights = {"Gloop (tier 1) with Poison Gun: won: Gloop was killed", "Gloop (tier 2) with Web: lost"};
  facts.outcome = "passed";
  const std::string text = app::Summarise(facts).Text();
  // The searched text runs on into the start of fight 2, so one find proves both the order of the
  // fights and that nothing stands between them.
  const auto first = text.find("  fight 1: Gloop (tier 1) with Poison Gun: won: Gloop was killed\n  fight 2: ");
  ASSERT_NE(first, std::string::npos) << text;
  // A missing walked line would give npos, the largest position, and fail here too.
  EXPECT_LT(text.find("  walked: "), first);
  EXPECT_GT(text.find("  outcome: "), first);
}

}  // namespace
