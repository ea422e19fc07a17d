// The service's cloud functions per second on one thread, in-process (no transport): each call
// parses its request, runs its rules in one SQLite transaction and writes its answer, as the
// embedded game's calls do. The store is in memory or on disk; the content is the game's own.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "server/CloudFunctions.h"
#include "server/Service.h"

namespace {

using nlohmann::json;

const bool kSaysLimitsAreOff = (benchmark::AddCustomContext("rate_limits", "off (RateLimitOptions::Unlimited)"), true);

const std::string kContent = ORBITSNARE_CONTENT_DIR;
constexpr const char* kTitle = "ORBDEV";
// A street corner in Paris and the geohash of a hub next to it.
const json kHere = {{"latitude", 48.8584}, {"longitude", 2.2945}, {"altitude", 35.0}, {"timestampLastUpdate", 0.0}};

class Bench {
 public:
  // The starter pack, asked for, is granted before the supplies mark the tutorials played: the backend
  // refuses it to a player who has played its tutorial.
  explicit Bench(bool onDisk, bool withStarterPack = false)
      : _file(std::filesystem::temp_directory_path() / ("orbitsnare-functions-" + std::to_string(::getpid()) + ".sqlite")) {
    server::ServiceOptions options;
    options.databasePath = onDisk ? _file.string() : ":memory:";
    options.contentDir = kContent;
    options.passwordCost = server::PasswordCost::Minimal;
    // One player calls far faster than any: the limit of calls per account would answer most of them.
    options.rateLimits = server::RateLimitOptions::Unlimited();
    options.log = [](std::string_view) {};
    _service = std::make_unique<server::Service>(std::move(options));
    // Supplies of webs and a clean bag, so that long runs keep measuring the same work.
    _service->CloudFunctions().Register("BenchSupply", {[](server::CloudFunctionContext& context) {
      context.Player().PutStack({.friendlyId = "weapon_web_normal", .amount = 1000, .maxAmount = 1000});
      context.Player().SetReadOnlyData("CaughtAliens", json::array());
      json equipped = {{"EquippedWeapons", {{"MaxAmount", 2}, {"EquippedItemData", json::array()}}},
                       {"EquippedItems", {{"MaxAmount", 3}, {"EquippedItemData", {{{"FriendlyId", "weapon_web_normal"}, {"InstanceId", 0}}}}}},
                       {"EquippedShields", {{"MaxAmount", 1}, {"EquippedItemData", json::array()}}},
                       {"EquippedOutfits", {{"MaxAmount", 7}, {"EquippedItemData", json::array()}}}};
      context.Player().SetReadOnlyData("EquippedItems", equipped);
      context.Player().SetReadOnlyData("TutorialsPlayed", json::array({0, 1, 2, 3, 4, 5}));
      return std::optional<json>(json::object());
    }});
    const auto registered = _service->Handle(kTitle, "RegisterPlayFabUser",  {},
                                             json{{"Email", "bench@example.com"}, {"Password", "Bench#1234"}}.dump());
    _ticket = json::parse(registered.body).value("SessionTicket", "");
    if (withStarterPack) _starterPack = Run("GrantSpecialReward", "StarterPack");
    Run("BenchSupply", json::object());
  }
  ~Bench() {
    _service.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(_file.string() + suffix);
  }

  json Run(const char* function, const json& parameter) {
    const auto answer = _service->Handle(kTitle, "ExecuteFunction", _ticket,
                                         json{{"FunctionName", function}, {"FunctionParameter", parameter.dump()}}.dump());
    auto body = json::parse(answer.body);
    if (answer.status != 200 || !body.contains("FunctionResult") || body["FunctionResult"].contains("httpCode"))
      _failures++;
    return body.value("FunctionResult", json());
  }
  int Failures() const { return _failures; }
  const json& StarterPack() const { return _starterPack; }
  json Call(const char* operation, const json& body) {
    const auto answer = _service->Handle(kTitle, operation, _ticket, body.dump());
    if (answer.status != 200) _failures++;
    return json::parse(answer.body);
  }

