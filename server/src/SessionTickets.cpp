/*
 * Makes and checks signed session tickets, and remembers which ended early and which accounts they
 * were found to name. A ticket is 64 bytes sent as 128 hex digits: a 32-byte payload, then a MAC
 * that also covers a fixed context and the title. Check proves the signature only; its caller
 * compares the end, asks IsRevoked and confirms the account. Revocations mirrors its table in two
 * maps under one mutex, while SessionAccounts lives in memory alone and uses a generation count to
 * turn away rows read before a deletion.
 */
#include "SessionTickets.h"

#include <sodium.h>

#include <cstring>
#include <stdexcept>

#include "Secrets.h"
#include "server/Database.h"

namespace server {

namespace {

// Part of every MAC, so a change to this text makes all tickets issued before it fail Check.
constexpr std::string_view kContext = "orbitsnare-session-v1";
constexpr std::size_t kPlayerIdBytes = 8;  // player IDs are 16 hex digits
// account (8) | player ID (8) | end in µs (8) | nonce (8) | MAC (32)
constexpr std::size_t kPayload = 32;
constexpr std::size_t kTicketBytes = kPayload + crypto_auth_hmacsha256_BYTES;
// Each revocation sweeps a few ended ones, so the table stays as small as the live log-outs.
constexpr int kSweepBatch = 16;

// Highest byte first, whatever the machine's own order: 258 becomes six zero bytes, then 1 and 2.
// GetInt reads it back the same way.
void PutInt(unsigned char* out, std::uint64_t value) {
  for (int i = 7; i >= 0; --i, value >>= 8) out[i] = static_cast<unsigned char>(value & 0xFF);
}
std::uint64_t GetInt(const unsigned char* in) {
  std::uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value = (value << 8) | in[i];
  return value;
}

void Sign(const std::array<unsigned char, 32>& key, const unsigned char* payload, std::string_view title,
          unsigned char* mac) {
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, key.data(), key.size());
  crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(kContext.data()), kContext.size());
  // The length byte marks where the title ends, so none of its bytes can pass for the start of the
  // payload.
  const unsigned char titleLength = static_cast<unsigned char>(std::min<std::size_t>(title.size(), 255));
  crypto_auth_hmacsha256_update(&state, &titleLength, 1);
  crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(title.data()), titleLength);
  crypto_auth_hmacsha256_update(&state, payload, kPayload);
  crypto_auth_hmacsha256_final(&state, mac);
}

}  // namespace

SessionTickets::SessionTickets(std::string_view keyHex) {
  InitSodium();
  if (keyHex.empty()) {
    randombytes_buf(_key.data(), _key.size());
    return;
  }
  std::size_t length = 0;
  // With no characters to ignore and no end pointer, sodium_hex2bin fails at the first character
  // that is not a hex digit.
  if (keyHex.size() != 64 ||
      sodium_hex2bin(_key.data(), _key.size(), keyHex.data(), keyHex.size(), nullptr, &length, nullptr) != 0 ||
      length != _key.size())
    throw std::runtime_error("the session key must be 64 hex digits (32 bytes)");
}

std::string SessionTickets::Issue(const TicketClaims& claims, std::string_view title) const {
  unsigned char ticket[kTicketBytes];
  PutInt(ticket, static_cast<std::uint64_t>(claims.account));
  std::size_t length = 0;
  // Cleared first, so a player ID of fewer than 16 digits leaves no uninitialised bytes in the
  // ticket.
  std::memset(ticket + 8, 0, kPlayerIdBytes);
  sodium_hex2bin(ticket + 8, kPlayerIdBytes, claims.playerId.data(), claims.playerId.size(), nullptr, &length, nullptr);
  PutInt(ticket + 16, static_cast<std::uint64_t>(claims.expires.time_since_epoch().count()));
  // The nonce makes two tickets differ even for one account and the same end, so revoking one
  // leaves the other valid.
  randombytes_buf(ticket + 24, 8);
  Sign(_key, ticket, title, ticket + kPayload);
  char hex[kTicketBytes * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, ticket, sizeof ticket);
  return hex;
}

