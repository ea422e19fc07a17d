// Opening a store, and what happens when its file cannot be used.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <iostream>
#include <system_error>

#include "FileState.h"
#include "StoreImpl.h"

namespace kvstore {

namespace fs = std::filesystem;

namespace {

constexpr int kBusyTimeoutMs = 2000;
// The files SQLite may keep beside the database; they belong with it wherever it goes.
constexpr std::array<const char*, 3> kSideFileSuffixes = {"-wal", "-shm", "-journal"};

Reporter OrStandardError(Reporter report) {
  if (report) return report;
  return [](const std::string& message) { std::cerr << message << '\n'; };
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) { return fs::path(file.string() + suffix); }

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Failures of the moment (another program holds the file, the disk is full or read-only, memory is
// short) say nothing against the file: it is left in place.
bool BlamesFile(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_INTERRUPT:
      return false;
    default:
      return true;
  }
}

// Moves file and its side files to the first free "<file>.corrupt", "<file>.corrupt.2", ... name;
// earlier bad files already set aside are never overwritten.
fs::path SetAside(const fs::path& file, std::error_code& ec) {
  fs::path aside = WithSuffix(file, ".corrupt");
  for (int n = 2; Exists(aside); ++n) aside = WithSuffix(file, ".corrupt." + std::to_string(n));
  fs::rename(file, aside, ec);
  if (ec) return {};
  for (const char* suffix : kSideFileSuffixes) {
    std::error_code sideEc;
    if (Exists(WithSuffix(file, suffix))) fs::rename(WithSuffix(file, suffix), WithSuffix(aside, suffix), sideEc);
  }
  return aside;
}

std::unique_ptr<Store::Impl> NewImpl(const Reporter& report, const fs::path& file) {
  auto impl = std::make_unique<Store::Impl>();
  impl->report = report;
  impl->file = file;
  return impl;
}

std::unique_ptr<Store::Impl> InMemory(const Reporter& report) {
  auto impl = NewImpl(report, {});
  if (auto status = Connect(*impl); !status.ok()) {
    // Without even memory to give there is nothing sensible left; the store then fails every call.
    report("[kvstore] Cannot create an in-memory store: " + status.message);
  }
  return impl;
}

// The store holds the player's session and link: a new file is its owner's alone (SQLite gives its
// side files the same mode).
void CreateOwnerOnly(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd >= 0) ::close(fd);
}

}  // namespace

sqlite::Status Connect(Store::Impl& impl) {
  const bool onDisk = !impl.file.empty();
  if (onDisk) CreateOwnerOnly(impl.file);
  const FileState state = onDisk ? InspectFile(impl.file) : FileState::Fresh;
  const std::string target = onDisk ? impl.file.string() : ":memory:";
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  impl.db.reset(raw);
  sqlite::Status status = opened == SQLITE_OK
                              ? sqlite::Status{}
                              : sqlite::Status{opened, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened)};
  // The value column has no declared type, so SQLite keeps each value exactly as it was bound.
  const char* const createTable =
      "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
  if (status.ok()) {
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    if (onDisk && state == FileState::Fresh) {
      // An empty file holds nothing a crash could take: it gets its table and its log mode unsynced.
      status = sqlite::Execute(raw, "PRAGMA synchronous=OFF");
      if (status.ok()) status = sqlite::Execute(raw, createTable);
      if (status.ok()) status = sqlite::Execute(raw, "PRAGMA journal_mode=WAL");
      if (status.ok()) status = sqlite::Execute(raw, "PRAGMA synchronous=NORMAL");
    } else if (onDisk) {
      // Write-ahead logging: each commit is in the log file when the write returns, so it survives the
      // program crashing or being killed at any point. The log is synced at checkpoints rather than at
      // every commit (a settings write costs no disk flush); only an operating system crash or power
      // loss can take back the last commits, and the file stays sound even then. The pages are
      // checked in full only when the last use may not have ended well.
      status = sqlite::Execute(raw, "PRAGMA journal_mode=WAL");
      if (status.ok()) status = sqlite::Execute(raw, "PRAGMA synchronous=NORMAL");
      if (status.ok() && state != FileState::ClosedCleanly) status = sqlite::QuickCheck(raw);
      if (status.ok()) status = sqlite::Execute(raw, createTable);
    } else {
      status = sqlite::Execute(raw, createTable);
    }
  }
  if (status.ok()) status = sqlite::Prepare(raw, "SELECT kind, value FROM kv WHERE key = ?1", impl.select);
  if (status.ok())
    status = sqlite::Prepare(raw,
                             "INSERT INTO kv (key, kind, value) VALUES (?1, ?2, ?3) "
                             "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                             impl.upsert);
  if (status.ok()) status = sqlite::Prepare(raw, "DELETE FROM kv WHERE key = ?1", impl.erase);
  if (status.ok()) status = sqlite::Prepare(raw, "DELETE FROM kv", impl.eraseAll);
  if (!status.ok()) {
    impl.select.reset();
    impl.upsert.reset();
    impl.erase.reset();
    impl.eraseAll.reset();
    impl.db.reset();
  }
  return status;
}

Store Store::OpenInMemory(Reporter report) { return Store(InMemory(OrStandardError(std::move(report)))); }

Store Store::Open(const fs::path& file, Reporter report) {
  report = OrStandardError(std::move(report));
  const std::string inMemory = "; the settings live in memory for this run";
  if (file.empty()) {
    report("[kvstore] No settings file was given" + inMemory);
    return Store(InMemory(report));
  }
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) {
    report("[kvstore] Cannot create the folder of " + file.string() + " (" + ec.message() + ")" + inMemory);
    return Store(InMemory(report));
  }

  auto impl = NewImpl(report, file);
  const sqlite::Status first = Connect(*impl);
  if (first.ok()) return Store(std::move(impl));
  if (!Exists(file) || !BlamesFile(first.code)) {
    report("[kvstore] Cannot open " + file.string() + " (" + first.message + ")" + inMemory +
           ", the file is left as it is");
    return Store(InMemory(report));
  }

  const fs::path aside = SetAside(file, ec);
  if (aside.empty()) {
    report("[kvstore] The settings file " + file.string() + " is unusable (" + first.message +
           ") and cannot be moved aside (" + ec.message() + ")" + inMemory);
    return Store(InMemory(report));
  }
  report("[kvstore] The settings file " + file.string() + " is unusable (" + first.message + "); it was moved to " +
         aside.string() + " and an empty store replaces it");
  if (const sqlite::Status second = Connect(*impl); !second.ok()) {
    report("[kvstore] Cannot create " + file.string() + " (" + second.message + ")" + inMemory);
    return Store(InMemory(report));
  }
  return Store(std::move(impl));
}

}  // namespace kvstore
