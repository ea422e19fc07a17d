#pragma once
// The service in this process: each call runs at once, its answer waits a simulated latency.
#include <memory>

#include "backend/Transport.h"

namespace server {
class Service;
}

namespace backend {

struct EmbeddedOptions {
  double latencySeconds = 0.0;  // real seconds from the call's frame; 0 answers in the next frame
};

class EmbeddedTransport final : public Transport {
 public:
  explicit EmbeddedTransport(std::shared_ptr<server::Service> service, EmbeddedOptions options = {});

  void Send(WireRequest request, std::function<void(WireAnswer)> done) override;
  double Latency() const override { return _options.latencySeconds; }

 private:
  std::shared_ptr<server::Service> _service;
  EmbeddedOptions _options;
};

}  // namespace backend
