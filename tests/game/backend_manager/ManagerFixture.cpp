#include "game/backend_manager/ManagerFixture.h"

#include <map>
#include <mutex>

#include "game/backend_manager/SentCalls.h"

// Every call sent and every parameter a cloud function received.
struct CallLog {
  std::mutex mutex;
  std::vector<SentCall> calls;
  std::map<std::string, std::vector<nlohmann::json>> received;
};

namespace {

class RecordingTransport final : public backend::Transport {
 public:
  RecordingTransport(std::unique_ptr<backend::Transport> inner, std::shared_ptr<CallLog> log)
      : _inner(std::move(inner)), _log(std::move(log)) {}

  void Send(backend::WireRequest request, std::function<void(backend::WireAnswer)> done) override {
    SentCall call;
    call.name = request.operation;
    call.body = nlohmann::json::parse(request.body, nullptr, false);
    if (call.name == "ExecuteFunction" && call.body.is_object()) call.name = call.body.value("FunctionName", "");
    call.sentAt = engine::Time::time();
    std::size_t index = 0;
    {
      std::lock_guard lock(_log->mutex);
      index = _log->calls.size();
      _log->calls.push_back(std::move(call));
    }
    _inner->Send(std::move(request), [callLog = _log, index, done = std::move(done)](backend::WireAnswer answer) {
      {
        std::lock_guard lock(callLog->mutex);
        callLog->calls[index].answer = nlohmann::json::parse(answer.body, nullptr, false);
      }
      done(std::move(answer));
    });
  }
  double Latency() const override { return _inner->Latency(); }

 private:
  std::unique_ptr<backend::Transport> _inner;
  std::shared_ptr<CallLog> _log;
};

}  // namespace

void ManagerTest::SetUp() {
  callLog = std::make_shared<CallLog>();
  BootEmpty();
  device::DeviceProfile profile;
  profile.androidId = kAndroidId;
  device::Device::Configure(profile);
  StartService(engine::Assets::Root());
}

void ManagerTest::StartService(const std::string& contentDir, const std::string& latestReleasedVersion) {
  server::ServiceOptions options;
  options.passwordCost = server::PasswordCost::Minimal;
  options.contentDir = contentDir;
  options.latestReleasedVersion = latestReleasedVersion;
  options.developerAccount = server::DeveloperAccount{kDeveloperEmail, kDeveloperPassword};
  ConnectService(options);
  Answer(game::PlayFabManager::FUNC_ONAFTERLOGIN_NAME, [](server::CloudFunctionContext& ctx) {
    return nlohmann::json{{"ReadOnlyData", ReadOnlyDataOf(ctx)}};
  });
}

void ManagerTest::ConnectService(const server::ServiceOptions& options) {
  service = std::make_shared<server::Service>(options);
  ForgetCalls();
  game::BackendConnection::Connect(
      std::make_unique<RecordingTransport>(std::make_unique<backend::EmbeddedTransport>(service), callLog));
  game::BackendConnection::Client().SetTitleId("ORBDEV");
}

nlohmann::json ManagerTest::ReadOnlyDataOf(server::CloudFunctionContext& ctx) {
  return {{"InventoryItemInstances", ctx.Player().InstancesView().dump()},
          {"InventorySizes", ctx.Player().SizesView().dump()},
          {"TutorialsPlayed", "[]"}};
}

void ManagerTest::Answer(const std::string& name,
                         std::function<std::optional<nlohmann::json>(server::CloudFunctionContext&)> run) {
  service->CloudFunctions().Register(name, {[callLog = callLog, name, run](server::CloudFunctionContext& ctx) {
                                              {
                                                std::lock_guard lock(callLog->mutex);
                                                callLog->received[name].push_back(ctx.Parameter());
                                              }
                                              return run(ctx);
                                            }});
}

void ManagerTest::AnswerWith(const std::string& name, std::optional<nlohmann::json> value) {
  Answer(name, [value](server::CloudFunctionContext&) { return value; });
}

std::vector<nlohmann::json> ManagerTest::Received(const std::string& name) {
  std::lock_guard lock(callLog->mutex);
  return callLog->received[name];
}

void ManagerTest::ForgetReceived() {
  std::lock_guard lock(callLog->mutex);
  callLog->received.clear();
}

std::vector<std::string> ManagerTest::CallNames() const {
  std::lock_guard lock(callLog->mutex);
  std::vector<std::string> names;
  for (const auto& call : callLog->calls) names.push_back(call.name);
  return names;
}

std::vector<SentCall> ManagerTest::Calls() const {
  std::lock_guard lock(callLog->mutex);
  return callLog->calls;
}

void ManagerTest::ForgetCalls() {
  std::lock_guard lock(callLog->mutex);
  callLog->calls.clear();
}

std::vector<SentCall> ManagerTest::CallsNamed(const std::string& name) const {
  std::lock_guard lock(callLog->mutex);
  std::vector<SentCall> found;
  for (const auto& call : callLog->calls)
    if (call.name == name) found.push_back(call);
  return found;
}
