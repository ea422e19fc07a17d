// On a store on disk a cloud function runs on a read snapshot, beside the writer, with its writes
// kept aside; the writer applies them only while what the run read is unchanged, else the call runs
// again on the newer data. No call's update is lost, and no call sees another's half done.
#include <atomic>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "server/Database.h"
#include "server/PlayerStore.h"
#include "server/ServiceTest.h"
#include "server/TempContent.h"
#include "server/WorldStore.h"

namespace {

using nlohmann::json;
using server::Database;
using server::PlayerStore;
using server::WorldStore;

class SnapshotRuns : public ServiceTest {
 protected:
  SnapshotRuns() {
    auto options = TestServiceOptions(clock, reports);
    options.databasePath = file;
    Open(options);
    // One more on the player's own count and on the title's; answers both as the run read them.
    service->CloudFunctions().Register("Count", {[this](server::CloudFunctionContext& context) {
      ++runs;
      const int mine = context.Player().State("n").value_or(0).get<int>();
      const int all = context.World().Get("n").value_or(0).get<int>();
      if (whileRunning) whileRunning(context);
      context.Player().SetState("n", mine + 1);
      context.World().Put("n", all + 1);
      return std::optional<json>(json{{"Mine", mine}, {"All", all}});
    }});
  }

  json Count(const std::string& ticket) {
    const Reply reply = Call("ExecuteFunction", {{"FunctionName", "Count"}}, ticket);
    EXPECT_EQ(reply.status, 200) << reply.body;
    return reply.body.value("FunctionResult", json());
  }

  TempContent content;
  std::string file = content.Path() + "/store.sqlite";
  std::atomic<int> runs{0};
  std::function<void(server::CloudFunctionContext&)> whileRunning;
};

TEST_F(SnapshotRuns, ACallWhoseReadsChangedBeforeItsWritesRunsAgainOnTheNewerData) {
  const std::string ann = Register("ann@example.com");
  const std::string bob = Register("bob@example.com");
  const std::string annId = PlayerId(ann);
  std::promise<void> annRead;
  std::promise<void> bobDone;
  auto bobDoneSeen = bobDone.get_future();
  std::atomic<bool> held{false};
  // Ann's first run has read the title's count when Bob's call changes it.
  whileRunning = [&](server::CloudFunctionContext& context) {
    if (context.PlayerId() != annId || held.exchange(true)) return;
    annRead.set_value();
    bobDoneSeen.wait();
  };
  json annAnswer;
  std::thread annCall([&] { annAnswer = Count(ann); });
  annRead.get_future().wait();
  EXPECT_EQ(Count(bob)["All"], 0) << "Bob's call ran while Ann's was running, not after it";
  bobDone.set_value();
  annCall.join();

  EXPECT_EQ(annAnswer["All"], 1) << "Ann's call answers from the data it was applied to";
  EXPECT_EQ(runs, 3) << "Ann's call ran twice, Bob's once";
  whileRunning = nullptr;
  EXPECT_EQ(Count(bob), json({{"Mine", 1}, {"All", 2}})) << "both updates kept";
}

TEST_F(SnapshotRuns, ConcurrentCallsOfOnePlayerAndOfManyAllTakeEffect) {
  constexpr int kPlayers = 4, kThreadsPerPlayer = 2, kCallsPerThread = 20;
  std::vector<std::string> tickets;
  for (int i = 0; i < kPlayers; ++i) tickets.push_back(Register("player" + std::to_string(i) + "@example.com"));
  std::vector<std::thread> threads;
  for (const auto& ticket : tickets)
    for (int t = 0; t < kThreadsPerPlayer; ++t)
      threads.emplace_back([&] {
        for (int c = 0; c < kCallsPerThread; ++c) Count(ticket);
      });
  for (auto& thread : threads) thread.join();

  constexpr int kCalls = kPlayers * kThreadsPerPlayer * kCallsPerThread;
  EXPECT_GE(runs, kCalls);
  for (const auto& ticket : tickets) {
    const json last = Count(ticket);
    EXPECT_EQ(last["Mine"], kThreadsPerPlayer * kCallsPerThread) << "no update of the player's own data lost";
    EXPECT_EQ(last["All"], kCalls + (&ticket - tickets.data())) << "no update of the shared data lost";
  }
}

// What may change between a staged run's snapshot and its apply, and whether its reads still hold.
struct Between {
  const char* name;
  std::function<void(Database&, std::int64_t ann, std::int64_t bob)> change;
  bool stillCurrent;
};

void PrintTo(const Between& between, std::ostream* out) { *out << between.name; }

server::UtcTime Now() { return server::UtcTime{} + std::chrono::hours(24 * 365 * 56); }

class StagedReads : public SnapshotRuns, public ::testing::WithParamInterface<Between> {
 protected:
  StagedReads() {
    Register("ann@example.com");
    Register("bob@example.com");
    service.reset();  // the store is this test's alone
    db = std::make_unique<Database>(file);
    ann = AccountOf("ann@example.com");
    bob = AccountOf("bob@example.com");
    Write([&] {
      WorldStore world(*db, "ORBDEV");
      world.Put("Hub/a", json{{"Phase", 1}});
      world.Put("Invasion/1", json{{"Won", false}});
    });
  }

