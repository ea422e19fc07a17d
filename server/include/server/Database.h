#pragma once
// The service's SQLite store: one writer connection and, for a file store, a small pool of reader
// connections (WAL), so that a read never waits for a write. Writes go through a Transaction,
// which holds the writer for its life (one at a time); reads through a ReadTransaction, a snapshot
// on a free reader. Prepare and the other statements work on the connection of the calling
// thread's open transaction. Failures throw std::runtime_error with SQLite's message.
//
// Group commit (a store on disk): the writes of concurrent calls share one SQLite transaction
// (BEGIN IMMEDIATE), each in a savepoint of its own, so that one commit serves many of them. A
// write that fails is undone alone; one that is kept is acknowledged (Commit returns, Apply's `done`
// is called) only once its group has committed. A group commits when no other write waits for the writer, when it holds
// `maxWrites` writes or when it has been open for `window`; should the commit fail, every write of
// the group learns it and nothing of the group is kept. A store in memory has nothing to share:
// each write commits at once.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/WriteGroups.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class Database;

// One SQLite connection with its cache of prepared statements; used by one thread at a time.
struct Connection {
  struct CachedStatement {
    sqlite3_stmt* statement;
    bool inUse;
  };
  sqlite3* db = nullptr;
  std::unordered_map<std::string, CachedStatement> cache;
  // While a deadline lives (the writer's): whether it has passed, asked before each statement.
  bool (*stopped)(void* deadline) = nullptr;
  void* deadline = nullptr;
  [[noreturn]] void Fail(const std::string& what) const;
};

// A prepared statement borrowed from the connection's cache; it is reset when it goes out of scope.
class Statement {
 public:
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement& operator=(Statement&&) = delete;

  Statement& Bind(int index, std::string_view text);
  Statement& Bind(int index, const std::string& text) { return Bind(index, std::string_view(text)); }
  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, double value);
  Statement& Bind(int index, const std::optional<std::string>& text);  // none binds NULL
  Statement& Bind(int index, const std::optional<double>& value);

  bool Step();  // true while a row is ready
  void Run();   // a statement without rows

  std::string Text(int column) const;
  std::int64_t Int(int column) const;
  double Real(int column) const;
  bool IsNull(int column) const;

 private:
  friend class Database;
  // cacheKey: the statement's text when it came from the cache, null for a private copy.
  Statement(Connection& connection, sqlite3_stmt* statement, const std::string* cacheKey);
  Connection* _connection;
  sqlite3_stmt* _statement;
  const std::string* _cacheKey;
};

class Database {
 public:
  // ":memory:" for a private in-memory store (which has no readers: reads share the writer).
  explicit Database(const std::string& path, int readers = 4, WriteGroupLimits groups = {});
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  struct WriteGroup;

  class Transaction {
   public:
    ~Transaction();  // undoes this write unless committed; the others of its group keep theirs
    Transaction(Transaction&& other) noexcept;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    Transaction& operator=(Transaction&&) = delete;
    // Keeps the write and returns once it is durable (its group committed); throws when it is not.
    void Commit();
    // Whether this write has held the writer past its share while writes before it in its group
    // wait for their commit. A write that is over its share commits its group at its end.
    bool OverItsShare() const;

   private:
    friend class Database;
    Transaction(Database& db, bool alone);
    bool Finish(bool keep);  // whether the write was kept
    Database* _db;
    std::unique_lock<std::mutex> _lock;
    std::shared_ptr<WriteGroup> _group;
    std::chrono::steady_clock::time_point _began;  // when it took the writer
    bool _alone;
    bool _open = true;
  };

  class ReadTransaction {
   public:
    ~ReadTransaction();
    ReadTransaction(ReadTransaction&& other) noexcept;
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;
    ReadTransaction& operator=(ReadTransaction&&) = delete;

   private:
    friend class Database;
    explicit ReadTransaction(Database& db);
    Database* _db;
    Connection* _connection = nullptr;  // none: inside the thread's own transaction, which it reads
    std::unique_lock<std::mutex> _writerLock;  // a store without readers reads on the writer
  };

