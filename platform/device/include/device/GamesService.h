#pragma once
// The phone's games service: signs the local player in to the phone's games account and hands out
// one-time server authentication codes that the backend checks with the key the two share. A code
// is "<account>.<expiry, Unix seconds>.<nonce>.<HMAC-SHA-256 of the rest, hex>", good for
// CODE_LIFETIME; it is a secret, and the service never logs it.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace device {

class GamesService {
 public:
  GamesService() = delete;

  static constexpr std::chrono::seconds CODE_LIFETIME{300};
  using AuthenticateCallback = std::function<void(bool success, const std::string& message)>;

  // The shared key, 64 hex digits; without one no code is handed out.
  static void SetServerKey(const std::string& hexKey);
  // A new random key, set and returned (for a backend that runs beside the phone).
  static std::string MakeServerKey();

  static bool IsAuthenticated();
  static void SignOut();
  // Answers at once: signed in as the phone's games account, or refused as RefuseSignIn says.
  static void Authenticate(const AuthenticateCallback& done);
  // A fresh code for the signed-in player; none when nobody is signed in, no key is set or codes
  // are withheld.
  static std::optional<std::string> GetServerAuthCode();
  // The games account of this phone.
  static std::string AccountId();

  // What the phone's owner does: refuse the next sign-ins with that message (none: accept), or have
  // the service hand out no codes.
  static void RefuseSignIn(std::optional<std::string> message);
  static void WithholdCodes(bool withhold);
};

}  // namespace device
