/*
 * Accepts a code in two steps. ReadGamesAuthCode checks its form, mac and expiry from the text
 * alone, with no database; MarkGamesAuthCodeUsed keeps a digest of that text, so the same text is
 * refused until it expires. The second takes the expiry that the first returns as the row's
 * lifetime.
 */
#include "GamesAuthCodes.h"

#include <sodium.h>

#include <charconv>
#include <vector>

#include "Secrets.h"

namespace server {

namespace {

std::optional<std::vector<unsigned char>> FromHex(std::string_view hex, std::size_t bytes) {
  std::vector<unsigned char> out(bytes);
  std::size_t length = 0;
  // The length is compared first, so an empty key, 0 characters where 64 are needed, gives none
  // and no code is accepted.
  if (hex.size() != bytes * 2 ||
      sodium_hex2bin(out.data(), out.size(), hex.data(), hex.size(), nullptr, &length, nullptr) != 0 || length != bytes)
    return std::nullopt;
  return out;
}

}  // namespace

std::optional<GamesAuthCode> ReadGamesAuthCode(std::string_view hexKey, std::string_view code, UtcTime now) {
  const auto key = FromHex(hexKey, crypto_auth_hmacsha256_KEYBYTES);
  // The mac follows the last dot: of "p1.900.ab.MAC" the text "p1.900.ab" is signed.
  const auto lastDot = code.rfind('.');
  if (!key || lastDot == std::string_view::npos) return std::nullopt;
  const std::string_view signedPart = code.substr(0, lastDot);
  const auto mac = FromHex(code.substr(lastDot + 1), crypto_auth_hmacsha256_BYTES);
  if (!mac || crypto_auth_hmacsha256_verify(mac->data(), reinterpret_cast<const unsigned char*>(signedPart.data()),
                                            signedPart.size(), key->data()) != 0)
    return std::nullopt;
  const auto firstDot = signedPart.find('.');
  const auto secondDot = signedPart.find('.', firstDot == std::string_view::npos ? 0 : firstDot + 1);
  if (firstDot == 0 || firstDot == std::string_view::npos || secondDot == std::string_view::npos) return std::nullopt;
  long long expiry = 0;
  const std::string_view expiryText = signedPart.substr(firstDot + 1, secondDot - firstDot - 1);
  const auto [end, error] = std::from_chars(expiryText.data(), expiryText.data() + expiryText.size(), expiry);
  // A number followed by other text, as in "900x", parses without error, so the end is checked
  // too.
  if (error != std::errc() || end != expiryText.data() + expiryText.size()) return std::nullopt;
  const UtcTime expires{std::chrono::seconds(expiry)};
  if (expires <= now) return std::nullopt;
  return GamesAuthCode{std::string(signedPart.substr(0, firstDot)), expires};
}

bool MarkGamesAuthCodeUsed(Database& db, std::string_view code, UtcTime expires, UtcTime now) {
  // The same bound as in ReadGamesAuthCode, expires <= now, so a deleted digest belongs to a code
  // that is no longer accepted.
  db.Prepare("DELETE FROM used_auth_codes WHERE expires_us <= ?").Bind(1, std::int64_t{now.time_since_epoch().count()}).Run();
  const std::string digest = TicketDigest(code);
  auto used = db.Prepare("SELECT 1 FROM used_auth_codes WHERE code_hash = ?");
  used.Bind(1, digest);
  if (used.Step()) return false;
  db.Prepare("INSERT INTO used_auth_codes (code_hash, expires_us) VALUES (?, ?)")
      .Bind(1, digest)
      .Bind(2, std::int64_t{expires.time_since_epoch().count()})
      .Run();
  return true;
}

}  // namespace server
