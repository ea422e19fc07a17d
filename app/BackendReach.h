#pragma once
// Whether orbitsnare-backend can be reached, as the game's calls to it tell: a run whose backend
// never answered, or stopped answering, ends saying so (exit 1) instead of waiting on a screen the
// backend's answer would have moved on.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "backend/Transport.h"

namespace app {

class BackendReach {
 public:
  // A run gives up once no call has reached the backend for this long (wall time): a backend that
  // never answered sooner, one that did may be restarting.
  static constexpr std::chrono::seconds kNeverReachedGiveUp{5};
  static constexpr std::chrono::seconds kGoneGiveUp{15};

  explicit BackendReach(std::string url) : _url(std::move(url)) {}

  // A transport whose answers reach tells of; calls go through to inner. It keeps reach as long as
  // it lives (the game's connection may outlive the run's set-up).
  static std::unique_ptr<backend::Transport> Watch(std::shared_ptr<BackendReach> reach,
                                                   std::unique_ptr<backend::Transport> inner);

  // Once a frame, on the game's thread, with where the player is (the scenario's step): true when
  // the run should end because the backend has been out of reach for long enough.
  bool GivenUp(const std::string& underway);
  // Waits (on the game's thread, once the game has quit) until no call is on its way, at most
  // timeout: false when one still is.
  bool AwaitCalls(std::chrono::milliseconds timeout);
  // What happened, when the backend could not be reached at the last call: never reached, or gone
  // at the step the player was at then.
  std::optional<std::string> Verdict() const;

 private:
  class Watched;
  void Sent();
  void Record(const backend::WireAnswer& answer);

  const std::string _url;
  mutable std::mutex _mutex;
  std::condition_variable _settled;
  int _inFlight = 0;
  bool _everAnswered = false;
  bool _outOfReach = false;  // the last call to end did not reach the backend
  std::string _failure;
  std::chrono::steady_clock::time_point _since{};
  std::optional<std::string> _wentAwayAt;  // where the player was when it went
};

}  // namespace app
