#pragma once
// How the client reaches the service: the same JSON calls in-process or over HTTP.
#include <functional>
#include <string>

namespace backend {

struct WireRequest {
  std::string titleId;
  std::string operation;
  std::string sessionTicket;  // empty when not logged in
  std::string body;           // JSON text
  // The caller's clock at the call (microseconds since the epoch), for a service that follows it;
  // empty: none is told.
  std::string clientTime = {};
};

struct WireAnswer {
  int status = 0;
  std::string body;
  std::string failure;  // set when the call never reached the service (status 0)
};

class Transport {
 public:
  virtual ~Transport() = default;
  // Sends one call. The answer goes to done on any thread, possibly before Send returns; the client
  // brings it to the main thread.
  virtual void Send(WireRequest request, std::function<void(WireAnswer)> done) = 0;
  // Real seconds an answer waits before delivery (a simulated network).
  virtual double Latency() const { return 0.0; }
};

}  // namespace backend