 private:
  std::filesystem::path _file;
  std::unique_ptr<server::Service> _service;
  std::string _ticket;
  json _starterPack;
  int _failures = 0;
};

json Hubs(int count) {
  // Geohash cells along one street: the map's registered hubs.
  static const char* kHubs[] = {"u09tunqu", "u09tunqv", "u09tunqy", "u09tunqz", "u09tunrb", "u09tunrc", "u09tunrf",
                                "u09tunrg", "u09tunru", "u09tunrv", "u09tunry", "u09tunrz", "u09tunw0", "u09tunw1",
                                "u09tunw4", "u09tunw5", "u09tunwh", "u09tunwj", "u09tunwn", "u09tunwp"};
  json list = json::array();
  for (int i = 0; i < count && i < 20; ++i) list.push_back(kHubs[i]);
  return list;
}

void Report(benchmark::State& state, const Bench& bench, int callsPerIteration) {
  state.SetItemsProcessed(state.iterations() * callsPerIteration);
  state.counters["failures"] = bench.Failures();
}

void BM_OnMapUpdate(benchmark::State& state, bool onDisk) {
  Bench bench(onDisk);
  const json update = {{"TryStartHubAttack", true}, {"PlayerCoords", kHere}, {"HubsNearPlayer", Hubs(20)}};
  for (auto _ : state) benchmark::DoNotOptimize(bench.Run("OnMapUpdate", update));
  Report(state, bench, 1);
}
BENCHMARK_CAPTURE(BM_OnMapUpdate, InMemory, false);
BENCHMARK_CAPTURE(BM_OnMapUpdate, OnDisk, true);

void BM_OnHubVisited(benchmark::State& state) {
  Bench bench(false);
  const json hub = {{"Name", "Tour Eiffel"}, {"UniqueId", "u09tunqu"}, {"HubType", 1},
                    {"Location", {{"latitude", 48.8584}, {"longitude", 2.2945}, {"altitude", 35.0}, {"timestampLastUpdate", 0.0}}}};
  for (auto _ : state) benchmark::DoNotOptimize(bench.Run("OnHubVisited", hub));
  Report(state, bench, 1);
}
BENCHMARK(BM_OnHubVisited);

// One whole fight: the scene start, the fight start and the end report of a catch.
void BM_Fight(benchmark::State& state, bool onDisk) {
  Bench bench(onDisk);
  const json sceneStart = {{"InvasionInfo", nullptr},
                           {"EquippedItems", {{"EquippedWeapons", {{"MaxAmount", 2}, {"EquippedItemData", json::array()}}}}}};
  const json fightStart = {{"StartHP", 100.0}, {"FightStartTime", "2027-01-01T01:00:00.0000000+01:00"}};
  const json web = {{"Stackable", true}, {"Amount", 1}, {"Id", {{"Type", "FriendlyId"}, {"Value", "weapon_web_normal"}}},
                    {"UniqueId", nullptr}, {"InstancesIds", nullptr}};
  int fights = 0;
  for (auto _ : state) {
    const json alien = bench.Run("OnARSceneStart", sceneStart)["NextAlienToFightWith"];
    bench.Run("OnARFightStart", fightStart);
    const json report = {{"TutorialFight", false}, {"InvasionInfo", nullptr}, {"AlienFought", alien}, {"FightResult", 0},
                         {"TotalDamageToAlien", nullptr}, {"TotalDamageToPlayer", nullptr}, {"FightEndTime", nullptr},
                         {"PlayerStateRecord", {{"CurrentPlayerHealthRecord", 80.0}, {"UsedResources", {web}},
                                                {"UsedItemInstance", json::array()}}}};
    benchmark::DoNotOptimize(bench.Run("OnARSceneEnd", report));
    if (++fights % 100 == 0) {
      state.PauseTiming();
      bench.Run("BenchSupply", json::object());
      state.ResumeTiming();
    }
  }
  Report(state, bench, 3);
}
BENCHMARK_CAPTURE(BM_Fight, InMemory, false);
BENCHMARK_CAPTURE(BM_Fight, OnDisk, true);

// The largest inventory update a client can send (tests/server_rules checks its answer): 200
// favourites naming one gun 100 times each, and the sent inventory padded with 2,000 instances,
// near the body limit. It holds the store's writer while it runs.
void BM_WorstCaseInventoryUpdate(benchmark::State& state) {
  Bench bench(true, true);
  const json& pack = bench.StarterPack();
  int gun = 0;
  for (const auto& item : pack["ItemRewards"][0]["ObtainedItems"])
    if (item["Id"]["Value"] == "weapon_poisongun") gun = item["InstancesIds"][0];
  const json data = bench.Call("GetUserReadOnlyData", json::object())["Data"];
  json favourite = {{"Stackable", false}, {"Amount", 0}, {"Id", {{"Type", "FriendlyId"}, {"Value", "weapon_poisongun"}}},
                    {"UniqueId", nullptr}, {"InstancesIds", json::array()}};
  for (int i = 0; i < 100; ++i) favourite["InstancesIds"].push_back(gun);
  const json none = json::array();
  json update = {{"PlayerInventoryInstances", json::parse(data["InventoryItemInstances"]["Value"].get<std::string>())},
                 {"PlayerInventorySizes", json::parse(data["InventorySizes"]["Value"].get<std::string>())},
                 {"EquippedItems",
                  {{"EquippedWeapons", {{"MaxAmount", 2}, {"EquippedItemData", none}}},
                   {"EquippedItems", {{"MaxAmount", 3}, {"EquippedItemData", none}}},
                   {"EquippedShields", {{"MaxAmount", 1}, {"EquippedItemData", none}}},
                   {"EquippedOutfits", {{"MaxAmount", 7}, {"EquippedItemData", none}}}}},
                 {"FavouriteItemsChanged", json(std::vector<json>(200, favourite))}};
  for (auto& item : update["PlayerInventoryInstances"]["Items"])
    if (item["FriendlyId"] == "weapon_poisongun")
      for (int i = 0; i < 2000; ++i) item["Instances"].push_back({{"InstanceID", 100000 + i}, {"Favourite", true}});
  for (auto _ : state) benchmark::DoNotOptimize(bench.Run("OnInventoryUpdated", update));
  Report(state, bench, 1);
}
BENCHMARK(BM_WorstCaseInventoryUpdate)->Unit(benchmark::kMillisecond);

}  // namespace
