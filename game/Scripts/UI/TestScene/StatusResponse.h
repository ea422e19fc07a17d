#pragma once
// The result of a test or design-view action, as its page shows it: green for success, red for failure.
#include <string>
#include <utility>

namespace game {

struct StatusResponse {
  bool Status = false;
  std::string StatusString;

  StatusResponse() = default;
  StatusResponse(bool status, std::string statusString) : Status(status), StatusString(std::move(statusString)) {}
};

}  // namespace game
