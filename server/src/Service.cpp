#include "server/Service.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "Operations.h"
#include "protocol/ErrorCodes.h"

namespace server {

namespace {

std::string Json(const nlohmann::json& value) {
  // Texts a cloud function made may hold broken UTF-8; they must not break the answer.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Answer ErrorAnswer(int status, ErrorCode code, const std::string& message) {
  return {status, Json(AnswerJson(protocol::ErrorAnswer{status, static_cast<int>(code), message}))};
}

Answer AnswerOf(const Service::Core& core, std::string_view operation, const Outcome& outcome) {
  try {
    return {200, Json(outcome())};
  } catch (const RateLimited& e) {
    Answer answer = ErrorAnswer(e.httpStatus(), e.code(), e.what());
    answer.retryAfterSeconds = e.retryAfterSeconds();
    return answer;
  } catch (const ApiError& e) {
    return ErrorAnswer(e.httpStatus(), e.code(), e.what());
  } catch (const std::exception& e) {
    core.Report("[Service] " + std::string(operation) + " failed: " + e.what());
    return ErrorAnswer(500, ErrorCode::Internal, "the service failed to answer; nothing was saved");
  }
}

Outcome Failure(std::exception_ptr error) {
  return [error]() -> nlohmann::json { std::rethrow_exception(error); };
}

// A call on its way, with what it was given: kept while it waits for its player's turn or for its
// writes to be durable.
struct PendingCall {
  PendingCall(Service::Core& core, const Title& title, const OperationSpec& definition, std::string_view operation,
              std::string_view ticket, std::string_view clientAddress, UtcTime now, nlohmann::json body, PostWork post,
              std::function<void(Answer)> answered)
      : definition(definition),
        operation(operation),
        ticket(ticket),
        clientAddress(clientAddress),
        body(std::move(body)),
        answered(std::move(answered)),
        call{core, title, this->ticket, now, 0, this->clientAddress, std::move(post)} {}

  const OperationSpec& definition;
  const std::string operation;
  const std::string ticket;
  const std::string clientAddress;
  const nlohmann::json body;
  const std::function<void(Answer)> answered;
  Call call;
};

void Finish(const std::shared_ptr<PendingCall>& pending, const Outcome& outcome) {
  Answer answer = AnswerOf(pending->call.core, pending->operation, outcome);
  if (pending->definition.needsSession) pending->call.core.turns.End(pending->call.account);
  pending->answered(std::move(answer));
}

void Run(const std::shared_ptr<PendingCall>& pending) {
  try {
    pending->definition.run(pending->call, pending->body, [pending](const Outcome& outcome) { Finish(pending, outcome); });
  } catch (...) {
    Finish(pending, Failure(std::current_exception()));
  }
}

// The calling thread runs the call's later work itself until the answer is in.
class WorkHere {
 public:
  void Post(std::function<void()> work) {
    {
      const std::lock_guard lock(_mutex);
      _work.push_back(std::move(work));
    }
    _changed.notify_one();
  }
  void Answered(Answer answer) {
    {
      const std::lock_guard lock(_mutex);
      _answer = std::move(answer);
    }
    _changed.notify_one();
  }
  Answer RunUntilAnswered() {
    std::unique_lock lock(_mutex);
    for (;;) {
      _changed.wait(lock, [&] { return _answer || !_work.empty(); });
      if (_answer) return std::move(*_answer);
      auto work = std::move(_work.front());
      _work.pop_front();
      lock.unlock();
      work();
      lock.lock();
    }
  }

 private:
  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<std::function<void()>> _work;
  std::optional<Answer> _answer;
};

}  // namespace

Service::Service(ServiceOptions options) : _core(std::make_unique<Core>(std::move(options))) {}
Service::~Service() = default;

CloudFunctionRegistry& Service::CloudFunctions() { return _core->functions; }
PushBus& Service::Push() { return _core->push; }
bool Service::HostsTitle(std::string_view titleId) const { return _core->FindTitle(titleId) != nullptr; }
std::size_t Service::MaxBodyBytes() const { return _core->options.maxBodyBytes; }
StoreCounts Service::Store() const { return _core->db.Counts(); }

std::optional<std::int64_t> Service::SessionAccount(std::string_view titleId, std::string_view sessionTicket) {
  const Title* title = _core->FindTitle(titleId);
  if (!title || sessionTicket.empty()) return std::nullopt;
  try {
    return _core->Authenticate(*title, sessionTicket, _core->clock->UtcNow());
  } catch (const ApiError&) {
    return std::nullopt;
  }
}

Answer Service::Handle(std::string_view titleId, std::string_view operation, std::string_view sessionTicket,
                       std::string_view body, std::string_view clientAddress) {
  const auto here = std::make_shared<WorkHere>();
  Handle(titleId, operation, sessionTicket, body, clientAddress, [here](std::function<void()> work) { here->Post(std::move(work)); },
         [here](Answer answer) { here->Answered(std::move(answer)); });
  return here->RunUntilAnswered();
}

void Service::Handle(std::string_view titleId, std::string_view operation, std::string_view sessionTicket,
                     std::string_view body, std::string_view clientAddress, PostWork post,
                     std::function<void(Answer)> answered) {
  std::shared_ptr<PendingCall> pending;
  try {
    if (!clientAddress.empty())
      if (const int wait = _core->limits.callsPerAddress.Take(std::string(clientAddress), _core->clock->Monotonic()))
        throw RateLimited("too many calls from this address: slow down", wait);
    const Title* title = _core->FindTitle(titleId);
    if (!title) throw ApiError(404, ErrorCode::NotFound, "there is no title " + std::string(titleId));
    const OperationSpec* definition = FindOperation(operation);
    if (!definition) throw ApiError(404, ErrorCode::NotSupported, "there is no operation " + std::string(operation));
    nlohmann::json parsed = body.empty() ? nlohmann::json::object()
                                         : ParseBounded(body, _core->options.maxBodyBytes, _core->options.maxJsonDepth,
                                                        "the request body");
    if (!parsed.is_object()) throw InvalidArgument("the request body must be a JSON object");
    const UtcTime now = _core->clock->UtcNow();
    std::int64_t account = 0;
    if (definition->needsSession) {
      account = _core->Authenticate(*title, sessionTicket, now);
      if (const int wait = _core->limits.callsPerAccount.Take(std::to_string(account), _core->clock->Monotonic()))
        throw RateLimited("too many calls for this account: slow down", wait);
    }
    pending = std::make_shared<PendingCall>(*_core, *title, *definition, operation, sessionTicket, clientAddress, now,
                                            std::move(parsed), std::move(post), std::move(answered));
    pending->call.account = account;
  } catch (...) {
    answered(AnswerOf(*_core, operation, Failure(std::current_exception())));
    return;
  }
  const bool turnNow = !pending->definition.needsSession ||
                       _core->turns.Take(pending->call.account, [pending] { pending->call.post([pending] { Run(pending); }); });
  if (turnNow) Run(pending);
}

void CloudFunctionRegistry::Register(const std::string& name, CloudFunctionSpec definition) {
  std::lock_guard lock(_mutex);
  _functions[name] = std::make_shared<const CloudFunctionSpec>(std::move(definition));
}

std::shared_ptr<const CloudFunctionSpec> CloudFunctionRegistry::Find(const std::string& name) const {
  std::lock_guard lock(_mutex);
  const auto found = _functions.find(name);
  return found == _functions.end() ? nullptr : found->second;
}

}  // namespace server
