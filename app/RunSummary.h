#pragma once
// The few lines a run ends with, whatever the log level: who played, where the player got to, what
// changed, and how the run ended. Each line comes from a part; a new fact is a new part appended to
// SummaryParts(), reading what it needs from the facts or from the game as it stands at the end.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BackendTotals.h"
#include "SessionTally.h"

namespace app {

// What the program knows of the run at its end.
struct RunFacts {
  std::optional<std::string> playerBefore;  // the player ID the local settings held at the start
  std::optional<std::string> playerAfter;   // and at the end
  std::optional<std::string> playerRemembered;  // the player the phone remembers having played
  std::string playerName;                   // the name the phone's player goes by, when known
  std::string scene;                        // the active scene at the end; empty when none
  double gameSeconds = 0.0;
  std::string outcome;  // "the scenario \"first start\" passed", "stopped by Ctrl-C", ...
  SessionCounts session;  // what the run did to the player
  HeldTotals held;        // what the backend holds of the player at the end
  std::vector<std::string> fights;  // one line per fight of the run, when the summary tells them
  std::string dataDir;    // where the installation keeps its data
};

class RunSummary {
 public:
  void Add(std::string label, std::string text) { _lines.emplace_back(std::move(label), std::move(text)); }
  // "Run summary:" and one indented "label: text" line each.
  std::string Text() const;

 private:
  std::vector<std::pair<std::string, std::string>> _lines;
};

using SummaryPart = std::function<void(const RunFacts&, RunSummary&)>;

// The parts in the order their lines are printed.
const std::vector<SummaryPart>& SummaryParts();
RunSummary Summarise(const RunFacts& facts);

}  // namespace app
