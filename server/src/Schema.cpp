#include "Schema.h"

#include <array>
#include <stdexcept>
#include <string>

#include "server/Database.h"

namespace server {

namespace {

// Each entry takes the store from version i to i + 1; add steps, never edit a released one.
constexpr std::array kMigrations = {
    R"sql(
CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE accounts (
  id INTEGER PRIMARY KEY,
  title TEXT NOT NULL,
  player_id TEXT NOT NULL UNIQUE,
  email TEXT,
  password_hash TEXT,
  display_name TEXT,
  created TEXT NOT NULL,
  next_instance_id INTEGER NOT NULL DEFAULT 1,
  inventory_updated TEXT NOT NULL,
  UNIQUE (title, email)
);
CREATE TABLE linked_ids (
  title TEXT NOT NULL,
  kind TEXT NOT NULL,
  value TEXT NOT NULL,
  account INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  PRIMARY KEY (title, kind, value),
  UNIQUE (account, kind)
);
CREATE TABLE sessions (
  ticket_hash TEXT PRIMARY KEY,
  account INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  expires_us INTEGER NOT NULL
);
CREATE TABLE title_data (
  title TEXT NOT NULL,
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (title, key)
);
CREATE TABLE catalog_items (
  title TEXT NOT NULL,
  position INTEGER NOT NULL,
  item_id TEXT NOT NULL,
  friendly_id TEXT,
  item TEXT NOT NULL,
  PRIMARY KEY (title, position),
  UNIQUE (title, item_id)
);
CREATE INDEX catalog_by_friendly_id ON catalog_items (title, friendly_id);
CREATE TABLE user_data (
  account INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  last_updated TEXT NOT NULL,
  PRIMARY KEY (account, key)
);
CREATE TABLE read_only_data (
  account INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  last_updated TEXT NOT NULL,
  PRIMARY KEY (account, key)
);
CREATE TABLE stacks (
  account INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  friendly_id TEXT NOT NULL,
  amount INTEGER NOT NULL,
  max_amount INTEGER NOT NULL,
  new_item INTEGER NOT NULL,
  favourite INTEGER NOT NULL,
  time_obtained TEXT NOT NULL,
  PRIMARY KEY (account, friendly_id)
);
CREATE TABLE instances (
  account INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  instance_id INTEGER NOT NULL,
  friendly_id TEXT NOT NULL,
  durability REAL NOT NULL,
  new_instance INTEGER NOT NULL,
  favourite INTEGER NOT NULL,
  time_obtained TEXT NOT NULL,
  time_end TEXT,
  charge_points REAL,
  PRIMARY KEY (account, instance_id)
);
)sql",
    // State the cloud-function rules keep for themselves and never hand to the client: per player
    // (gone with the account) and per title (hubs and other things all players share).
    R"sql(
CREATE TABLE player_state (
  account INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (account, key)
);
CREATE TABLE world_state (
  title TEXT NOT NULL,
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (title, key)
);
)sql",
    // Sessions are swept by their end and counted per account, neither by a scan.
    R"sql(
CREATE INDEX sessions_by_expiry ON sessions (expires_us);
CREATE INDEX sessions_by_account ON sessions (account, expires_us);
)sql",
    // Sessions are signed tickets now, checked without the store; only those ended early (a
    // log-out) are kept, until their own end.
    R"sql(
DROP TABLE sessions;
CREATE TABLE revoked_sessions (ticket_hash TEXT PRIMARY KEY, expires_us INTEGER NOT NULL);
CREATE INDEX revoked_sessions_by_expiry ON revoked_sessions (expires_us);
)sql",
    // A games-service code logs in once: the digests of those used are kept until they expire.
    R"sql(
CREATE TABLE used_auth_codes (code_hash TEXT PRIMARY KEY, expires_us INTEGER NOT NULL);
)sql",
    // Every write of a player's data raises the account's version: a cloud function that ran on a
    // snapshot applies its writes only while the version is the one it read.
    R"sql(
ALTER TABLE accounts ADD COLUMN version INTEGER NOT NULL DEFAULT 0;
)sql",
};

int StoredVersion(Database& db) {
  auto query = db.Prepare("SELECT version FROM schema_version");
  return query.Step() ? static_cast<int>(query.Int(0)) : 0;
}

}  // namespace

int CurrentSchemaVersion() { return static_cast<int>(kMigrations.size()); }

void MigrateSchema(Database& db) {
  auto tx = db.Begin();
  db.Execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
  const int stored = StoredVersion(db);
  if (stored > CurrentSchemaVersion())
    throw std::runtime_error("the store has schema version " + std::to_string(stored) +
                             ", newer than this service's " + std::to_string(CurrentSchemaVersion()) +
                             "; refusing to use it");
  for (int version = stored; version < CurrentSchemaVersion(); ++version) db.Execute(kMigrations[version]);
  db.Execute("DELETE FROM schema_version");
  db.Prepare("INSERT INTO schema_version (version) VALUES (?)").Bind(1, std::int64_t{CurrentSchemaVersion()}).Run();
  tx.Commit();
}

}  // namespace server
