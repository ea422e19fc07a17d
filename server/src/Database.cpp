#include "server/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace server {

namespace {

// The connections of the transactions open on this thread, innermost last, with their store.
thread_local std::vector<std::pair<const Database*, Connection*>> tOpen;

Connection* OpenOnThisThread(const Database* db) {
  for (auto it = tOpen.rbegin(); it != tOpen.rend(); ++it)
    if (it->first == db) return it->second;
  return nullptr;
}

void Forget(const Database* db, const Connection* connection) {
  for (auto it = tOpen.rbegin(); it != tOpen.rend(); ++it)
    if (it->first == db && it->second == connection) {
      tOpen.erase(std::next(it).base());
      return;
    }
}

// SQLite counts the memory it takes under one mutex of the whole process by default, which every
// connection's every allocation then waits for; nothing here reads those counts. Only possible
// before SQLite's first use in the process: when it was used already, the counting stays.
void WithoutMemoryCounts() {
  static const int once = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  (void)once;
}

sqlite3* Open(const std::string& path, int flags) {
  WithoutMemoryCounts();
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw std::runtime_error("cannot open the database " + path + ": " + message);
  }
  sqlite3_busy_timeout(db, 5000);
  return db;
}

void Close(Connection& connection) {
  for (auto& [sql, cached] : connection.cache) sqlite3_finalize(cached.statement);
  connection.cache.clear();
  sqlite3_close(connection.db);
  connection.db = nullptr;
}

// Runs a statement that steers the transaction (BEGIN, SAVEPOINT, COMMIT...), prepared once per
// connection: parsing it anew each time cost about as much as the rest of a small write.
int Control(Connection& connection, const char* sql) {
  auto found = connection.cache.find(sql);
  if (found == connection.cache.end()) {
    sqlite3_stmt* statement = nullptr;
    if (const int prepared = sqlite3_prepare_v3(connection.db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        prepared != SQLITE_OK) {
      sqlite3_finalize(statement);
      return prepared;
    }
    found = connection.cache.emplace(sql, Connection::CachedStatement{statement, false}).first;
  }
  const int code = sqlite3_step(found->second.statement);
  sqlite3_reset(found->second.statement);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

void ControlOrThrow(Connection& connection, const char* sql) {
  if (Control(connection, sql) != SQLITE_OK)
    throw std::runtime_error(std::string("sqlite: ") + sql + ": " + sqlite3_errmsg(connection.db));
}

}  // namespace

void Connection::Fail(const std::string& what) const {
  throw std::runtime_error("sqlite: " + what + ": " + sqlite3_errmsg(db));
}

Statement::Statement(Connection& connection, sqlite3_stmt* statement, const std::string* cacheKey)
    : _connection(&connection), _statement(statement), _cacheKey(cacheKey) {}

Statement::Statement(Statement&& other) noexcept
    : _connection(other._connection), _statement(other._statement), _cacheKey(other._cacheKey) {
  other._statement = nullptr;
}

Statement::~Statement() {
  if (!_statement) return;
  if (_cacheKey) {
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
    _connection->cache.at(*_cacheKey).inUse = false;
  } else {
    sqlite3_finalize(_statement);
  }
}

Statement& Statement::Bind(int index, std::string_view text) {
  // A null data pointer would bind SQL NULL; an empty text must stay an empty text.
  sqlite3_bind_text64(_statement, index, text.data() ? text.data() : "", text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
  sqlite3_bind_int64(_statement, index, value);
  return *this;
}

Statement& Statement::Bind(int index, double value) {
  sqlite3_bind_double(_statement, index, value);
  return *this;
}

Statement& Statement::Bind(int index, const std::optional<std::string>& text) {
  if (text) return Bind(index, std::string_view(*text));
  sqlite3_bind_null(_statement, index);
  return *this;
}

Statement& Statement::Bind(int index, const std::optional<double>& value) {
  if (value) return Bind(index, *value);
  sqlite3_bind_null(_statement, index);
  return *this;
}

bool Statement::Step() {
  if (_connection->stopped && _connection->stopped(_connection->deadline))
    throw std::runtime_error("sqlite: the write was stopped: it is past its time");
  const int code = sqlite3_step(_statement);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  _connection->Fail("step");
}

void Statement::Run() {
  while (Step()) {
  }
}

std::string Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))) : std::string();
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(_statement, column); }
double Statement::Real(int column) const { return sqlite3_column_double(_statement, column); }
bool Statement::IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }

