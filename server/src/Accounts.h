#pragma once
// Accounts and their linked IDs in the store. Use inside a transaction.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "server/Clock.h"

namespace server {

class Database;

struct AccountRow {
  std::int64_t id = 0;
  std::string title;
  std::string playerId;
  std::optional<std::string> email;
  std::optional<std::string> passwordHash;
  std::optional<std::string> displayName;
};

// The kinds of ID a device logs in with; at most one of each kind per account.
enum class LinkedIdKind { Android, IOS, Custom, Games };
const char* KindName(LinkedIdKind kind);

namespace accounts {

std::optional<AccountRow> ById(Database& db, std::int64_t id);
std::optional<AccountRow> ByEmail(Database& db, const std::string& title, const std::string& email);
std::optional<AccountRow> ByLinkedId(Database& db, const std::string& title, LinkedIdKind kind,
                                     const std::string& value);
AccountRow Create(Database& db, const std::string& title, const std::optional<std::string>& email,
                  const std::optional<std::string>& passwordHash, UtcTime now);
void SetPasswordHash(Database& db, std::int64_t account, const std::string& hash);
void SetDisplayName(Database& db, std::int64_t account, const std::string& name);

std::map<LinkedIdKind, std::string> LinkedIds(Database& db, std::int64_t account);
// Links value to the account. Without force it refuses an ID that another account holds and an
// account that already holds another ID of that kind; with force it takes the ID from the other
// account and replaces this account's own.
void Link(Database& db, const AccountRow& account, LinkedIdKind kind, const std::string& value, bool force);

}  // namespace accounts

}  // namespace server
