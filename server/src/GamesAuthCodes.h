#pragma once
// The one-time codes of the phone's games service: "<account>.<expiry, Unix seconds>.<nonce>.<mac>",
// the mac an HMAC-SHA-256 (hex) of the first three parts under the key the service shares with the
// backend. A code is good until its expiry and once; what is kept of a used one is its digest.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "server/Clock.h"
#include "server/Database.h"

namespace server {

struct GamesAuthCode {
  std::string accountId;
  UtcTime expires;
};

// The code's account when the key is set, the mac holds and it has not expired; none otherwise.
std::optional<GamesAuthCode> ReadGamesAuthCode(std::string_view hexKey, std::string_view code, UtcTime now);
// False when the code was used before; otherwise remembers it until it expires. In a transaction.
bool MarkGamesAuthCodeUsed(Database& db, std::string_view code, UtcTime expires, UtcTime now);

}  // namespace server
