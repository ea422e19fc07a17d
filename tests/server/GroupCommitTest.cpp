// Group commit: the writes of concurrent calls share one transaction, each in a savepoint; each
// is acknowledged only once its group is durable, a failing or stopped write is undone alone, and
// a call that holds the writer past its share gives way to the ones before it. Writes handed in
// (Database::Apply) while the writer is busy are applied together, by the store's writer thread.
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <thread>
#include <vector>

#include "server/Database.h"
#include "server/Eventually.h"
#include "server/ServiceTest.h"
#include "server/TempContent.h"

namespace {

using nlohmann::json;
using server::Database;

// A row as another process sees it: only what is committed.
bool Committed(const std::string& file, const std::string& key) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(db, "SELECT 1 FROM t WHERE k = ?", -1, &query, nullptr);
  sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  const bool found = sqlite3_step(query) == SQLITE_ROW;
  sqlite3_finalize(query);
  sqlite3_close(db);
  return found;
}

class GroupCommit : public ::testing::Test {
 protected:
  GroupCommit() {
    server::WriteGroupLimits limits;
    limits.window = std::chrono::hours(1);  // a group ends when nobody else waits, never by the clock
    db = std::make_unique<Database>(file, 2, limits);
    auto tx = db->Begin();
    db->Execute("CREATE TABLE t (k TEXT PRIMARY KEY, v INTEGER)");
    tx.Commit();
  }
  void Insert(const std::string& key) { db->Prepare("INSERT INTO t (k, v) VALUES (?, 1)").Bind(1, key).Run(); }

  // Runs first while the writes given start and queue for the writer, then lets them in.
  void WhileHeld(const std::vector<std::function<void()>>& writes) {
    std::promise<void> holding;
    std::thread holder([&] {
      auto tx = db->Begin();
      Insert("held");
      holding.set_value();
      ASSERT_TRUE(Eventually([&] { return db->Counts().waiting == writes.size(); }));
      tx.Commit();
    });
    holding.get_future().wait();
    std::vector<std::thread> threads;
    for (const auto& write : writes) threads.emplace_back(write);
    holder.join();
    for (auto& thread : threads) thread.join();
  }

  struct Told {
    bool kept = false;
    std::exception_ptr error;
  };
  // Hands a write in and waits for what the writer thread tells of it; `told` runs as it is told.
  Told Handed(std::function<bool()> write, const std::function<void()>& told = {}) {
    std::promise<Told> applied;
    db->Apply(std::move(write), [&](bool kept, std::exception_ptr error) {
      if (told) told();
      applied.set_value({kept, error});
    });
    return applied.get_future().get();
  }

  TempContent folder;
  std::string file = folder.Path() + "/store.sqlite";
  std::unique_ptr<Database> db;
};

TEST_F(GroupCommit, ConcurrentWritesShareOneCommitAndEachReturnsOnlyOnceDurable) {
  const auto before = db->Counts();
  std::atomic<int> visibleOnReturn{0};
  std::vector<std::function<void()>> writes;
  for (int i = 0; i < 7; ++i)
    writes.push_back([&, key = "w" + std::to_string(i)] {
      auto tx = db->Begin();
      Insert(key);
      tx.Commit();
      if (Committed(file, key)) ++visibleOnReturn;
    });
  WhileHeld(writes);
  EXPECT_EQ(visibleOnReturn, 7) << "a write returned before its group was committed";
  EXPECT_EQ(db->Counts().writes - before.writes, 8u);
  EXPECT_EQ(db->Counts().commits - before.commits, 1u) << "eight writes, one commit";
}

TEST_F(GroupCommit, AFailingWriteIsUndoneAloneAndTheOthersOfItsGroupKeepTheirs) {
  WhileHeld({[&] {
               auto tx = db->Begin();
               Insert("kept-1");
               tx.Commit();
             },
             [&] {
               auto tx = db->Begin();
               Insert("dropped");
               EXPECT_THROW(Insert("held"), std::runtime_error) << "the key is taken";
             },
             [&] {
               auto tx = db->Begin();
               Insert("kept-2");
               tx.Commit();
             }});
  for (const char* key : {"held", "kept-1", "kept-2"}) EXPECT_TRUE(Committed(file, key)) << key;
  EXPECT_FALSE(Committed(file, "dropped"));
}

