#include "device/GamesService.h"

#include <sodium.h>

#include <array>
#include <vector>

#include "DeviceState.h"
#include "device/Device.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace device {

namespace {

detail::GamesServiceState& Games() { return detail::State().games; }

std::string ToHex(const unsigned char* bytes, std::size_t size) {
  std::string hex(size * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes, size);
  hex.pop_back();
  return hex;
}

}  // namespace

void GamesService::SetServerKey(const std::string& hexKey) {
  std::vector<unsigned char> key(crypto_auth_hmacsha256_KEYBYTES);
  std::size_t length = 0;
  if (hexKey.size() != key.size() * 2 ||
      sodium_hex2bin(key.data(), key.size(), hexKey.data(), hexKey.size(), nullptr, &length, nullptr) != 0 ||
      length != key.size()) {
    engine::Log::Warning("[GamesService] The server key is not 64 hex digits; no codes are handed out");
    Games().key.clear();
    return;
  }
  Games().key = std::move(key);
}

std::string GamesService::MakeServerKey() {
  if (sodium_init() < 0) return {};
  std::array<unsigned char, crypto_auth_hmacsha256_KEYBYTES> key{};
  crypto_auth_hmacsha256_keygen(key.data());
  std::string hex = ToHex(key.data(), key.size());
  SetServerKey(hex);
  return hex;
}

bool GamesService::IsAuthenticated() { return Games().signedIn; }

void GamesService::SignOut() { Games().signedIn = false; }

void GamesService::Authenticate(const AuthenticateCallback& done) {
  auto& games = Games();
  if (games.refusal) {
    games.signedIn = false;
    if (done) done(false, *games.refusal);
    return;
  }
  games.signedIn = true;
  if (done) done(true, "signed in as " + AccountId());
}

std::optional<std::string> GamesService::GetServerAuthCode() {
  const auto& games = Games();
  if (!games.signedIn || games.withholdCodes || games.key.empty() || sodium_init() < 0) return std::nullopt;
  const auto expiry = std::chrono::duration_cast<std::chrono::seconds>(
                          (engine::Time::UtcNow() + CODE_LIFETIME).time_since_epoch())
                          .count();
  std::array<unsigned char, 16> nonce{};
  randombytes_buf(nonce.data(), nonce.size());
  const std::string signedPart = AccountId() + "." + std::to_string(expiry) + "." + ToHex(nonce.data(), nonce.size());
  std::array<unsigned char, crypto_auth_hmacsha256_BYTES> mac{};
  crypto_auth_hmacsha256(mac.data(), reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size(),
                         games.key.data());
  return signedPart + "." + ToHex(mac.data(), mac.size());
}

std::string GamesService::AccountId() { return "games-" + Device::AndroidId(); }

void GamesService::RefuseSignIn(std::optional<std::string> message) { Games().refusal = std::move(message); }

void GamesService::WithholdCodes(bool withhold) { Games().withholdCodes = withhold; }

}  // namespace device
