// The service's sessions in-process: a log-out with many log-outs already kept (each must cost the
// same however many there are, since every authenticated call checks the same table under its
// lock), and a device login with many long-ended log-outs in the store on disk (a login reads and
// writes none of them).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "server/Service.h"

namespace {

using nlohmann::json;

constexpr const char* kTitle = "ORBDEV";

server::ServiceOptions Options(const std::string& database) {
  server::ServiceOptions options;
  options.databasePath = database;
  options.contentDir = ORBITSNARE_CONTENT_DIR;
  options.rateLimits = server::RateLimitOptions::Unlimited();
  options.log = [](std::string_view) {};
  return options;
}

std::string Login(server::Service& service, const std::string& device) {
  const auto answer = service.Handle(kTitle, "LoginWithCustomID", {}, json{{"CustomId", device}, {"CreateAccount", true}}.dump());
  return json::parse(answer.body).value("SessionTicket", "");
}

// A log-out after state.range(0) others, all still within their tickets' lives.
void BM_Logout(benchmark::State& state) {
  server::Service service(Options(":memory:"));
  for (int i = 0; i < state.range(0); ++i) service.Handle(kTitle, "Logout", Login(service, "phone"), "{}");
  int failures = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string ticket = Login(service, "phone");
    state.ResumeTiming();
    if (service.Handle(kTitle, "Logout", ticket, "{}").status != 200) ++failures;
  }
  state.counters["failures"] = failures;
}
BENCHMARK(BM_Logout)->Arg(0)->Arg(10'000)->Arg(40'000);

// A device login with state.range(0) long-ended log-outs in the store.
void BM_DeviceLoginWithEndedSessions(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("orbitsnare-sessions-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string database = (folder / "backend.sqlite").string();
  { server::Service made(Options(database)); }
  sqlite3* db = nullptr;
  sqlite3_open(database.c_str(), &db);
  const std::string fill = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                           std::to_string(state.range(0)) +
                           ") INSERT INTO revoked_sessions (ticket_hash, expires_us) SELECT 'ended' || i, i FROM n";
  if (state.range(0) > 0) sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  {
    server::Service service(Options(database));
    Login(service, "phone");
    int failures = 0;
    for (auto _ : state)
      if (service.Handle(kTitle, "LoginWithCustomID", {}, R"({"CustomId": "phone"})").status != 200) ++failures;
    state.counters["failures"] = failures;
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DeviceLoginWithEndedSessions)->Arg(0)->Arg(100'000);

}  // namespace