TEST_F(GroupCommit, AWriteStoppedByItsDeadlineIsUndoneAloneEvenInTheMiddleOfAStatement) {
  WhileHeld({[&] {
    auto tx = db->Begin();
    int checks = 0;
    const Database::Deadline deadline(*db, [&] { return ++checks > 1; });
    // Past its deadline while this statement writes: stopping it there would undo the whole
    // group's transaction, so it runs to its end and the next statement is stopped.
    db->Prepare("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                "INSERT INTO t (k, v) SELECT 'many' || i, i FROM n")
        .Run();
    EXPECT_TRUE(deadline.Passed());
    EXPECT_THROW(Insert("after"), std::runtime_error);
  }});
  EXPECT_TRUE(Committed(file, "held")) << "the group's other write is kept";
  EXPECT_FALSE(Committed(file, "many1"));
  EXPECT_FALSE(Committed(file, "after"));
}

TEST_F(GroupCommit, WritesHandedInWhileTheWriterIsHeldShareOneCommitAndOneThatFailsIsUndoneAlone) {
  const auto before = db->Counts();
  WhileHeld({[&] { EXPECT_TRUE(Handed([&] { return Insert("kept-1"), true; }).kept); },
             [&] { EXPECT_FALSE(Handed([&] { return Insert("refused"), false; }).kept); },
             [&] {
               const auto thrown = Handed([&] { return Insert("thrown"), Insert("held"), true; });
               EXPECT_FALSE(thrown.kept);
               EXPECT_TRUE(thrown.error) << "the key is taken";
             },
             [&] {
               bool durable = false;
               EXPECT_TRUE(Handed([&] { return Insert("kept-2"), true; }, [&] { durable = Committed(file, "kept-2"); }).kept);
               EXPECT_TRUE(durable) << "told before its group was committed";
             }});
  for (const char* key : {"held", "kept-1", "kept-2"}) EXPECT_TRUE(Committed(file, key)) << key;
  for (const char* key : {"refused", "thrown"}) EXPECT_FALSE(Committed(file, key)) << key;
  EXPECT_EQ(db->Counts().writes - before.writes, 3u);
  EXPECT_EQ(db->Counts().commits - before.commits, 1u) << "the held write and those handed in meanwhile, one commit";
}

TEST_F(GroupCommit, TheLogIsCopiedBackIntoTheFileBesideTheWriter) {
  {
    auto tx = db->Begin();
    db->Execute("CREATE TABLE blobs (b BLOB)");
    tx.Commit();
  }
  // Some 1,250 pages: past the log's length at which it is copied back.
  for (int i = 0; i < 50; ++i) {
    auto tx = db->Begin();
    db->Execute("INSERT INTO blobs VALUES (randomblob(100000))");
    tx.Commit();
  }
  EXPECT_TRUE(Eventually([&] { return std::filesystem::file_size(file) > 4'000'000; })) << "the pages stay in the log alone";
}

TEST(GroupCommitInMemory, EachWriteCommitsAtOnce) {
  Database db(":memory:");
  const auto before = db.Counts();
  for (int i = 0; i < 3; ++i) {
    auto tx = db.Begin();
    db.Execute("CREATE TABLE IF NOT EXISTS t (v INTEGER)");
    tx.Commit();
  }
  EXPECT_EQ(db.Counts().commits - before.commits, 3u);
}

// The service, its functions run inside the writer: a call that holds the writer past its share gives way
// to the calls before it in its group.
class GroupCommitCalls : public ServiceTest {
 protected:
  GroupCommitCalls() {
    auto options = TestServiceOptions(clock, reports);
    options.databasePath = content.Path() + "/store.sqlite";
    options.writeGroups.window = std::chrono::hours(1);
    options.writeGroups.share = std::chrono::microseconds(0);
    options.writeGroups.snapshotRuns = 0;  // the functions run inside the writer
    Open(options);
  }
  TempContent content;
};

TEST_F(GroupCommitCalls, ALongCallGivesWayToTheCallsBeforeItAndRunsAgainByItself) {
  const std::string quick = Register("ann@example.com");
  const std::string slow = Register("bob@example.com");
  std::promise<void> quickRunning;
  service->CloudFunctions().Register("Quick", {[&](server::CloudFunctionContext& context) {
    context.Player().PutStack({.friendlyId = "ammo_small-bore", .amount = 1, .maxAmount = 99});
    quickRunning.set_value();
    // Done only once the long call waits for the writer, so that both share a group.
    EXPECT_TRUE(Eventually([&] { return service->Store().waiting == 1; }));
    return std::optional<json>(json::object());
  }});
  std::atomic<int> runs{0};
  std::atomic<bool> release{false};
  service->CloudFunctions().Register("Long", {[&](server::CloudFunctionContext& context) {
    ++runs;
    context.Player().PutStack({.friendlyId = "ammo_small-bore", .amount = 1, .maxAmount = 99});
    while (!release) context.Player().Stack("ammo_small-bore");
    return std::optional<json>(json::object());
  }});
  std::atomic<bool> quickAnswered{false};
  std::thread first([&] {
    EXPECT_EQ(Call("ExecuteFunction", {{"FunctionName", "Quick"}}, quick).status, 200);
    quickAnswered = true;
  });
  quickRunning.get_future().wait();
  std::thread second([&] { EXPECT_EQ(Call("ExecuteFunction", {{"FunctionName", "Long"}}, slow).status, 200); });
  EXPECT_TRUE(Eventually([&] { return quickAnswered.load(); })) << "the quick call waited for the long one";
  release = true;
  first.join();
  second.join();
  EXPECT_EQ(runs, 2) << "stopped once, then run by itself";
  for (const auto& ticket : {quick, slow})
    EXPECT_EQ(Call("GetInventoryItems", json::object(), ticket).body["Items"], json::parse(R"([{"Id":"cat-ammo-small","Amount":1}])"))
        << "each call's write kept once";
}

}  // namespace