namespace {

bool OnDisk(const std::string& path) {
  return path != ":memory:" && !path.empty() && path.rfind("file::memory:", 0) != 0;
}

// Whether a statement that writes is under way on the connection: stopping it half-way would
// undo the whole transaction.
bool WriteUnderWay(sqlite3* db) {
  for (sqlite3_stmt* statement = sqlite3_next_stmt(db, nullptr); statement; statement = sqlite3_next_stmt(db, statement))
    if (sqlite3_stmt_busy(statement) && !sqlite3_stmt_readonly(statement)) return true;
  return false;
}

}  // namespace

struct Database::WriteGroup {
  std::chrono::steady_clock::time_point opened = std::chrono::steady_clock::now();
  std::size_t done = 0;  // writes finished in it, kept or undone
  std::size_t kept = 0;
  std::mutex mutex;
  std::condition_variable ended;
  bool over = false;
  std::string failure;  // why it was not committed
};

Database::Database(const std::string& path, int readers, WriteGroupLimits groups)
    : _grouping(OnDisk(path)), _limits(groups) {
  // The store holds e-mail addresses and sessions: a new file is its owner's alone (SQLite gives its
  // side files the same mode).
  bool created = false;
  if (path != ":memory:" && !path.empty() && path.rfind("file:", 0) != 0) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    created = fd >= 0;
    if (fd >= 0) ::close(fd);
  }
  _writer.db = Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
  try {
    Execute(_writer, "PRAGMA foreign_keys = ON");
    // A file made just now holds nothing a crash could take: its switch to the log is not synced.
    if (created) Execute(_writer, "PRAGMA synchronous = OFF");
    Execute(_writer, "PRAGMA journal_mode = WAL");
    Execute(_writer, "PRAGMA synchronous = NORMAL");
    // An in-memory store is private to its one connection.
    for (int i = 0; _grouping && i < readers; ++i) {
      auto reader = std::make_unique<Connection>();
      reader->db = Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
      Execute(*reader, "PRAGMA query_only = ON");
      _freeReaders.push_back(reader.get());
      _readers.push_back(std::move(reader));
    }
    if (_grouping) {
      _checkpointer.db = Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
      // A connection copies the log only once it has opened it.
      Execute(_checkpointer, "PRAGMA journal_mode = WAL");
      sqlite3_wal_hook(_writer.db, &Database::Committed, this);  // in place of SQLite's own checkpoints
      _checkpointerThread = std::thread([this] { CheckpointWhenDue(); });
      _writerThread = std::thread([this] { WriteHanded(); });
    }
  } catch (...) {
    for (auto& reader : _readers) Close(*reader);
    if (_checkpointer.db) Close(_checkpointer);
    Close(_writer);
    throw;
  }
}

Database::~Database() {
  if (_writerThread.joinable()) {
    // The writes handed in are applied first: each was promised an answer.
    {
      const std::lock_guard lock(_handedMutex);
      _closing = true;
    }
    _handedIn.notify_one();
    _writerThread.join();
  }
  if (_checkpointerThread.joinable()) {
    {
      const std::lock_guard lock(_checkpointMutex);
      _checkpointerClosing = true;
    }
    _checkpointDue.notify_one();
    _checkpointerThread.join();
    Close(_checkpointer);
  }
  for (auto& reader : _readers) Close(*reader);
  Close(_writer);
}

int Database::Committed(void* self, sqlite3*, const char*, int logPages) {
  // SQLite's own threshold for copying the log back.
  constexpr int kCheckpointPages = 1000;
  if (logPages < kCheckpointPages) return SQLITE_OK;
  auto* db = static_cast<Database*>(self);
  {
    const std::lock_guard lock(db->_checkpointMutex);
    db->_logFull = true;
  }
  db->_checkpointDue.notify_one();
  return SQLITE_OK;
}

