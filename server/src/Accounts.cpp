/*
 * Stores accounts and the device IDs linked to them through prepared statements on the database it
 * is handed. Lookups by e-mail or linked ID are confined to one title, and the account lookups
 * read their row through one shared column list and row reader. Nothing here begins or commits a
 * transaction, so a check and the write that relies on it hold together only if the caller runs
 * both in one transaction, as registration does with ByEmail and Create.
 */
#include "Accounts.h"

#include <cstdio>
#include <random>

#include "Draws.h"
#include "Secrets.h"
#include "server/ApiError.h"
#include "server/Database.h"

namespace server {

// These words are stored in linked_ids.kind and matched again on reading, so changing one would
// cut off the rows already written with it. They also appear in the refusals of Link.
const char* KindName(LinkedIdKind kind) {
  switch (kind) {
    case LinkedIdKind::Android: return "android";
    case LinkedIdKind::IOS: return "ios";
    case LinkedIdKind::Custom: return "custom";
    case LinkedIdKind::Games: return "games";
  }
  return "unknown";
}

namespace accounts {

namespace {

// FirstRow reads these columns by position, so a change of order or an added column must be made
// in both places.
constexpr const char* kColumns = "id, title, player_id, email, password_hash, display_name";

// A player ID is public (it names the player in summaries and logs), not a secret: a repeatable run
// draws it from the seeded dice; otherwise it is as unguessable as the rest.
std::string NewPlayerId() {
  // The local type PlayerIds only tags the generator, giving player IDs a ThreadDraws
  // instantiation of their own. A 64-bit draw fills 16 hex digits with leading zeros, 255 giving
  // 00000000000000FF, and the 17th char holds the terminator.
  if (!DrawsAreSeeded()) return RandomHex(8, true);
  struct PlayerIds {};
  char text[17];
  std::snprintf(text, sizeof text, "%016llX",
                static_cast<unsigned long long>(ThreadDraws<std::mt19937_64, PlayerIds>()()));
  return text;
}

// Keeps NULL apart from an empty text: login treats an account without a password hash differently
// from one that has some text there.
std::optional<std::string> OptionalText(const Statement& row, int column) {
  if (row.IsNull(column)) return std::nullopt;
  return row.Text(column);
}

// Takes the query bound but not yet stepped, and reads one row at most. Result columns count from
// 0, while bound parameters count from 1.
std::optional<AccountRow> FirstRow(Statement& query) {
  if (!query.Step()) return std::nullopt;
  AccountRow row;
  row.id = query.Int(0);
  row.title = query.Text(1);
  row.playerId = query.Text(2);
  row.email = OptionalText(query, 3);
  row.passwordHash = OptionalText(query, 4);
  row.displayName = OptionalText(query, 5);
  return row;
}

}  // namespace

std::optional<AccountRow> ById(Database& db, std::int64_t id) {
  static const std::string sql = std::string("SELECT ") + kColumns + " FROM accounts WHERE id = ?";
  auto query = db.Prepare(sql.c_str());
  query.Bind(1, id);
  return FirstRow(query);
}

std::optional<AccountRow> ByEmail(Database& db, const std::string& title, const std::string& email) {
  static const std::string sql = std::string("SELECT ") + kColumns + " FROM accounts WHERE title = ? AND email = ?";
  auto query = db.Prepare(sql.c_str());
  query.Bind(1, title).Bind(2, email);
  return FirstRow(query);
}

std::optional<AccountRow> ByLinkedId(Database& db, const std::string& title, LinkedIdKind kind,
                                     const std::string& value) {
  auto query = db.Prepare("SELECT account FROM linked_ids WHERE title = ? AND kind = ? AND value = ?");
  query.Bind(1, title).Bind(2, std::string_view(KindName(kind))).Bind(3, value);
  if (!query.Step()) return std::nullopt;
  // The link holds only the account's row ID, so the account itself takes a second query.
  return ById(db, query.Int(0));
}

// Makes no check for an e-mail already in use; the caller looks first, inside the same
// transaction. The returned row is put together from the arguments rather than read back, with no
// display name yet.
AccountRow Create(Database& db, const std::string& title, const std::optional<std::string>& email,
                  const std::optional<std::string>& passwordHash, UtcTime now) {
  AccountRow row;
  row.title = title;
  row.playerId = NewPlayerId();
  row.email = email;
  row.passwordHash = passwordHash;
  const std::string created = protocol::FormatIsoDateTime(now);
  db.Prepare(
        "INSERT INTO accounts (title, player_id, email, password_hash, created, inventory_updated) "
        "VALUES (?, ?, ?, ?, ?, ?)")
      .Bind(1, title)
      .Bind(2, row.playerId)
      .Bind(3, email)
      .Bind(4, passwordHash)
      .Bind(5, created)
      .Bind(6, created)
      .Run();
  // Must directly follow the insert, since another insert on this connection would change the
  // value.
  row.id = db.LastInsertId();
  return row;
}

void SetPasswordHash(Database& db, std::int64_t account, const std::string& hash) {
  db.Prepare("UPDATE accounts SET password_hash = ? WHERE id = ?").Bind(1, hash).Bind(2, account).Run();
}

void SetDisplayName(Database& db, std::int64_t account, const std::string& name) {
  db.Prepare("UPDATE accounts SET display_name = ? WHERE id = ?").Bind(1, name).Bind(2, account).Run();
}

std::map<LinkedIdKind, std::string> LinkedIds(Database& db, std::int64_t account) {
  std::map<LinkedIdKind, std::string> out;
  auto query = db.Prepare("SELECT kind, value FROM linked_ids WHERE account = ?");
  query.Bind(1, account);
  while (query.Step()) {
    const std::string kind = query.Text(0);
    for (auto k : {LinkedIdKind::Android, LinkedIdKind::IOS, LinkedIdKind::Custom})
      if (kind == KindName(k)) out[k] = query.Text(1);
  }
  return out;
}

void Link(Database& db, const AccountRow& account, LinkedIdKind kind, const std::string& value, bool force) {
  const auto holder = ByLinkedId(db, account.title, kind, value);
  // Linking an ID the account already holds succeeds without a write, with or without force.
  if (holder && holder->id == account.id) return;
  const auto own = LinkedIds(db, account.id);
  if (!force && holder)
    throw ApiError(409, ErrorCode::NotAllowed, std::string("this ") + KindName(kind) + " ID is linked to another account");
  if (!force && own.count(kind))
    throw ApiError(409, ErrorCode::NotAllowed, std::string("the account already has another ") + KindName(kind) + " ID");
  const std::string_view kindName = KindName(kind);
  // Both old links go before the new one is inserted. Say A holds Android ID x and B holds y: a
  // forced link of x to B removes x from A, then y from B, and stores x for B, leaving A without
  // an Android ID.
  db.Prepare("DELETE FROM linked_ids WHERE title = ? AND kind = ? AND value = ?")
      .Bind(1, account.title)
      .Bind(2, kindName)
      .Bind(3, value)
      .Run();
  db.Prepare("DELETE FROM linked_ids WHERE account = ? AND kind = ?").Bind(1, account.id).Bind(2, kindName).Run();
  db.Prepare("INSERT INTO linked_ids (title, kind, value, account) VALUES (?, ?, ?, ?)")
      .Bind(1, account.title)
      .Bind(2, kindName)
      .Bind(3, value)
      .Bind(4, account.id)
      .Run();
}

}  // namespace accounts

}  // namespace server
