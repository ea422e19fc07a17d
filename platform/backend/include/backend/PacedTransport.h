#pragma once
// A transport whose answers (over HTTP, on other threads) are handed on through a pacer: at the
// frames, and in the order, in which the service in this process would give them (engine/AnswerPacer.h);
// each call tells the game's clock.
#include <memory>
#include <string>

#include "backend/Transport.h"
#include "engine/AnswerPacer.h"
#include "engine/Time.h"

namespace backend {

class PacedTransport final : public Transport {
 public:
  PacedTransport(std::unique_ptr<Transport> inner, std::shared_ptr<engine::AnswerPacer> pacer)
      : _inner(std::move(inner)), _pacer(std::move(pacer)) {}

  void Send(WireRequest request, std::function<void(WireAnswer)> done) override {
    // The service in this process reads the game's clock as it runs the call: one that follows the
    // caller's is told it.
    request.clientTime = std::to_string(engine::Time::UtcNow().time_since_epoch().count());
    auto place = _pacer->Take();
    _inner->Send(std::move(request), [pacer = _pacer, place, done = std::move(done)](WireAnswer answer) mutable {
      pacer->Fill(place, [done = std::move(done), answer = std::move(answer)]() mutable { done(std::move(answer)); });
    });
  }
  double Latency() const override { return _inner->Latency(); }

 private:
  std::unique_ptr<Transport> _inner;
  std::shared_ptr<engine::AnswerPacer> _pacer;
};

}  // namespace backend