void Database::CheckpointWhenDue() {
  std::unique_lock lock(_checkpointMutex);
  for (;;) {
    _checkpointDue.wait(lock, [&] { return _logFull || _checkpointerClosing; });
    if (_checkpointerClosing) return;
    _logFull = false;
    lock.unlock();
    // Passive: copies what no reader still needs, beside the writer, and waits for nobody.
    sqlite3_wal_checkpoint_v2(_checkpointer.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
  }
}

Database::Transaction::Transaction(Database& db, bool alone) : _db(&db), _alone(alone) {
  if (OpenOnThisThread(&db)) throw std::logic_error("a write transaction inside another transaction of this thread");
  ++db._waiting;
  _lock = std::unique_lock(db._writerMutex);
  --db._waiting;
  _began = std::chrono::steady_clock::now();
  try {
    // The writes before this one are done: they need not wait for a write that wants the store
    // to itself.
    if (db._group && alone) db.EndGroup();
    if (!db._group) {
      ControlOrThrow(db._writer, "BEGIN IMMEDIATE");
      db._group = std::make_shared<WriteGroup>();
    }
    ControlOrThrow(db._writer, "SAVEPOINT write");
  } catch (...) {
    // Nothing of this write began; the group's others must still come to their commit.
    if (db._group) db.Settle(true);
    db._heldMicroseconds += std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - _began).count();
    throw;
  }
  _group = db._group;
  tOpen.emplace_back(&db, &db._writer);
}

Database::Transaction::Transaction(Transaction&& other) noexcept
    : _db(other._db),
      _lock(std::move(other._lock)),
      _group(std::move(other._group)),
      _began(other._began),
      _alone(other._alone),
      _open(other._open) {
  other._open = false;
  other._db = nullptr;
}

Database::Transaction::~Transaction() {
  if (_db && _open) Finish(false);
}

bool Database::Transaction::OverItsShare() const {
  return _db->_grouping && !_alone && _group->done > 0 && std::chrono::steady_clock::now() - _began > _db->_limits.share;
}

bool Database::Transaction::Finish(bool keep) {
  _open = false;
  Forget(_db, &_db->_writer);
  const bool kept = keep && Control(_db->_writer, "RELEASE write") == SQLITE_OK;
  if (!kept) {
    Control(_db->_writer, "ROLLBACK TO write");
    Control(_db->_writer, "RELEASE write");
  }
  const bool overItsShare = OverItsShare();
  ++_group->done;
  if (kept) ++_group->kept;
  _db->Settle(_alone || overItsShare);
  _db->_heldMicroseconds +=
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - _began).count();
  _lock.unlock();
  return kept;
}

void Database::Transaction::Commit() {
  if (!_open) throw std::logic_error("a write committed twice");
  if (!Finish(true)) throw std::runtime_error("sqlite: the write could not be kept: " + std::string(sqlite3_errmsg(_db->_writer.db)));
  std::unique_lock wait(_group->mutex);
  _group->ended.wait(wait, [&] { return _group->over; });
  if (!_group->failure.empty()) throw std::runtime_error(_group->failure);
}

void Database::Settle(bool force) {
  const bool due = force || !_grouping || _waiting == 0 || _group->done >= _limits.maxWrites ||
                   std::chrono::steady_clock::now() - _group->opened >= _limits.window;
  // A write that failed badly (out of disk, an I/O error) may have taken the whole transaction
  // with it; then the group ends at once, with nothing kept.
  if (due || sqlite3_get_autocommit(_writer.db)) EndGroup();
}

void Database::EndGroup() {
  const std::shared_ptr<WriteGroup> group = std::move(_group);
  std::string failure;
  if (sqlite3_get_autocommit(_writer.db)) {
    failure = "sqlite: the transaction was undone: " + std::string(sqlite3_errmsg(_writer.db));
  } else if (Control(_writer, "COMMIT") != SQLITE_OK) {
    failure = "sqlite: COMMIT: " + std::string(sqlite3_errmsg(_writer.db));
    if (!sqlite3_get_autocommit(_writer.db)) Control(_writer, "ROLLBACK");
  } else {
    ++_commits;
    _writes += group->kept;
  }
  {
    std::lock_guard lock(group->mutex);
    group->over = true;
    group->failure = std::move(failure);
  }
  group->ended.notify_all();
}

