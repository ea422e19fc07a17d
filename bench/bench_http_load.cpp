// The HTTP server under load from 1 to 64 client threads on loopback, each thread a phone of its
// own on a keep-alive connection: device logins, a read (GetUserData) and a writing cloud function
// (OnMapUpdate). Reports calls per second in all and each thread's p50 and p99 in microseconds
// (averaged over the threads), and for the cloud function the writes per commit (group commit).
// The server runs in this process on a store on disk, unless ORBITSNARE_BENCH_PORT names the port
// of a running `orbitsnare-backend --unlimited` on 127.0.0.1 (pin that one with taskset to measure
// per core). BM_RawSqliteCommit is the yardstick of the same run: one-row transactions on a store
// on disk with the service's settings (WAL, synchronous NORMAL), one after the other.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "server/HttpServer.h"
#include "server/Service.h"

namespace {

using nlohmann::json;

const json kHere = {{"latitude", 48.8584}, {"longitude", 2.2945}, {"altitude", 35.0}, {"timestampLastUpdate", 0.0}};

// The server of every run, started at the first.
class LoadServer {
 public:
  static int Port() {
    if (const char* port = std::getenv("ORBITSNARE_BENCH_PORT"); port && *port) return std::atoi(port);
    return Instance()._http->Port();
  }
  // The store's counts, when the server runs in this process.
  static std::optional<server::StoreCounts> Store() {
    if (const char* port = std::getenv("ORBITSNARE_BENCH_PORT"); port && *port) return std::nullopt;
    return Instance()._service->Store();
  }

 private:
  LoadServer() : _folder(std::filesystem::temp_directory_path() / ("orbitsnare-load-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(_folder);
    server::ServiceOptions options;
    options.databasePath = (_folder / "backend.sqlite").string();
    options.contentDir = ORBITSNARE_CONTENT_DIR;
    options.rateLimits = server::RateLimitOptions::Unlimited();
    options.log = [](std::string_view) {};
    _service = std::make_unique<server::Service>(std::move(options));
    server::HttpServerOptions http{"127.0.0.1", 0};
    // Every phone here comes from one address: the per-address cap would shed their connections.
    http.maxConnectionsPerAddress = http.maxConnections;
    _http = std::make_unique<server::HttpServer>(*_service, http);
    _http->Start();
  }
  ~LoadServer() {
    _http.reset();
    _service.reset();
    std::filesystem::remove_all(_folder);
  }
  static LoadServer& Instance() {
    static LoadServer server;
    return server;
  }
  std::filesystem::path _folder;
  std::unique_ptr<server::Service> _service;
  std::unique_ptr<server::HttpServer> _http;
};

class Phone {
 public:
  explicit Phone(int index) : _http("127.0.0.1", LoadServer::Port()) {
    _http.set_keep_alive(true);
    _http.set_read_timeout(30, 0);
    _http.set_tcp_nodelay(true);  // as the game's transport does
    _deviceId = "load-" + std::to_string(::getpid()) + "-" + std::to_string(index);
    const auto login = Call("LoginWithCustomID", {{"CustomId", _deviceId}, {"CreateAccount", true}});
    _ticket = login.value("SessionTicket", "");
  }

  json Call(const std::string& operation, const json& body) {
    httplib::Headers headers;
    if (!_ticket.empty()) headers.emplace("X-Session", _ticket);
    const auto started = std::chrono::steady_clock::now();
    const auto result = _http.Post(("/ORBDEV/api/" + operation).c_str(), headers, body.dump(), "application/json");
    _latencies.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count());
    if (!result || result->status != 200) {
      ++_failures;
      return json::object();
    }
    return json::parse(result->body, nullptr, false);
  }
  void DeviceLogin() { Call("LoginWithCustomID", {{"CustomId", _deviceId}}); }
  void Read() { Call("GetUserData", {{"Keys", {"PlayerFitnessInfo"}}}); }
  void MapUpdate() {
    const json parameter = {{"TryStartHubAttack", false}, {"PlayerCoords", kHere}, {"HubsNearPlayer", {"u09tunqu", "u09tunqv"}}};
    Call("ExecuteFunction", {{"FunctionName", "OnMapUpdate"}, {"FunctionParameter", parameter.dump()}});
  }

  void Report(benchmark::State& state) {
    _latencies.erase(_latencies.begin());  // the login that made the account
    std::sort(_latencies.begin(), _latencies.end());
    const auto at = [&](double share) {
      return _latencies.empty() ? 0.0 : _latencies[std::min(_latencies.size() - 1, static_cast<std::size_t>(share * _latencies.size()))];
    };
    state.SetItemsProcessed(state.iterations());
    state.counters["p50_us"] = benchmark::Counter(at(0.50), benchmark::Counter::kAvgThreads);
    state.counters["p99_us"] = benchmark::Counter(at(0.99), benchmark::Counter::kAvgThreads);
    state.counters["failures"] = _failures;
  }

 private:
  httplib::Client _http;
  std::string _deviceId;
  std::string _ticket;
  std::vector<double> _latencies;
  int _failures = 0;
};

void BM_DeviceLogin(benchmark::State& state) {
  Phone phone(state.thread_index());
  for (auto _ : state) phone.DeviceLogin();
  phone.Report(state);
}
BENCHMARK(BM_DeviceLogin)->Threads(1)->Threads(4)->Threads(16)->UseRealTime();

void BM_Read(benchmark::State& state) {
  Phone phone(state.thread_index());
  for (auto _ : state) phone.Read();
  phone.Report(state);
}
BENCHMARK(BM_Read)->Threads(1)->Threads(4)->Threads(16)->UseRealTime();

void BM_CloudFunction(benchmark::State& state) {
  Phone phone(state.thread_index());
  const auto before = LoadServer::Store();
  for (auto _ : state) phone.MapUpdate();
  phone.Report(state);
  if (const auto after = LoadServer::Store(); after && state.thread_index() == 0 && after->commits > before->commits) {
    const double writes = static_cast<double>(after->writes - before->writes);
    state.counters["writes_per_commit"] = writes / static_cast<double>(after->commits - before->commits);
    // The one writer's time per write: its inverse is the most this store can take on this machine.
    state.counters["writer_us_per_write"] = static_cast<double>((after->writerHeld - before->writerHeld).count()) / writes;
  }
}
BENCHMARK(BM_CloudFunction)->Threads(1)->Threads(4)->Threads(16)->Threads(32)->Threads(64)->UseRealTime();

void BM_RawSqliteCommit(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() / ("orbitsnare-raw-" + std::to_string(::getpid()) + ".sqlite");
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; CREATE TABLE t (v INTEGER)", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO t (v) VALUES (?)", -1, &insert, nullptr);
  std::int64_t n = 0;
  int failures = 0;
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_bind_int64(insert, 1, ++n);
    if (sqlite3_step(insert) != SQLITE_DONE) ++failures;
    sqlite3_reset(insert);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) ++failures;
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
  state.SetItemsProcessed(state.iterations());
  state.counters["failures"] = failures;
}
BENCHMARK(BM_RawSqliteCommit)->UseRealTime();

}  // namespace
