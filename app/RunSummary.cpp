/*
 * Turns the facts of a finished run into labelled lines of text. Summarise hands the same RunFacts
 * to each part in the order SummaryParts gives; a part adds its lines to the shared RunSummary, or
 * none when it has nothing to tell, and Text joins them. The parts neither change the facts nor
 * read each other's lines, so their order decides only how the lines are printed.
 */
#include "RunSummary.h"

#include <algorithm>
#include <cstdio>

namespace app {

namespace {

std::string GameTime(double seconds) {
  char text[32];
  // One decimal is kept, so 12.34 becomes "12.3 s"; snprintf cuts off whatever would overrun the
  // buffer.
  std::snprintf(text, sizeof text, "%.1f s", seconds);
  return text;
}

void WhoPlayed(const RunFacts& facts, RunSummary& summary) {
  if (!facts.playerAfter) {
    summary.Add("player", "none is linked to this data folder");
    return;
  }
  const std::string name = facts.playerName.empty() ? "" : facts.playerName + ", ";
  summary.Add("player", name + "player ID " + *facts.playerAfter);
}

void WhereTheyGot(const RunFacts& facts, RunSummary& summary) {
  const std::string where = facts.scene.empty() ? "no scene" : "scene \"" + facts.scene + "\"";
  summary.Add("reached", where + " after " + GameTime(facts.gameSeconds) + " of game time");
}

// Compares the player at the start, at the end and in the phone's memory; exactly one case
// applies, so there is always one line.
void WhatChanged(const RunFacts& facts, RunSummary& summary) {
  std::string change;
  // This must stand before the next case, which would also match. With no player before and "A"
  // after, a remembered "A" means a return, while a remembered "B" or nothing means a new link.
  if (!facts.playerBefore && facts.playerAfter && facts.playerRemembered == facts.playerAfter) {
    change = "the same player came back, logged in again: the data folder's settings had lost the link";
  } else if (!facts.playerBefore && facts.playerAfter) {
    change = "a new player was linked to this data folder";
  } else if (facts.playerBefore && !facts.playerAfter) {
    change = "the player's link to this data folder was lost";
  } else if (facts.playerBefore && facts.playerAfter && *facts.playerBefore != *facts.playerAfter) {
    change = "another player is linked to this data folder now (was " + *facts.playerBefore + ")";
  } else if (facts.playerAfter) {
    // The cases above took every other pairing, so here the player before and after are the same.
    change = "the same player came back";
  } else {
    change = "nothing: no player was linked";
  }
  summary.Add("changed", change);
}

std::string Count(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

// The run's walk as the game counted it, and the totals as the backend holds them: what the game
// counted and the backend does not hold was not saved (refused, or never acknowledged).
std::string Walked(const RunFacts& facts) {
  const SessionCounts& s = facts.session;
  std::string walked = Count(s.steps, "step", "steps") + ", " + std::to_string(s.metres) + " m";
  const auto& held = facts.held.fitness;
  if (!held) {
    // The warning about saving appears only if the run walked at all; otherwise just the reason
    // for the missing totals is given, if there is one.
    if (s.steps > 0 || s.metres > 0)
      walked += " (not known to be saved: " + facts.held.why + ")";
    else if (!facts.held.why.empty())
      walked += " (the backend's totals are not known: " + facts.held.why + ")";
    return walked;
  }
  walked += " (" + Count(held->steps, "step", "steps") + ", " + std::to_string(held->metres) + " m in all)";
  // A total the game never learned counts as no loss. With 5200 steps in all by the game and 5000
  // held by the backend, 200 are reported as not saved.
  const int stepsLost = s.stepsInAll ? *s.stepsInAll - held->steps : 0;
  const int metresLost = s.metresInAll ? *s.metresInAll - held->metres : 0;
  // One loss is enough for the note, so the other number may be zero or negative; max shows it as
  // 0, as when the backend holds more than the game counted.
  if (stepsLost > 0 || metresLost > 0)
    walked += "; not saved: " + Count(std::max(stepsLost, 0), "step", "steps") + ", " +
              std::to_string(std::max(metresLost, 0)) + " m";
  return walked;
}

// "projectile in 4 fights, melee in 1 fight", the kinds in name order.
std::string WeaponKinds(const SessionCounts& s) {
  if (s.fightsPerWeaponKind.empty()) return "none used in a fight";
  std::string kinds;
  // The text is still empty only at the first kind, which keeps the comma between entries and off
  // the front.
  for (const auto& [kind, fights] : s.fightsPerWeaponKind)
    kinds += (kinds.empty() ? "" : ", ") + kind + " in " + Count(fights, "fight", "fights");
  return kinds;
}

void WhatThePlayerDid(const RunFacts& facts, RunSummary& summary) {
  const SessionCounts& s = facts.session;
  if (!s.levelAfter) return;  // no player data came in
  std::string level = "level " + std::to_string(*s.levelAfter);
  // The old level shows only when it is known and differs: going from 3 to 4 gives "level 4 (was
  // 3)", staying at 4 gives "level 4".
  if (s.levelBefore && *s.levelBefore != *s.levelAfter) level += " (was " + std::to_string(*s.levelBefore) + ")";
  summary.Add("progress", level + ", " + std::to_string(s.xpGained) + " XP gained");
  summary.Add("fights", std::to_string(s.fightsWon) + " won, " + std::to_string(s.fightsLost) + " lost");
  // The number of active tasks is optional and its bracket is dropped when unknown, so that it is
  // not mistaken for zero.
  summary.Add("played", Count(s.aliensCaught, "alien caught", "aliens caught") + ", " +
                            std::to_string(s.aliensOffloaded) + " offloaded, " +
                            Count(s.hubsVisited, "new hub visited", "new hubs visited") + ", " +
                            Count(s.tasksTaken, "task taken", "tasks taken") +
                            (s.tasksActive ? " (" + std::to_string(*s.tasksActive) + " active)" : "") + ", " +
                            std::to_string(s.tasksClaimed) + " claimed");
  summary.Add("weapons", WeaponKinds(s) + "; " + Count(s.potionsUsed, "potion used", "potions used") + ", " +
                             Count(s.shieldRaises, "shield raise", "shield raises") + ", " +
                             Count(s.websThrown, "web thrown", "webs thrown"));
  summary.Add("walked", Walked(facts));
}

void EachFight(const RunFacts& facts, RunSummary& summary) {
  // Labels count from 1, in the order the fights were stored. FinishRun fills the list only at
  // some settings, and an empty list adds no line.
  for (std::size_t i = 0; i < facts.fights.size(); ++i) summary.Add("fight " + std::to_string(i + 1), facts.fights[i]);
}

void WhereTheDataLives(const RunFacts& facts, RunSummary& summary) {
  if (!facts.dataDir.empty()) summary.Add("data", facts.dataDir);
}

void HowItEnded(const RunFacts& facts, RunSummary& summary) {
  if (!facts.outcome.empty()) summary.Add("outcome", facts.outcome);
}

}  // namespace

std::string RunSummary::Text() const {
  std::string text = "Run summary:\n";
  for (const auto& [label, line] : _lines) text += "  " + label + ": " + line + "\n";
  return text;
}

// The list is built at the first call and shared afterwards by reference. A part's place in it is
// the place of its lines in the summary.
const std::vector<SummaryPart>& SummaryParts() {
  static const std::vector<SummaryPart> parts = {WhoPlayed,        WhereTheyGot,      WhatChanged,
                                                 WhatThePlayerDid, EachFight,         WhereTheDataLives,
                                                 HowItEnded};
  return parts;
}

// Needs complete facts, since nothing is read again later: FinishRun calls it after the backend's
// totals are in.
RunSummary Summarise(const RunFacts& facts) {
  RunSummary summary;
  for (const auto& part : SummaryParts()) part(facts, summary);
  return summary;
}

}  // namespace app
