// Writing calls over HTTP hold none of the server's threads while they wait for their commit: with
// the store held by another process, more calls than the server has threads wait together, the
// server still answers the others, and once the store is free the waiting writes share one commit.
// Each call is answered only once its write is durable, and on its own: one that fails or whose
// reads changed meanwhile does not take the others of its group down; one player's calls still run
// one after the other.
#include <httplib.h>
#include <sqlite3.h>

#include <atomic>
#include <thread>
#include <vector>

#include "server/ApiError.h"
#include "server/Eventually.h"
#include "server/HttpServer.h"
#include "server/ServiceTest.h"
#include "server/TempContent.h"

namespace {

using nlohmann::json;

// Another process's write transaction on the store: the service's writer waits until it ends.
class StoreHeldElsewhere {
 public:
  explicit StoreHeldElsewhere(const std::string& file) {
    sqlite3_open(file.c_str(), &_db);
    _held = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~StoreHeldElsewhere() { sqlite3_close(_db); }
  bool Held() const { return _held; }
  void Release() { sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr); }

 private:
  sqlite3* _db = nullptr;
  bool _held = false;
};

class CallsInFlight : public ServiceTest {
 protected:
  CallsInFlight() {
    auto options = TestServiceOptions(clock, reports);
    options.databasePath = store;
    Open(options);
    server::HttpServerOptions httpOptions{"127.0.0.1", 0};
    httpOptions.threads = 2;
    http = std::make_unique<server::HttpServer>(*service, httpOptions);
    http->Start();
    // Adds one to the player's stack.
    service->CloudFunctions().Register("Count", {[this](server::CloudFunctionContext& context) {
      ++countRuns;
      auto stack = context.Player().Stack("ammo_small-bore").value_or(server::StackRecord{.friendlyId = "ammo_small-bore", .maxAmount = 999});
      stack.amount += 1;
      context.Player().PutStack(stack);
      return std::optional<json>(stack.amount);
    }});
    // Adds one to a counter every player shares.
    service->CloudFunctions().Register("Bump", {[this](server::CloudFunctionContext& context) {
      ++bumpRuns;
      const int bumps = context.World().Get("bumps").value_or(0).get<int>() + 1;
      context.World().Put("bumps", bumps);
      return std::optional<json>(bumps);
    }});
    service->CloudFunctions().Register("Fails", {[](server::CloudFunctionContext& context) -> std::optional<json> {
      context.Player().PutStack({.friendlyId = "ammo_small-bore", .amount = 50, .maxAmount = 99});
      throw server::ApiError(400, server::ErrorCode::InvalidArgument, "refused on purpose");
    }});
  }

  Reply Post(const std::string& operation, const json& body, const std::string& ticket) {
    httplib::Client client("127.0.0.1", http->Port());
    client.set_read_timeout(60, 0);
    const auto result = client.Post(("/ORBDEV/api/" + operation).c_str(), {{"X-Session", ticket}}, body.dump(), "application/json");
    if (!result) return {};
    return {result->status, json::parse(result->body, nullptr, false)};
  }
  int Stack(const std::string& ticket) {
    const json items = Call("GetInventoryItems", json::object(), ticket).body["Items"];
    return items.empty() ? 0 : items[0].value("Amount", 0);
  }

  TempContent folder;
  std::string store = folder.Path() + "/store.sqlite";
  std::unique_ptr<server::HttpServer> http;
  std::atomic<int> countRuns{0};
  std::atomic<int> bumpRuns{0};
};

TEST_F(CallsInFlight, MoreWritingCallsThanServerThreadsWaitForOneCommitAndEachIsAnsweredOnItsOwn) {
  struct InFlight {
    std::string function;
    int player;
    int status;
  };
  // Players 0 to 7 count once, player 8 twice at once; 9 and 10 bump the shared counter from the
  // same snapshot (the second to be applied finds it changed and runs again); 11 fails.
  std::vector<InFlight> calls;
  for (int player = 0; player < 8; ++player) calls.push_back({"Count", player, 200});
  calls.push_back({"Count", 8, 200});
  calls.push_back({"Count", 8, 200});
  calls.push_back({"Bump", 9, 200});
  calls.push_back({"Bump", 10, 200});
  calls.push_back({"Fails", 11, 400});
  std::vector<std::string> tickets;
  for (int player = 0; player < 12; ++player) tickets.push_back(Register("player" + std::to_string(player) + "@example.com"));

  StoreHeldElsewhere holder(store);
  ASSERT_TRUE(holder.Held());
  const auto before = service->Store();
  std::atomic<bool> held{true};
  std::vector<Reply> replies(calls.size());
  std::vector<bool> answeredWhileHeld(calls.size(), false);
  std::atomic<int> answered{0};
  std::vector<std::thread> clients;
  for (std::size_t i = 0; i < calls.size(); ++i)
    clients.emplace_back([&, i] {
      replies[i] = Post("ExecuteFunction", {{"FunctionName", calls[i].function}}, tickets[calls[i].player]);
      answeredWhileHeld[i] = held;
      ++answered;
    });
  // Every write but player 8's second waits for the writer (that one waits for its turn), on a
  // server of two threads, which answers the failed call without waiting and a read meanwhile.
  EXPECT_TRUE(Eventually([&] { return service->Store().waiting == 11 && answered == 1; }));
  EXPECT_EQ(Post("GetAccountInfo", json::object(), tickets[11]).status, 200);
  EXPECT_EQ(countRuns, 9) << "player 8's second call ran before its first was done";
  held = false;
  holder.Release();
  for (auto& client : clients) client.join();

  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(replies[i].status, calls[i].status) << calls[i].function << " of player " << calls[i].player << ": " << replies[i].body;
    EXPECT_EQ(answeredWhileHeld[i], calls[i].status != 200) << calls[i].function << " of player " << calls[i].player;
  }
  for (int player = 0; player < 8; ++player) EXPECT_EQ(Stack(tickets[player]), 1) << "player " << player;
  EXPECT_EQ(Stack(tickets[8]), 2);
  EXPECT_EQ(Stack(tickets[11]), 0) << "the failed call kept its write";
  EXPECT_EQ(countRuns, 10) << "one player's calls ran beside each other";
  EXPECT_EQ(bumpRuns, 3) << "the bump applied second ran again, alone";
  const auto after = service->Store();
  EXPECT_EQ(after.writes - before.writes, 12u);
  EXPECT_LE(after.commits - before.commits, 3u) << "the waiting writes share one commit, those run again after it one or two more";
  EXPECT_EQ(Call("ExecuteFunction", {{"FunctionName", "Bump"}}, tickets[9]).body["FunctionResult"], 3) << "a bump was lost";
}

}  // namespace