void Database::Apply(std::function<bool()> write, Applied done) {
  if (OpenOnThisThread(this)) throw std::logic_error("a write applied inside another transaction of this thread");
  if (!_grouping) {
    bool kept = false;
    std::exception_ptr error;
    try {
      auto tx = Begin();
      kept = write();
      if (kept) tx.Commit();
    } catch (...) {
      error = std::current_exception();
      kept = false;
    }
    done(kept, error);
    return;
  }
  {
    const std::lock_guard lock(_handedMutex);
    _handed.push_back({std::move(write), std::move(done), false, nullptr});
    ++_waiting;
  }
  _handedIn.notify_one();
}

void Database::WriteHanded() {
  std::unique_lock lock(_handedMutex);
  for (;;) {
    _handedIn.wait(lock, [&] { return !_handed.empty() || _closing; });
    if (_handed.empty()) return;  // closing, with nothing left to apply
    lock.unlock();
    std::vector<HandedWrite> writes;
    {
      const std::unique_lock writer(_writerMutex);
      ApplyOnWriter(writes);
    }
    for (auto& handed : writes) handed.done(handed.kept, handed.error);
    lock.lock();
  }
}

bool Database::TakeHanded(std::vector<HandedWrite>& writes) {
  const std::lock_guard lock(_handedMutex);
  const auto take = static_cast<std::ptrdiff_t>(std::min(_handed.size(), _limits.maxWrites - std::min(_limits.maxWrites, writes.size())));
  std::move(_handed.begin(), _handed.begin() + take, std::back_inserter(writes));
  _handed.erase(_handed.begin(), _handed.begin() + take);
  _waiting -= static_cast<std::size_t>(take);
  return take > 0;
}

void Database::ApplyOnWriter(std::vector<HandedWrite>& writes) {
  const auto began = std::chrono::steady_clock::now();
  if (!_group) {
    // Taken only once the group has begun: those handed in while it waited for the store (another
    // process holding it) come along.
    try {
      ControlOrThrow(_writer, "BEGIN IMMEDIATE");
    } catch (...) {
      TakeHanded(writes);
      for (auto& handed : writes) handed.error = std::current_exception();
      return;
    }
    _group = std::make_shared<WriteGroup>();
  }
  const std::shared_ptr<WriteGroup> group = _group;
  tOpen.emplace_back(this, &_writer);
  // Those handed in meanwhile join the group too, up to its size.
  for (std::size_t i = 0; i < writes.size() || (i < _limits.maxWrites && TakeHanded(writes)); ++i) {
    HandedWrite& handed = writes[i];
    // A write that failed badly (out of disk, an I/O error) may have taken the whole transaction
    // with it: the writes after it must not run outside one.
    if (sqlite3_get_autocommit(_writer.db)) {
      handed.error = std::make_exception_ptr(std::runtime_error("sqlite: the transaction was undone: " + std::string(sqlite3_errmsg(_writer.db))));
      continue;
    }
    if (Control(_writer, "SAVEPOINT write") != SQLITE_OK) {
      handed.error = std::make_exception_ptr(std::runtime_error("sqlite: SAVEPOINT: " + std::string(sqlite3_errmsg(_writer.db))));
      continue;
    }
    try {
      handed.kept = handed.write();
    } catch (...) {
      handed.error = std::current_exception();
    }
    if (handed.kept && Control(_writer, "RELEASE write") != SQLITE_OK) {
      handed.kept = false;
      handed.error = std::make_exception_ptr(std::runtime_error("sqlite: the write could not be kept: " + std::string(sqlite3_errmsg(_writer.db))));
    }
    if (!handed.kept) {
      Control(_writer, "ROLLBACK TO write");
      Control(_writer, "RELEASE write");
    }
    ++group->done;
    if (handed.kept) ++group->kept;
  }
  Forget(this, &_writer);
  EndGroup();
  _heldMicroseconds += std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began).count();
  if (group->failure.empty()) return;
  for (auto& handed : writes)
    if (handed.kept) {
      handed.kept = false;
      handed.error = std::make_exception_ptr(std::runtime_error(group->failure));
    }
}

