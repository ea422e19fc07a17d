#pragma once
// A service for tests: the fixture seed, fast password hashing, a manual clock and its reports
// collected instead of printed.
#include <algorithm>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/CloudFunctions.h"
#include "server/ManualClock.h"
#include "server/Service.h"

inline const std::string kFixtures = ORBITSNARE_SERVER_FIXTURES;
inline const std::string kGoodPassword = "Secret#123";

class Reports {
 public:
  void Add(std::string_view line) {
    std::lock_guard lock(_mutex);
    _lines.emplace_back(line);
  }
  bool Contains(const std::string& part) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_lines.begin(), _lines.end(), [&](const auto& l) { return l.find(part) != std::string::npos; });
  }
  std::size_t Size() const {
    std::lock_guard lock(_mutex);
    return _lines.size();
  }

 private:
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
};

inline server::ServiceOptions TestServiceOptions(std::shared_ptr<ManualClock> clock, std::shared_ptr<Reports> reports) {
  server::ServiceOptions options;
  options.databasePath = ":memory:";
  options.contentDir = kFixtures;
  options.clock = std::move(clock);
  options.passwordCost = server::PasswordCost::Minimal;
  options.log = [reports](std::string_view line) { reports->Add(line); };
  // Tests call faster than any player; the limits of calls have tests of their own.
  options.rateLimits.callsPerAccount = {};
  options.rateLimits.callsPerAddress = {};
  // A fixed key, so that sessions outlive a test's restart of the service.
  options.sessionKey = std::string(64, 'a');
  return options;
}
