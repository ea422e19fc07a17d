#include "RunSummary.h"

#include <cstdio>

namespace app {

namespace {

std::string GameTime(double seconds) {
  char text[32];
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

void WhatChanged(const RunFacts& facts, RunSummary& summary) {
  std::string change;
  if (!facts.playerBefore && facts.playerAfter && facts.playerRemembered == facts.playerAfter) {
    change = "the same player came back, logged in again: the data folder's settings had lost the link";
  } else if (!facts.playerBefore && facts.playerAfter) {
    change = "a new player was linked to this data folder";
  } else if (facts.playerBefore && !facts.playerAfter) {
    change = "the player's link to this data folder was lost";
  } else if (facts.playerBefore && facts.playerAfter && *facts.playerBefore != *facts.playerAfter) {
    change = "another player is linked to this data folder now (was " + *facts.playerBefore + ")";
  } else if (facts.playerAfter) {
    change = "the same player came back";
  } else {
    change = "nothing: no player was linked";
  }
  summary.Add("changed", change);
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

const std::vector<SummaryPart>& SummaryParts() {
  static const std::vector<SummaryPart> parts = {WhoPlayed, WhereTheyGot, WhatChanged, HowItEnded};
  return parts;
}

RunSummary Summarise(const RunFacts& facts) {
  RunSummary summary;
  for (const auto& part : SummaryParts()) part(facts, summary);
  return summary;
}

}  // namespace app
