#pragma once
// A push transport whose calls' answers (over HTTP, on other threads) are handed on through a pacer:
// at the frames, and in the order, in which the push bus in this process would give them
// (engine/AnswerPacer.h). The service over HTTP serves players only: a call made before there is a
// session waits for one and is not paced. Messages come as they come.
#include <memory>

#include "engine/AnswerPacer.h"
#include "push/PushTransport.h"

namespace push {

class PacedPushTransport final : public PushTransport {
 public:
  PacedPushTransport(std::unique_ptr<PushTransport> inner, std::shared_ptr<engine::AnswerPacer> pacer)
      : _inner(std::move(inner)), _pacer(std::move(pacer)) {}

  void SetSession(const std::string& ticket) override {
    _session = !ticket.empty();
    _inner->SetSession(ticket);
  }
  void RequestToken(const std::string& titleId, Sink sink, TokenDone done) override {
    if (!_session) return _inner->RequestToken(titleId, std::move(sink), std::move(done));
    auto place = _pacer->Take();
    _inner->RequestToken(titleId, std::move(sink),
                         [pacer = _pacer, place, done = std::move(done)](std::string token, std::string error) {
                           pacer->Fill(place, [done, token = std::move(token), error = std::move(error)] { done(token, error); });
                         });
  }
  void DeleteToken(const std::string& token, Done done) override { _inner->DeleteToken(token, Paced(std::move(done))); }
  void Subscribe(const std::string& token, const std::string& topic, Done done) override {
    _inner->Subscribe(token, topic, Paced(std::move(done)));
  }
  void Unsubscribe(const std::string& token, const std::string& topic, Done done) override {
    _inner->Unsubscribe(token, topic, Paced(std::move(done)));
  }

 private:
  Done Paced(Done done) {
    if (!_session) return done;
    return [pacer = _pacer, place = _pacer->Take(), done = std::move(done)](std::string error) {
      pacer->Fill(place, [done, error = std::move(error)] { done(error); });
    };
  }

  std::unique_ptr<PushTransport> _inner;
  std::shared_ptr<engine::AnswerPacer> _pacer;
  bool _session = false;  // main thread
};

}  // namespace push
