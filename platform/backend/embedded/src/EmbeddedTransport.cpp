#include "backend/EmbeddedTransport.h"

#include "server/Service.h"

namespace backend {

EmbeddedTransport::EmbeddedTransport(std::shared_ptr<server::Service> service, EmbeddedOptions options)
    : _service(std::move(service)), _options(options) {}

void EmbeddedTransport::Send(WireRequest request, std::function<void(WireAnswer)> done) {
  const server::Answer answer = _service->Handle(request.titleId, request.operation, request.sessionTicket, request.body);
  done(WireAnswer{answer.status, answer.body, {}});
}

}  // namespace backend
