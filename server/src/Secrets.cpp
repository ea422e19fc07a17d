#include "Secrets.h"

#include <sodium.h>

#include "server/ApiError.h"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <vector>

namespace server {

void InitSodium() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
}

std::string RandomHex(std::size_t bytes, bool upperCase) {
  std::vector<unsigned char> raw(bytes);
  randombytes_buf(raw.data(), raw.size());
  std::string hex(bytes * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), raw.data(), raw.size());
  hex.pop_back();
  if (upperCase)
    for (char& c : hex) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
  return hex;
}

std::string TicketDigest(std::string_view ticket) {
  unsigned char digest[crypto_generichash_BYTES];
  crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(ticket.data()), ticket.size(),
                     nullptr, 0);
  char hex[sizeof digest * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
  return hex;
}

namespace {

int HashTurns(int asked) {
  if (asked > 0) return std::min(asked, 1024);
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 2, 1024);
}

}  // namespace

// One of the hasher's turns, for as long as it lives.
class PasswordHasher::Turn {
 public:
  explicit Turn(const PasswordHasher& hasher) : _hasher(hasher) {
    if (!_hasher._turns.try_acquire_for(_hasher._wait))
      throw RateLimited("the service is busy checking passwords: try again in a moment", 1);
  }
  ~Turn() { _hasher._turns.release(); }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;

 private:
  const PasswordHasher& _hasher;
};

PasswordHasher::PasswordHasher(PasswordCost cost, int concurrent, std::chrono::milliseconds wait)
    : _opsLimit(cost == PasswordCost::Interactive ? crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE
                                                  : crypto_pwhash_argon2id_OPSLIMIT_MIN),
      _memLimit(cost == PasswordCost::Interactive ? crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE
                                                  : crypto_pwhash_argon2id_MEMLIMIT_MIN),
      _wait(wait),
      _turns(HashTurns(concurrent)) {
  InitSodium();
}

std::string PasswordHasher::Hash(std::string_view password) const {
  const Turn turn(*this);
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(out, password.data(), password.size(), _opsLimit, _memLimit,
                            crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw std::runtime_error("out of memory while hashing a password");
  return out;
}

bool PasswordHasher::Verify(const std::string& hash, std::string_view password) const {
  const Turn turn(*this);
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void PasswordHasher::VerifyNothing(std::string_view password) const {
  std::call_once(_decoyMade, [this] { _decoy = Hash(RandomHex(16)); });
  Verify(_decoy, password);
}

}  // namespace server
