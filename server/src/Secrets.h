#pragma once
// Random identifiers and the one-way forms in which secrets are stored (libsodium).
#include <cstddef>
#include <chrono>
#include <mutex>
#include <semaphore>
#include <string>
#include <string_view>

#include "server/ServiceOptions.h"

namespace server {

void InitSodium();  // throws std::runtime_error when libsodium cannot start
std::string RandomHex(std::size_t bytes, bool upperCase = false);
// Session tickets are kept only as this digest, so the store never holds a usable ticket.
std::string TicketDigest(std::string_view ticket);

// At most `concurrent` hashes run at once (each takes 64 MiB and a core); a hash that waits longer
// than `wait` for its turn is refused with RateLimited, so that hashing cannot starve other calls.
class PasswordHasher {
 public:
  PasswordHasher(PasswordCost cost, int concurrent, std::chrono::milliseconds wait);
  std::string Hash(std::string_view password) const;  // Argon2id, salted, in libsodium's text form
  bool Verify(const std::string& hash, std::string_view password) const;
  // Spends the time of a verification without an account, so a wrong e-mail and a wrong password
  // cannot be told apart by the answer's delay.
  void VerifyNothing(std::string_view password) const;

 private:
  class Turn;
  unsigned long long _opsLimit;
  std::size_t _memLimit;
  std::chrono::milliseconds _wait;
  mutable std::counting_semaphore<1024> _turns;
  // Made at the first check of an unknown account: a service that never checks a password (the
  // embedded game logging in by device ID) never pays a hash for it.
  mutable std::once_flag _decoyMade;
  mutable std::string _decoy;
};

}  // namespace server
