// Acknowledged writes survive a crash: the real orbitsnare-backend, written to by eight players at
// once, is killed (SIGKILL) five times; after each restart every write it had answered is there,
// and the store passes SQLite's integrity check.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <array>
#include <atomic>
#include <thread>

#include "BackendProcess.h"
#include "server/TempContent.h"
#include "server/TestService.h"

namespace {

using nlohmann::json;
constexpr int kWriters = 8;

// A write's number, kept in the one user-data key a client may write, within its ranges.
json FitnessOf(int n) { return {{"Weight", 40 + n % 121}, {"Height", 80 + n / 121}}; }
int NumberOf(const json& fitness) { return (fitness.value("Height", 80) - 80) * 121 + fitness.value("Weight", 40) - 40; }

class Store {
 public:
  explicit Store(const std::string& database)
      : _process({"--port", "0", "--db", database, "--content", kFixtures, "--unlimited"}) {
    const std::string listening = _process.ReadLine();
    _port = std::stoi(listening.substr(listening.rfind(':') + 1));
  }
  BackendProcess& Process() { return _process; }
  int Port() const { return _port; }

 private:
  BackendProcess _process;
  int _port = 0;
};

class Player {
 public:
  Player(int port, int index) : _http("127.0.0.1", port) {
    _http.set_keep_alive(true);
    _http.set_tcp_nodelay(true);
    _http.set_read_timeout(5, 0);
    const auto login = Post("LoginWithCustomID", {{"CustomId", "writer-" + std::to_string(index)}, {"CreateAccount", true}});
    _ticket = login ? login->value("SessionTicket", "") : "";
  }
  std::optional<json> Post(const std::string& operation, const json& body) {
    httplib::Headers headers;
    if (!_ticket.empty()) headers.emplace("X-Session", _ticket);
    const auto result = _http.Post(("/ORBDEV/api/" + operation).c_str(), headers, body.dump(), "application/json");
    if (!result || result->status != 200) return std::nullopt;
    return json::parse(result->body, nullptr, false);
  }
  bool Write(int n) {
    return Post("UpdateUserData", {{"Data", {{"PlayerFitnessInfo", FitnessOf(n).dump()}}}}).has_value();
  }
  int Stored() {
    const auto data = Post("GetUserData", json::object());
    if (!data || !(*data)["Data"].contains("PlayerFitnessInfo")) return -1;
    return NumberOf(json::parse((*data)["Data"]["PlayerFitnessInfo"].value("Value", "{}")));
  }

 private:
  httplib::Client _http;
  std::string _ticket;
};

TEST(Durability, AcknowledgedWritesSurviveSigkillAndTheStoreStaysWhole) {
  TempContent folder;
  const std::string database = folder.Path() + "/backend.sqlite";
  std::array<int, kWriters> acknowledged{};
  acknowledged.fill(-1);
  for (int round = 0; round < 5; ++round) {
    Store store(database);
    // After a restart every acknowledged write is there (one more may have landed unanswered).
    for (int i = 0; i < kWriters; ++i) {
      const int stored = Player(store.Port(), i).Stored();
      EXPECT_GE(stored, acknowledged[i]) << "round " << round << ", player " << i;
      EXPECT_LE(stored, acknowledged[i] + 1) << "round " << round << ", player " << i;
      acknowledged[i] = std::max(stored, acknowledged[i]);
    }
    std::atomic<int> writes{0};
    std::vector<std::thread> writers;
    for (int i = 0; i < kWriters; ++i)
      writers.emplace_back([&, i, start = acknowledged[i] + 1] {
        Player player(store.Port(), i);
        for (int n = start; n < 18'000 && player.Write(n); ++n) {
          acknowledged[i] = n;
          ++writes;
        }
      });
    while (writes < 2000) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    store.Process().Kill();
    for (auto& writer : writers) writer.join();
  }
  {
    Store store(database);
    for (int i = 0; i < kWriters; ++i) EXPECT_GE(Player(store.Port(), i).Stored(), acknowledged[i]) << "player " << i;
    EXPECT_EQ(store.Process().Interrupt(), 0);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* check = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  sqlite3_finalize(check);
  sqlite3_close(db);
}

}  // namespace
