#include "server/Service.h"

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
  try {
    if (!clientAddress.empty())
      if (const int wait = _core->limits.callsPerAddress.Take(std::string(clientAddress), _core->clock->Monotonic()))
        throw RateLimited("too many calls from this address: slow down", wait);
    const Title* title = _core->FindTitle(titleId);
    if (!title) throw ApiError(404, ErrorCode::NotFound, "there is no title " + std::string(titleId));
    const OperationSpec* definition = FindOperation(operation);
    if (!definition) throw ApiError(404, ErrorCode::NotSupported, "there is no operation " + std::string(operation));
    const nlohmann::json parsed = body.empty() ? nlohmann::json::object()
                                               : ParseBounded(body, _core->options.maxBodyBytes,
                                                              _core->options.maxJsonDepth, "the request body");
    if (!parsed.is_object()) throw InvalidArgument("the request body must be a JSON object");
    Call call{*_core, *title, sessionTicket, _core->clock->UtcNow(), 0, clientAddress};
    std::unique_lock<std::mutex> playerLock;
    if (definition->needsSession) {
      call.account = _core->Authenticate(*title, sessionTicket, call.now);
      if (const int wait = _core->limits.callsPerAccount.Take(std::to_string(call.account), _core->clock->Monotonic()))
        throw RateLimited("too many calls for this account: slow down", wait);
      playerLock = _core->locks.Lock(call.account);
    }
    return {200, Json(definition->run(call, parsed))};
  } catch (const RateLimited& e) {
    Answer answer = ErrorAnswer(e.httpStatus(), e.code(), e.what());
    answer.retryAfterSeconds = e.retryAfterSeconds();
    return answer;
  } catch (const ApiError& e) {
    return ErrorAnswer(e.httpStatus(), e.code(), e.what());
  } catch (const std::exception& e) {
    _core->Report("[Service] " + std::string(operation) + " failed: " + e.what());
    return ErrorAnswer(500, ErrorCode::Internal, "the service failed to answer; nothing was saved");
  }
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
