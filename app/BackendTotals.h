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

}  // namespace app
