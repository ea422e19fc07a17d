#pragma once
// Signed session tickets: the account, its player ID and the ticket's end, with an HMAC-SHA256 over
// them and the title under the service's key. A ticket is checked without the store, so a login
// writes nothing; what ends a ticket before its time (a log-out) is kept in a small table of
// revocations, swept as their tickets end. Tickets are opaque text to the client and never logged.
#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "server/Clock.h"

namespace server {

class Database;

struct TicketClaims {
  std::int64_t account = 0;
  std::string playerId;
  UtcTime expires;
};

class SessionTickets {
 public:
  // keyHex: 64 hex digits; empty: a random key, so tickets end with the process.
  explicit SessionTickets(std::string_view keyHex);
  std::string Issue(const TicketClaims& claims, std::string_view title) const;
  // The claims of a well-formed ticket that this key signed for this title; its end is not checked.
  std::optional<TicketClaims> Check(std::string_view ticket, std::string_view title) const;

 private:
  std::array<unsigned char, 32> _key{};
};

// Tickets ended early, by digest, in the store and in memory (read from the store at the first
// check). Use Revoke inside a transaction. Every authenticated call checks here under the lock, so
// each step is cheap: a lookup by digest, and a revocation that drops only the entries that have
// ended, oldest first (O(log n) each), never a walk over all of them.
class Revocations {
 public:
  void Revoke(Database& db, std::string_view ticket, UtcTime expires, UtcTime now);
  bool IsRevoked(Database& db, std::string_view ticket, UtcTime now);

 private:
  void LoadOnce(Database& db, UtcTime now);
  void Add(const std::string& digest, std::int64_t expiresUs);  // under the lock
  std::once_flag _loaded;
  mutable std::mutex _mutex;
  std::unordered_map<std::string, std::int64_t> _revoked;  // digest -> the ticket's end (µs)
  std::multimap<std::int64_t, std::string> _byEnd;  // the same, soonest end first
};

// The accounts a ticket was last found to name, by row ID: the title and player ID of the row then.
// A row's title and player ID never change, so an entry holds until its account is deleted, which
// must Forget it once the deletion is durable. A row read before that (from a snapshot that still
// holds it) is not remembered: Remember takes the generation read before the read began.
class SessionAccounts {
 public:
  std::uint64_t Generation() const;
  bool Known(std::int64_t account, std::string_view title, std::string_view playerId) const;
  void Remember(std::int64_t account, std::string title, std::string playerId, std::uint64_t readFrom);
  void Forget(std::int64_t account);

 private:
  mutable std::mutex _mutex;
  std::uint64_t _generation = 0;  // one more at each Forget
  std::unordered_map<std::int64_t, std::pair<std::string, std::string>> _accounts;
};

}  // namespace server
