#pragma once
// The service's SQLite store: one writer connection and, for a file store, a small pool of reader
// connections (WAL), so that a read never waits for a write. Writes go through a Transaction,
// which holds the writer for its life (one at a time, BEGIN IMMEDIATE); reads through a
// ReadTransaction, a snapshot on a free reader. Prepare and the other statements work on the
// connection of the calling thread's open transaction. Failures throw std::runtime_error with
// SQLite's message.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
  explicit Database(const std::string& path, int readers = 4);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  class Transaction {
   public:
    ~Transaction();  // rolls back unless committed
    Transaction(Transaction&& other) noexcept;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    Transaction& operator=(Transaction&&) = delete;
    void Commit();

   private:
    friend class Database;
    explicit Transaction(Database& db);
    Database* _db;
    std::unique_lock<std::mutex> _lock;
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

  // Takes the writer and begins a write transaction.
  Transaction Begin();
  // Begins a read on a free reader (waiting for one); inside this thread's write transaction, reads
  // that transaction.
  ReadTransaction Read();

  // Only inside a transaction: on its connection.
  Statement Prepare(const char* sql);
  void Execute(const char* sql);
  std::int64_t LastInsertId() const;
  int Changes() const;

  // While one lives, the writer's statements fail (SQLITE_INTERRUPT) once expired() says so: a
  // write transaction that runs too long is stopped where it is, then rolled back.
  class Deadline {
   public:
    Deadline(Database& db, std::function<bool()> expired);
    ~Deadline();
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    bool Passed() const { return _passed; }

   private:
    static int Check(void* self);
    Database& _db;
    std::function<bool()> _expired;
    bool _passed = false;
  };

 private:
  friend class Statement;
  Connection& Current() const;
  static void Execute(Connection& connection, const char* sql);

  Connection _writer;
  std::mutex _writerMutex;
  std::vector<std::unique_ptr<Connection>> _readers;
  std::mutex _poolMutex;
  std::condition_variable _readerFree;
  std::vector<Connection*> _freeReaders;
};

}  // namespace server
