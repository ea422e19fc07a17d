#pragma once
// A transport that spoils the answers of named cloud functions the way a hosted backend and a
// network do, on the wire: a time-out answered by the gateway (HTTP 504 with error 1206 or 1470)
// either before the function ran or after it ran and saved, or an answer lost after the function
// ran (the connection closed, as a read time-out ends it). Faults are set and calls counted on the
// main thread, where the client sends; the answers may come on any thread.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "backend/Transport.h"

class FaultyTransport final : public backend::Transport {
 public:
  enum class Fault {
    TimeOutUnrun,    // answered with the time-out; the service never saw the call
    TimeOutAfterRun, // the service ran (and saved) the call; its answer becomes the time-out
    AnswerLost,      // the service ran (and saved) the call; no answer comes, the connection closes
  };

  // What the test keeps once the client owns the transport.
  class Faults {
   public:
    // The next `times` calls of the cloud function get the fault (errorCode for the time-outs).
    void Next(const std::string& function, Fault fault, int errorCode = 0, int times = 1) {
      _planned.push_back({function, fault, errorCode, times});
    }
    // How often the client sent the cloud function, re-sends included.
    int Sent(const std::string& function) const {
      const auto found = _sent.find(function);
      return found == _sent.end() ? 0 : found->second;
    }
    // Whether every planned fault has happened.
    bool AllSpent() const { return _planned.empty(); }

   private:
    friend class FaultyTransport;
    struct Planned {
      std::string function;
      Fault fault;
      int errorCode;
      int remaining;
    };
    std::vector<Planned> _planned;
    std::map<std::string, int> _sent;
  };

  explicit FaultyTransport(std::unique_ptr<backend::Transport> inner)
      : _inner(std::move(inner)), _faults(std::make_shared<Faults>()) {}

  std::shared_ptr<Faults> Planned() const { return _faults; }

  void Send(backend::WireRequest request, std::function<void(backend::WireAnswer)> done) override {
    const auto planned = Take(FunctionOf(request));
    if (!planned) return _inner->Send(std::move(request), std::move(done));
    if (planned->fault == Fault::TimeOutUnrun) return done(TimeOut(planned->errorCode));
    _inner->Send(std::move(request), [planned = *planned, done = std::move(done)](backend::WireAnswer) {
      done(planned.fault == Fault::AnswerLost ? Lost() : TimeOut(planned.errorCode));
    });
  }
  double Latency() const override { return _inner->Latency(); }

 private:
  static std::string FunctionOf(const backend::WireRequest& request) {
    if (request.operation != "ExecuteFunction") return {};
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    return body.is_object() ? body.value("FunctionName", std::string{}) : std::string{};
  }

  std::optional<Faults::Planned> Take(const std::string& function) {
    if (function.empty()) return std::nullopt;
    ++_faults->_sent[function];
    auto& planned = _faults->_planned;
    for (auto it = planned.begin(); it != planned.end(); ++it) {
      if (it->function != function) continue;
      Faults::Planned taken = *it;
      if (--it->remaining <= 0) planned.erase(it);
      return taken;
    }
    return std::nullopt;
  }

  static backend::WireAnswer TimeOut(int errorCode) {
    const nlohmann::json error = {{"httpCode", 504},
                                  {"errorCode", errorCode},
                                  {"errorMessage", "the call ran past its time limit (injected fault)"}};
    return {504, error.dump(), {}};
  }
  static backend::WireAnswer Lost() { return {0, {}, "the connection closed before the answer came (injected fault)"}; }

  std::unique_ptr<backend::Transport> _inner;
  std::shared_ptr<Faults> _faults;
};
