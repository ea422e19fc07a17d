#pragma once
// A transport whose answers come on other threads (HTTP), wrapped so that a test can wait until
// every call sent so far has been answered and handed to the client, then step the next frame.
// The frames stay the only clock of the test: no frame is paced by the wall clock, and the number
// of frames a session takes is the same on a slow machine as on a fast one.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "backend/Transport.h"

class AwaitedTransport final : public backend::Transport {
 public:
  // What the test keeps of the transport once the client owns it.
  class Calls {
   public:
    // Blocks until no call is in flight; false when one is still out after the limit (the
    // service hangs), which only keeps a broken test from hanging too.
    bool WaitForAnswers(std::chrono::seconds limit = std::chrono::seconds(30)) {
      std::unique_lock lock(_mutex);
      return _answered.wait_for(lock, limit, [&] { return _inFlight == 0; });
    }

   private:
    friend class AwaitedTransport;
    std::mutex _mutex;
    std::condition_variable _answered;
    int _inFlight = 0;
  };

  explicit AwaitedTransport(std::unique_ptr<backend::Transport> inner)
      : _inner(std::move(inner)), _calls(std::make_shared<Calls>()) {}

  std::shared_ptr<Calls> InFlight() const { return _calls; }

  void Send(backend::WireRequest request, std::function<void(backend::WireAnswer)> done) override {
    {
      std::lock_guard lock(_calls->_mutex);
      ++_calls->_inFlight;
    }
    _inner->Send(std::move(request), [calls = _calls, done = std::move(done)](backend::WireAnswer answer) {
      done(std::move(answer));  // the client posts it to the main thread here
      {
        std::lock_guard lock(calls->_mutex);
        --calls->_inFlight;
      }
      calls->_answered.notify_all();
    });
  }
  double Latency() const override { return _inner->Latency(); }

 private:
  std::unique_ptr<backend::Transport> _inner;
  std::shared_ptr<Calls> _calls;
};