std::optional<TicketClaims> SessionTickets::Check(std::string_view text, std::string_view title) const {
  unsigned char ticket[kTicketBytes];
  std::size_t length = 0;
  if (text.size() != kTicketBytes * 2 ||
      sodium_hex2bin(ticket, sizeof ticket, text.data(), text.size(), nullptr, &length, nullptr) != 0 ||
      length != kTicketBytes)
    return std::nullopt;
  unsigned char mac[crypto_auth_hmacsha256_BYTES];
  Sign(_key, ticket, title, mac);
  // Compared in constant time, and no claim is read from the ticket before the MAC matches.
  if (crypto_verify_32(mac, ticket + kPayload) != 0) return std::nullopt;
  char player[kPlayerIdBytes * 2 + 1];
  sodium_bin2hex(player, sizeof player, ticket + 8, kPlayerIdBytes);
  std::string playerId(player);
  // sodium_bin2hex writes lower case, but Authenticate compares player IDs exactly with the
  // store's upper-case form: byte 0x1a must come out as "1A".
  for (char& c : playerId) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
  return TicketClaims{static_cast<std::int64_t>(GetInt(ticket)), playerId,
                      UtcTime(std::chrono::microseconds(static_cast<std::int64_t>(GetInt(ticket + 16))))};
}

void Revocations::LoadOnce(Database& db, UtcTime now) {
  // If the load throws, call_once leaves the flag unset and the next call loads again; Add copes
  // with digests that are already there.
  std::call_once(_loaded, [&] {
    const auto read = db.Read();
    auto query = db.Prepare("SELECT ticket_hash, expires_us FROM revoked_sessions WHERE expires_us > ?");
    query.Bind(1, std::int64_t{now.time_since_epoch().count()});
    std::lock_guard lock(_mutex);
    while (query.Step()) Add(query.Text(0), query.Int(1));
  });
}

// Keeps exactly one _byEnd entry for each digest in _revoked. Say a digest moves from end 100 to
// 200: were the entry at 100 left behind, a sweep at 150 would drop the digest from _revoked too
// early.
void Revocations::Add(const std::string& digest, std::int64_t expiresUs) {
  const auto [found, added] = _revoked.try_emplace(digest, expiresUs);
  if (!added) {
    // The same ticket revoked again: its one entry in the order moves to the new end.
    for (auto [at, end] = _byEnd.equal_range(found->second); at != end; ++at)
      if (at->second == digest) {
        _byEnd.erase(at);
        break;
      }
    found->second = expiresUs;
  }
  _byEnd.emplace(expiresUs, digest);
}

void Revocations::Revoke(Database& db, std::string_view ticket, UtcTime expires, UtcTime now) {
  LoadOnce(db, now);
  const std::int64_t nowUs = now.time_since_epoch().count();
  const std::string digest = TicketDigest(ticket);
  db.Prepare("DELETE FROM revoked_sessions WHERE rowid IN (SELECT rowid FROM revoked_sessions WHERE expires_us <= ? LIMIT ?)")
      .Bind(1, nowUs)
      .Bind(2, std::int64_t{kSweepBatch})
      .Run();
  db.Prepare("INSERT OR REPLACE INTO revoked_sessions (ticket_hash, expires_us) VALUES (?, ?)")
      .Bind(1, digest)
      .Bind(2, std::int64_t{expires.time_since_epoch().count()})
      .Run();
  std::lock_guard lock(_mutex);
  // Memory drops every ended entry, while the store drops one batch. Authenticate refuses a ticket
  // at its end in any case, so forgetting its revocation then does not revive it.
  while (!_byEnd.empty() && _byEnd.begin()->first <= nowUs) {
    _revoked.erase(_byEnd.begin()->second);
    _byEnd.erase(_byEnd.begin());
  }
  Add(digest, expires.time_since_epoch().count());
}

bool Revocations::IsRevoked(Database& db, std::string_view ticket, UtcTime now) {
  LoadOnce(db, now);
  const std::string digest = TicketDigest(ticket);
  std::lock_guard lock(_mutex);
  return _revoked.count(digest) > 0;
}

std::uint64_t SessionAccounts::Generation() const {
  std::lock_guard lock(_mutex);
  return _generation;
}

// The row ID alone is not enough: a later account can get the ID of a deleted one, but then its
// title or player ID differs.
bool SessionAccounts::Known(std::int64_t account, std::string_view title, std::string_view playerId) const {
  std::lock_guard lock(_mutex);
  const auto found = _accounts.find(account);
  return found != _accounts.end() && found->second.first == title && found->second.second == playerId;
}

void SessionAccounts::Remember(std::int64_t account, std::string title, std::string playerId, std::uint64_t readFrom) {
  std::lock_guard lock(_mutex);
  if (readFrom == _generation) _accounts.insert_or_assign(account, std::pair(std::move(title), std::move(playerId)));
}

void SessionAccounts::Forget(std::int64_t account) {
  std::lock_guard lock(_mutex);
  _accounts.erase(account);
  // Raised even if the account was not remembered, since a reader may hold its row just now. Reads
  // of other accounts under way are not remembered either, which costs them one more lookup.
  ++_generation;
}

}  // namespace server