  // Takes the writer and begins a write, in the open group when there is one.
  Transaction Begin();
  // The same with the store to itself: the open group commits first, this write commits at its end.
  Transaction BeginAlone();
  // Hands in a write whose work was done beforehand (a cloud function's staged writes) and returns
  // at once: the store's writer thread runs `write` in a savepoint of its own, together with every
  // write handed in meanwhile, all in one group with one commit; `write` answers whether it is kept
  // (false: it is undone). `done` is then called on the writer thread with whether the write is
  // durable (true) or undone (false), or with what `write` threw or why its group could not commit;
  // it should only hand its work on, since the next group waits for it. A write that fails is
  // undone alone. A store in memory applies it here, at once.
  using Applied = std::function<void(bool kept, std::exception_ptr error)>;
  void Apply(std::function<bool()> write, Applied done);
  StoreCounts Counts() const;
  // Whether reads have connections of their own (a store on disk), so that work done on a read
  // snapshot runs beside the writer.
  bool ReadsBesideWrites() const { return !_readers.empty(); }
  // Begins a read on a free reader (waiting for one); inside this thread's write transaction, reads
  // that transaction.
  ReadTransaction Read();

  // Only inside a transaction: on its connection.
  Statement Prepare(const char* sql);
  void Execute(const char* sql);
  std::int64_t LastInsertId() const;
  int Changes() const;

  // While one lives, the statements of the thread's open transaction (the writer's, or a reader's)
  // fail once expired() says so: a write that runs too long is stopped, then undone. A statement that reads is stopped where it is; one that writes
  // runs to its end and the next one fails, since SQLite would undo the whole transaction (the
  // group's other writes too) for a write stopped half-way.
  class Deadline {
   public:
    Deadline(Database& db, std::function<bool()> expired);
    ~Deadline();
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    bool Passed() const { return _passed; }

   private:
    static bool Stopped(void* self);  // true once passed
    static int Progress(void* self);
    Connection& _connection;
    std::function<bool()> _expired;
    bool _passed = false;
  };

 private:
  friend class Statement;
  Connection& Current() const;
  static void Execute(Connection& connection, const char* sql);
  // Under the writer, after each write: commits the group when it is due (or forced).
  void Settle(bool force);
  void EndGroup();
  struct HandedWrite {
    std::function<bool()> write;
    Applied done;
    bool kept = false;
    std::exception_ptr error;
  };
  void WriteHanded();  // the writer thread's loop
  bool TakeHanded(std::vector<HandedWrite>& writes);  // adds those waiting, up to a group's size
  void ApplyOnWriter(std::vector<HandedWrite>& writes);

  Connection _writer;
  std::mutex _writerMutex;
  const bool _grouping;  // a store on disk
  const WriteGroupLimits _limits;
  std::shared_ptr<WriteGroup> _group;  // the open group's, under the writer; none between groups
  std::atomic<std::size_t> _waiting{0};
  std::atomic<std::uint64_t> _writes{0};
  std::atomic<std::uint64_t> _commits{0};
  std::atomic<std::int64_t> _heldMicroseconds{0};
  std::mutex _handedMutex;
  std::condition_variable _handedIn;
  std::vector<HandedWrite> _handed;  // waiting for the writer thread
  bool _closing = false;
  std::vector<std::unique_ptr<Connection>> _readers;
  std::mutex _poolMutex;
  std::condition_variable _readerFree;
  std::vector<Connection*> _freeReaders;
  // A store on disk copies its log back into the file on a connection and thread of its own, so
  // that the writer never waits for the copy and its syncs (SQLite would make the commit that fills
  // the log do it).
  static int Committed(void* self, sqlite3* db, const char* name, int logPages);
  void CheckpointWhenDue();  // the checkpointer thread's loop
  Connection _checkpointer;
  std::mutex _checkpointMutex;
  std::condition_variable _checkpointDue;
  bool _logFull = false;
  bool _checkpointerClosing = false;
  std::thread _checkpointerThread;
  std::thread _writerThread;  // a store on disk: applies the writes handed in
};

}  // namespace server
