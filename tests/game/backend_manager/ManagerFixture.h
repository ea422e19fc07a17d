#pragma once
// The backend manager against an embedded service of its own, seeded with the shipped content (or
// a test's own), every call the client sends recorded with its answer, and cloud functions played
// by test doubles that record the parameters they receive. A test that reads the calls or the
// parameters, or answers with JSON of its own, includes SentCalls.h; the fixture itself stays
// without the JSON library.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "backend/EmbeddedTransport.h"
#include "device/Device.h"
#include "engine/Assets.h"
#include "helpers/EngineTest.h"
#include "server/Service.h"

namespace server {
class CloudFunctionContext;  // server/CloudFunctions.h
}  // namespace server

struct SentCall;  // SentCalls.h, with what tests read of the calls
struct CallLog;   // ManagerFixture.cpp

class ManagerTest : public EngineTest {
 protected:
  static constexpr const char* kEmail = "pilot@example.invalid";
  static constexpr const char* kPassword = "Str0ng!pass";
  static constexpr const char* kAndroidId = "00000000000000aa";

  void SetUp() override;

  // A new service seeded from that content folder, connected as the run's backend.
  void StartService(const std::string& contentDir, const std::string& latestReleasedVersion = {});
  // A new service of those options, connected as the run's backend with its calls recorded afresh.
  void ConnectService(const server::ServiceOptions& options);

  // The read-only data a login answer carries: the derived inventory views and no tutorial played.
  static nlohmann::json ReadOnlyDataOf(server::CloudFunctionContext& ctx);

  // The cloud function of that name answers with what `run` gives; its parameters are recorded.
  void Answer(const std::string& name, std::function<std::optional<nlohmann::json>(server::CloudFunctionContext&)> run);
  void AnswerWith(const std::string& name, std::optional<nlohmann::json> value);
  std::vector<nlohmann::json> Received(const std::string& name);
  void ForgetReceived();

  game::PlayFabManager& Manager() { return *game::PlayFabManager::Instance(); }
  game::ServerData& Mirror() { return *game::LocalDataStorage::Instance()->ServerData; }
  game::PersistentData& Settings() { return game::LocalDataStorage::Instance()->PersistentData; }
  backend::Client& Client() { return game::BackendConnection::Client(); }

  // The names of the calls sent so far, in order.
  std::vector<std::string> CallNames() const;
  std::vector<SentCall> Calls() const;
  void ForgetCalls();
  std::vector<SentCall> CallsNamed(const std::string& name) const;

  // Runs frames until done holds or that much game time passes.
  bool Until(const std::function<bool()>& done, double seconds = 10.0) { return engine->RunUntil(done, seconds); }

  // What one login or cloud-function call ended in.
  struct Outcome {
    int successes = 0;
    std::vector<backend::BackendError> errors;
    bool done() const { return successes > 0 || !errors.empty(); }
    game::PlayFabManager::Callback success() {
      return [this] { ++successes; };
    }
    game::PlayFabManager::ErrorCallback error() {
      return [this](const backend::BackendError& e) { errors.push_back(e); };
    }
  };

  // Counts the all-data event while the test runs.
  struct AllDataListener {
    int raised = 0;
    void OnAllData() { ++raised; }
  };
  void ListenForAllData() { Manager().OnAllDataInitialized.Add(&allData, &AllDataListener::OnAllData); }

  // A registered player whose device is linked and stored, logged out of the backend again.
  void CreateReturningPlayer() {
    Outcome out;
    game::PlayfabAuthenticator auth;
    std::string id;
    auth.RegisterUser(kEmail, kPassword, [&](const backend::RegisterPlayFabUserResult& r) {
      id = r.PlayFabId;
      auth.SetDeviceId(out.success(), out.error());
    }, out.error());
    ASSERT_TRUE(Until([&] { return out.done(); }));
    ASSERT_EQ(out.successes, 1);
    returningPlayerId = id;
    Client().ForgetAllCredentials();
  }

  static constexpr const char* kDeveloperEmail = "developer@example.invalid";
  static constexpr const char* kDeveloperPassword = "Dev3loper!pass";

  std::shared_ptr<server::Service> service;
  std::shared_ptr<CallLog> callLog;  // made by SetUp
  AllDataListener allData;
  std::string returningPlayerId;
};
