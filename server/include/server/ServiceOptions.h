#pragma once
// How a Service is set up: where it stores, where its content seed is, which titles it hosts.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/Clock.h"
#include "server/WriteGroups.h"

namespace server {

// Argon2id limits for stored passwords: the interactive ones in service; the minimal ones only so
// that tests stay fast.
enum class PasswordCost { Interactive, Minimal };

// A token bucket: up to `burst` at once, `perSecond` more each second. A burst of 0 is no limit.
struct RateLimit {
  double burst = 0;
  double perSecond = 0;
};

// What one client may ask of the service. Per address only over HTTP (in-process calls have none).
struct RateLimitOptions {
  RateLimit callsPerAddress{600, 300};
  RateLimit callsPerAccount{200, 100};
  // Wrong passwords (and unknown e-mails, which must look the same) per client address and per
  // e-mail: a guesser from one address is stopped well before the account is, so that its owner
  // can still log in from elsewhere.
  RateLimit passwordFailuresPerAddress{10, 0.1};
  RateLimit passwordFailuresPerAccount{20, 1.0 / 30};
  RateLimit accountsPerAddress{20, 0.1};
  // New accounts from all addresses together, so that many addresses cannot make accounts (and the
  // push mailboxes they each hold) without bound.
  RateLimit accountsInAll{100, 10};
  // Password hashes computed at once (64 MiB each); the others wait up to passwordHashWait, then are
  // refused with 429. 0: half the cores, at least 2.
  int concurrentPasswordHashes = 0;
  std::chrono::milliseconds passwordHashWait{1000};

  // No buckets at all (load tests on loopback); the hashes at once stay bounded.
  static RateLimitOptions Unlimited() {
    RateLimitOptions none;
    none.callsPerAddress = none.callsPerAccount = none.passwordFailuresPerAddress = none.passwordFailuresPerAccount =
        none.accountsPerAddress = none.accountsInAll = {};
    return none;
  }
};

struct DeveloperAccount {
  std::string email;
  std::string password;
};

struct ServiceOptions {
  std::string databasePath = ":memory:";
  // The content folder: the seed is its Backend/TitleData/*.json (one file per title-data key, the
  // file's JSON is the value) and Backend/Catalog.json. Empty: no seed.
  std::string contentDir;
  std::string developmentTitleId = "ORBDEV";
  std::string productionTitleId = "ORBPROD";
  std::shared_ptr<Clock> clock;  // none: the system clock
  PasswordCost passwordCost = PasswordCost::Interactive;
  std::size_t maxBodyBytes = 256 * 1024;
  int maxJsonDepth = 32;
  std::chrono::hours sessionLifetime{24};
  // The key that signs session tickets: 64 hex digits, from the environment or a secret store, never
  // a file of the project. Empty: a random key at each start, so sessions end with the process.
  std::string sessionKey;
  // The key the phone's games service signs its one-time server authentication codes with: 64 hex
  // digits, shared with that service, never a file of the project. Empty: games sign-in is refused.
  std::string gamesServiceKey;
  RateLimitOptions rateLimits;
  // How the writes of concurrent calls share one commit on a store on disk.
  WriteGroupLimits writeGroups;
  // Provisioned on the development title only, so it can never log in on the production title.
  std::optional<DeveloperAccount> developerAccount;
  // The newest released version of the game; a client reporting an older one at login is told to
  // update. Empty: none is announced.
  std::string latestReleasedVersion;
  // A repeatable run (a seeded session on the embedded backend): the rules' draws and new player IDs
  // come from generators seeded with this, for every service of the process from its start on.
  // Secrets stay secure random. None: the system's entropy.
  std::optional<std::uint64_t> drawSeed;
  // Where the service reports problems (bad seed files, internal failures); none: standard error.
  std::function<void(std::string_view)> log;
};

}  // namespace server
