#include "backend/Client.h"

#include <cstdint>
#include <type_traits>
#include <variant>

#include "engine/Json.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "protocol/JsonCodec.h"

namespace backend {

struct Client::Session {
  std::string ticket;
  // Counts ForgetAllCredentials, so that a login answer sent before one is not kept.
  std::uint64_t generation = 0;
};

namespace {

// A cloud function's faults are injected by its name as well.
template <class Request>
std::string FunctionNameOf(const Request& request) {
  if constexpr (std::is_same_v<Request, ExecuteFunctionRequest>)
    return request.FunctionName;
  else
    return {};
}

BackendError Unreachable(const std::string& failure) {
  return {503, ErrorCodes::ServiceUnavailable, "the backend could not be reached: " + failure};
}

BackendError Unreadable(const std::string& operation, const std::string& why) {
  return {200, ErrorCodes::Internal, "the backend's answer to " + operation + " could not be read: " + why};
}

// The service's error object, with the HTTP status as the fallback of what it lacks.
BackendError ErrorFromAnswer(const std::optional<nlohmann::json>& answer, int status) {
  protocol::ErrorAnswer error{status, ErrorCodes::Internal, "the backend answered HTTP " + std::to_string(status)};
  protocol::ErrorAnswer sent = error;
  protocol::JsonReadError unreadable;
  if (answer && JsonRead(*answer, sent, unreadable)) error = sent;
  return {error.httpCode, error.errorCode, error.errorMessage};
}

// Runs a game callback; one that throws must not take the frame down with it.
template <class Fn>
void Guarded(const std::string& operation, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    engine::Log::Error("[Backend] a callback of " + operation + " threw: " + e.what());
  }
}

}  // namespace

Client::Client(std::unique_ptr<Transport> transport)
    : _transport(std::move(transport)), _session(std::make_shared<Session>()) {}

// The transport goes first: an HTTP transport ends its calls in progress.
Client::~Client() { _transport.reset(); }

bool Client::IsClientLoggedIn() const { return !_session->ticket.empty(); }
const std::string& Client::SessionTicket() const { return _session->ticket; }

void Client::ForgetAllCredentials() {
  _session->ticket.clear();
  ++_session->generation;
}

template <class Operation>
void Client::Call(const typename Operation::Request& request, ResultCallback<typename Operation::Result> onSuccess,
                  ErrorCallback onError) {
  using Result = typename Operation::Result;
  const std::string name(Operation::kName);
  // Logout forgets the ticket at once, whatever becomes of the call (sent with it all the same).
  struct ForgetsAfter {
    Client* client;
    ~ForgetsAfter() {
      if (client) client->ForgetAllCredentials();
    }
  } endsSession{Operation::kSession == SessionUse::Ends ? this : nullptr};
  if (!engine::Engine::HasCurrent()) {
    engine::Log::Error("[Backend] " + name + " was called without a running engine; nobody could receive its answer");
    return;
  }
  engine::Engine* engine = &engine::Engine::Current();
  const FaultInjector::Decision fault = _faults.Take(name, FunctionNameOf(request));
  const double delay = _transport->Latency() + fault.extraLatency;

  // Runs on the main thread, in a later frame.
  using Outcome = std::variant<WireAnswer, BackendError>;
  auto deliver = [name, session = _session, generation = _session->generation, onSuccess = std::move(onSuccess),
                  onError = std::move(onError)](const Outcome& outcome) {
    const auto fail = [&](const BackendError& error) {
      if (onError) Guarded(name, [&] { onError(error); });
    };
    if (const auto* injected = std::get_if<BackendError>(&outcome)) return fail(*injected);
    const WireAnswer& answer = std::get<WireAnswer>(outcome);
    if (!answer.failure.empty()) return fail(Unreachable(answer.failure));
    const engine::JsonParseResult parsed = engine::ParseJson(answer.body);
    if (answer.status != 200) return fail(ErrorFromAnswer(parsed.value, answer.status));
    if (!parsed.value || !parsed.value->is_object())
      return fail(Unreadable(name, parsed.value ? "it is not a JSON object" : parsed.error));
    Result result;
    protocol::JsonReadError error;
    if (!JsonRead(*parsed.value, result, error)) return fail(Unreadable(name, error.Text()));
    if constexpr (Operation::kSession == SessionUse::Opens)
      if (session->generation == generation) session->ticket = result.SessionTicket;
    if (onSuccess) Guarded(name, [&] { onSuccess(result); });
  };

  if (fault.error && fault.stage == FaultStage::BeforeService) {
    if (!fault.drop) engine->Post([deliver, error = *fault.error] { deliver(error); }, delay);
    return;
  }
  // The members in the order of their names, as the service's own answers are written.
  WireRequest wireRequest{_titleId, name, _session->ticket, nlohmann::json(JsonWrite(request)).dump()};
  // The answer may come on a worker thread. The game's callbacks inside deliver are moved, never
  // copied or destroyed there: even a dropped answer hands them back to the main thread.
  _transport->Send(std::move(wireRequest), [engine, delay, fault,
                                            deliver = std::move(deliver)](WireAnswer answer) mutable {
    if (fault.drop) {
      engine->Post([discarded = std::move(deliver)] {});
      return;
    }
    Outcome outcome = fault.error ? Outcome(*fault.error) : Outcome(std::move(answer));
    engine->Post([deliver = std::move(deliver), outcome = std::move(outcome)] { deliver(outcome); }, delay);
  });
}

#define ORBITSNARE_CLIENT_CALL(Name, RequestRecord, ResultRecord, Session)                                        \
  template void Client::Call<protocol::op::Name>(const RequestRecord&, ResultCallback<ResultRecord>, ErrorCallback);
ORBITSNARE_BACKEND_OPERATIONS(ORBITSNARE_CLIENT_CALL)
#undef ORBITSNARE_CLIENT_CALL

}  // namespace backend
