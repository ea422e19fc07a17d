#pragma once
// What the backend holds of the player once the run is over, asked with the game's own session: the
// run's summary tells the totals the backend keeps, not the ones the game meant to send.
#include <chrono>
#include <optional>
#include <string>

namespace backend {
class Transport;
}

namespace app {

class BackendReach;

struct HeldFitness {
  int steps = 0;
  int metres = 0;
};

struct HeldTotals {
  std::optional<HeldFitness> fitness;  // none when the backend could not be asked or holds none
  std::string why;                     // without fitness: why
};

// Asks through transport, waiting at most timeout for its answer.
HeldTotals AskHeldTotals(backend::Transport& transport, const std::string& titleId, const std::string& sessionTicket,
                         std::chrono::milliseconds timeout);

// The run's last waits on its backend, under a second in all whatever the backend does: a run ends
// within a second of its end.
struct ExitWaits {
  std::chrono::milliseconds lastCalls{400};  // for the calls on their way as the game quit
  std::chrono::milliseconds totals{400};     // for the backend's answer on the totals
};

// Once the calls on their way (those reach watches, when given) are answered, asks through asking
// (when there is one). A call still unanswered is abandoned: the backend keeps what it acknowledged,
// and its totals are not asked, since a backend that does not answer would not answer that either.
HeldTotals AskHeldTotalsAtExit(BackendReach* reach, backend::Transport* asking, const std::string& titleId,
                               const std::string& sessionTicket, ExitWaits waits = {});

}  // namespace app
