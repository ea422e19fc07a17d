// Cloud-function round trips through the backend client: in-process (the embedded service) and
// over HTTP on loopback (an in-process orbitsnare-backend server), each answer awaited through
// the engine's frames as the game awaits it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <thread>
#include <unistd.h>

#include "backend/Client.h"
#include "backend/EmbeddedTransport.h"
#include "backend/HttpTransport.h"
#include "engine/All.h"
#include "server/HttpServer.h"
#include "server/CloudFunctions.h"
#include "server/Service.h"

namespace {

using nlohmann::json;

const bool kSaysLimitsAreOff = (benchmark::AddCustomContext("rate_limits", "off (RateLimitOptions::Unlimited)"), true);

std::shared_ptr<server::Service> MakeService(const std::string& databasePath) {
  server::ServiceOptions options;
  options.databasePath = databasePath;
  options.passwordCost = server::PasswordCost::Minimal;
  // One player calls far faster than any: the per-account limit would answer nearly every call 429.
  options.rateLimits = server::RateLimitOptions::Unlimited();
  options.log = [](std::string_view) {};
  auto service = std::make_shared<server::Service>(std::move(options));
  // Answers its parameter, as a read-only function would.
  service->CloudFunctions().Register("Echo", {[](server::CloudFunctionContext& context) {
    return std::optional<json>(context.Parameter());
  }});
  // Adds one to a stack, as a function that saves would.
  service->CloudFunctions().Register("Save", {[](server::CloudFunctionContext& context) {
    auto stack = context.Player().Stack("ammo").value_or(server::StackRecord{.friendlyId = "ammo", .maxAmount = 1 << 30});
    ++stack.amount;
    context.Player().PutStack(stack);
    return std::optional<json>(json{{"SaveTime", context.NextSaveTime()}, {"Amount", stack.amount}});
  }});
  return service;
}

// Sends `inFlight` calls of `function` at once, then runs frames until every answer is in.
void RoundTrips(benchmark::State& state, backend::Client& client, engine::Engine& run, const std::string& function,
                int inFlight, bool realTime) {
  const backend::ExecuteFunctionRequest request{function, R"({"HubId": "u4pruydq", "Count": 3})", true};
  int failures = 0;
  for (auto _ : state) {
    int pending = inFlight;
    for (int i = 0; i < inFlight; ++i)
      client.ExecuteFunction(
          request, [&](const backend::ExecuteFunctionResult&) { --pending; },
          [&](const backend::BackendError&) {
            ++failures;
            --pending;
          });
    while (pending > 0) {
      run.Frame();
      if (realTime) std::this_thread::yield();
    }
  }
  state.SetItemsProcessed(state.iterations() * inFlight);
  state.counters["failures"] = failures;
}

void LogIn(backend::Client& client, engine::Engine& run, bool realTime) {
  bool done = false;
  client.RegisterPlayFabUser({"bench@example.com", "Bench#1234"},
                             [&](const backend::RegisterPlayFabUserResult&) { done = true; },
                             [&](const backend::BackendError&) { done = true; });
  while (!done) {
    run.Frame();
    if (realTime) std::this_thread::yield();
  }
}

void BootEmptyScene(engine::Engine& run) {
  engine::SceneManager::Register("Bench", [](engine::Scene&) {});
  run.Boot("Bench");
}

void BM_InProcessRoundTrip(benchmark::State& state, const char* function, bool onDisk) {
  const auto file = std::filesystem::temp_directory_path() / ("orbitsnare-bench-" + std::to_string(::getpid()) + ".sqlite");
  engine::Engine run;
  BootEmptyScene(run);
  {
    backend::Client client(std::make_unique<backend::EmbeddedTransport>(MakeService(onDisk ? file.string() : ":memory:")));
    client.SetTitleId("ORBDEV");
    LogIn(client, run, false);
    RoundTrips(state, client, run, function, 1, false);
  }
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}
BENCHMARK_CAPTURE(BM_InProcessRoundTrip, Echo, "Echo", false);
BENCHMARK_CAPTURE(BM_InProcessRoundTrip, SaveInMemory, "Save", false);
BENCHMARK_CAPTURE(BM_InProcessRoundTrip, SaveOnDisk, "Save", true);

void BM_HttpRoundTrip(benchmark::State& state, const char* function) {
  engine::Engine run;
  BootEmptyScene(run);
  auto service = MakeService(":memory:");
  server::HttpServer http(*service, {"127.0.0.1", 0});
  http.Start();
  {
    backend::HttpTransportOptions options;
    options.port = http.Port();
    backend::Client client(std::make_unique<backend::HttpTransport>(options));
    client.SetTitleId("ORBDEV");
    LogIn(client, run, true);
    RoundTrips(state, client, run, function, static_cast<int>(state.range(0)), true);
  }
  http.Stop();
}
BENCHMARK_CAPTURE(BM_HttpRoundTrip, Echo, "Echo")->ArgName("inflight")->Arg(1)->Arg(4)->UseRealTime();
BENCHMARK_CAPTURE(BM_HttpRoundTrip, Save, "Save")->ArgName("inflight")->Arg(1)->Arg(4)->UseRealTime();

}  // namespace
