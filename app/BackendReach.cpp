/*
 * Counts the game's backend calls as they go out and notes how each ends, which tells the run
 * whether its backend is out of reach. Watched wraps the real transport: it calls Sent before a
 * call leaves and Record when its answer comes. GivenUp, AwaitCalls and Verdict read that shared
 * state under one mutex.
 */
#include "BackendReach.h"

namespace app {

class BackendReach::Watched final : public backend::Transport {
 public:
  Watched(std::shared_ptr<BackendReach> reach, std::unique_ptr<backend::Transport> inner)
      : _inner(std::move(inner)), _reach(std::move(reach)) {}

  void Send(backend::WireRequest request, std::function<void(backend::WireAnswer)> done) override {
    // Counted before the call goes out: an answer given within inner's Send would otherwise take
    // _inFlight from 0 to -1.
    _reach->Sent();
    _inner->Send(std::move(request), [reach = _reach, done = std::move(done)](backend::WireAnswer answer) {
      // Recorded before done runs, so AwaitCalls waits for the answers, not for what done makes of
      // them.
      reach->Record(answer);
      done(std::move(answer));
    });
  }
  double Latency() const override { return _inner->Latency(); }

 private:
  std::unique_ptr<backend::Transport> _inner;
  std::shared_ptr<BackendReach> _reach;
};

std::unique_ptr<backend::Transport> BackendReach::Watch(std::shared_ptr<BackendReach> reach,
                                                        std::unique_ptr<backend::Transport> inner) {
  return std::make_unique<Watched>(std::move(reach), std::move(inner));
}

void BackendReach::Sent() {
  const std::lock_guard lock(_mutex);
  ++_inFlight;
}

bool BackendReach::AwaitCalls(std::chrono::milliseconds timeout) {
  std::unique_lock lock(_mutex);
  return _settled.wait_for(lock, timeout, [this] { return _inFlight <= 0; });
}

void BackendReach::Record(const backend::WireAnswer& answer) {
  const std::lock_guard lock(_mutex);
  --_inFlight;
  _settled.notify_all();
  // Status 0 stands for no answer; an HTTP 500 still shows the backend is there and ends the
  // outage.
  if (answer.status != 0) {
    _everAnswered = true;
    _outOfReach = false;
    _wentAwayAt.reset();
    return;
  }
  // Only the first failure in a row sets the time: with failures at 0 s, 4 s and 14 s, a backend
  // that once answered is given up at 15 s.
  if (!_outOfReach) _since = std::chrono::steady_clock::now();
  _outOfReach = true;
  _failure = answer.failure;
}

bool BackendReach::GivenUp(const std::string& underway) {
  const std::lock_guard lock(_mutex);
  if (!_outOfReach) return false;
  // The first frame to see the outage fixes the step; later frames leave it until an answer clears
  // it.
  if (!_wentAwayAt) _wentAwayAt = underway;
  return std::chrono::steady_clock::now() - _since >= (_everAnswered ? kGoneGiveUp : kNeverReachedGiveUp);
}

std::optional<std::string> BackendReach::Verdict() const {
  const std::lock_guard lock(_mutex);
  if (!_outOfReach) return std::nullopt;
  const std::string why = _failure.empty() ? "" : " (" + _failure + ")";
  if (!_everAnswered) return "the backend at " + _url + " could not be reached" + why + ": is orbitsnare-backend running there?";
  const std::string where = _wentAwayAt && !_wentAwayAt->empty() ? " at " + *_wentAwayAt : "";
  return "the backend at " + _url + " went away" + where + ": its calls fail since" + why;
}

}  // namespace app