  std::int64_t AccountOf(const std::string& email) {
    const auto read = db->Read();
    auto query = db->Prepare("SELECT id FROM accounts WHERE email = ?");
    query.Bind(1, email);
    EXPECT_TRUE(query.Step());
    return query.Int(0);
  }

  void Write(const std::function<void()>& write) {
    auto tx = db->Begin();
    write();
    tx.Commit();
  }

  // Ann's count one up, her hub and the invasions read, as a cloud function would on a snapshot.
  struct Run {
    PlayerStore player;
    WorldStore world;
  };
  Run Staged() {
    const auto read = db->Read();
    Run run{PlayerStore::Staged(*db, ann, Now()), WorldStore(*db, "ORBDEV", WorldStore::Staged{})};
    const int n = run.player.State("n").value_or(0).get<int>();
    run.player.SetState("n", n + 1);
    run.world.Get("Hub/a");
    run.world.WithPrefix("Invasion/");
    return run;
  }

  int Count() {
    const auto read = db->Read();
    return PlayerStore(*db, ann, Now()).State("n").value_or(0).get<int>();
  }

  std::unique_ptr<Database> db;
  std::int64_t ann = 0;
  std::int64_t bob = 0;
};

TEST_P(StagedReads, AreAppliedOnlyWhileWhatTheyReadHolds) {
  Run run = Staged();
  Write([&] { GetParam().change(*db, ann, bob); });
  {
    auto tx = db->Begin();
    const bool current = run.player.StillCurrent() && run.world.StillCurrent();
    EXPECT_EQ(current, GetParam().stillCurrent);
    if (!current) return;
    run.player.Apply();
    run.world.Apply();
    tx.Commit();
  }
  EXPECT_EQ(Count(), 1);
}

const std::vector<Between> kBetween = {
    {"nothing", [](Database&, auto, auto) {}, true},
    {"another_run_of_the_same_player",
     [](Database& db, auto ann, auto) {
       auto other = PlayerStore::Staged(db, ann, Now());
       other.SetState("n", 5);
       other.Apply();
     },
     false},
    {"a_direct_write_of_the_same_player",
     [](Database& db, auto ann, auto) { PlayerStore(db, ann, Now()).SetUserData("Note", "1"); }, false},
    {"the_same_player_deleted", [](Database& db, auto ann, auto) { PlayerStore(db, ann, Now()).DeleteAccount(); }, false},
    {"another_player_written",
     [](Database& db, auto, auto bob) { PlayerStore(db, bob, Now()).SetState("n", 9); }, true},
    {"an_entry_it_read_changed",
     [](Database& db, auto, auto) { WorldStore(db, "ORBDEV").Put("Hub/a", json{{"Phase", 2}}); }, false},
    {"an_entry_it_read_rewritten_as_it_was",
     [](Database& db, auto, auto) { WorldStore(db, "ORBDEV").Put("Hub/a", json{{"Phase", 1}}); }, true},
    {"an_entry_it_did_not_read_changed",
     [](Database& db, auto, auto) { WorldStore(db, "ORBDEV").Put("Hub/b", json{{"Phase", 2}}); }, true},
    {"an_entry_added_to_a_range_it_listed",
     [](Database& db, auto, auto) { WorldStore(db, "ORBDEV").Put("Invasion/2", json{{"Won", false}}); }, false},
    {"an_entry_of_a_range_it_listed_erased",
     [](Database& db, auto, auto) { WorldStore(db, "ORBDEV").Erase("Invasion/1"); }, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, StagedReads, ::testing::ValuesIn(kBetween),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