Database::Transaction Database::Begin() { return Transaction(*this, false); }
Database::Transaction Database::BeginAlone() { return Transaction(*this, true); }

StoreCounts Database::Counts() const {
  return {_writes, _commits, _waiting, std::chrono::microseconds(_heldMicroseconds.load())};
}

Database::ReadTransaction::ReadTransaction(Database& db) : _db(&db) {
  if (OpenOnThisThread(&db)) return;  // reads what this thread's transaction sees
  if (db._readers.empty()) {
    _writerLock = std::unique_lock(db._writerMutex);
    _connection = &db._writer;
  } else {
    std::unique_lock lock(db._poolMutex);
    db._readerFree.wait(lock, [&] { return !db._freeReaders.empty(); });
    _connection = db._freeReaders.back();
    db._freeReaders.pop_back();
  }
  try {
    ControlOrThrow(*_connection, "BEGIN");
  } catch (...) {
    if (_connection != &db._writer) {
      std::lock_guard lock(db._poolMutex);
      db._freeReaders.push_back(_connection);
      db._readerFree.notify_one();
    }
    throw;
  }
  tOpen.emplace_back(&db, _connection);
}

Database::ReadTransaction::ReadTransaction(ReadTransaction&& other) noexcept
    : _db(other._db), _connection(other._connection), _writerLock(std::move(other._writerLock)) {
  other._connection = nullptr;
}

Database::ReadTransaction::~ReadTransaction() {
  if (!_connection) return;
  Control(*_connection, "COMMIT");
  Forget(_db, _connection);
  if (_connection == &_db->_writer) return;
  std::lock_guard lock(_db->_poolMutex);
  _db->_freeReaders.push_back(_connection);
  _db->_readerFree.notify_one();
}

Database::ReadTransaction Database::Read() { return ReadTransaction(*this); }

Connection& Database::Current() const {
  Connection* open = OpenOnThisThread(this);
  return open ? *open : const_cast<Connection&>(_writer);
}

Statement Database::Prepare(const char* sql) {
  Connection& connection = Current();
  auto found = connection.cache.find(sql);
  if (found != connection.cache.end() && !found->second.inUse) {
    found->second.inUse = true;
    return Statement(connection, found->second.statement, &found->first);
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(connection.db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    connection.Fail(std::string("prepare ") + sql);
  }
  // A statement already borrowed (a nested use of the same text) gets a private copy.
  if (found != connection.cache.end()) return Statement(connection, statement, nullptr);
  auto added = connection.cache.emplace(sql, Connection::CachedStatement{statement, true}).first;
  return Statement(connection, statement, &added->first);
}

void Database::Execute(const char* sql) { Execute(Current(), sql); }

void Database::Execute(Connection& connection, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(connection.db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : sqlite3_errmsg(connection.db);
    sqlite3_free(error);
    throw std::runtime_error(std::string("sqlite: ") + sql + ": " + message);
  }
}

std::int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(Current().db); }
int Database::Changes() const { return sqlite3_changes(Current().db); }

Database::Deadline::Deadline(Database& db, std::function<bool()> expired)
    : _connection(db.Current()), _expired(std::move(expired)) {
  _connection.stopped = &Deadline::Stopped;
  _connection.deadline = this;
  sqlite3_progress_handler(_connection.db, 1000, &Deadline::Progress, this);
}

Database::Deadline::~Deadline() {
  sqlite3_progress_handler(_connection.db, 0, nullptr, nullptr);
  _connection.stopped = nullptr;
  _connection.deadline = nullptr;
}

bool Database::Deadline::Stopped(void* self) {
  auto* deadline = static_cast<Deadline*>(self);
  if (!deadline->_passed && deadline->_expired()) deadline->_passed = true;
  return deadline->_passed;
}

int Database::Deadline::Progress(void* self) {
  return Stopped(self) && !WriteUnderWay(static_cast<Deadline*>(self)->_connection.db) ? 1 : 0;
}

}  // namespace server
