#pragma once
// Token buckets by key (an account, a client address, an e-mail): each key holds up to `burst`
// tokens and gains `perSecond` of them back; a call that finds none is refused with the time until
// the next. The table is bounded: full buckets are forgotten first, as they mean nothing.
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/ServiceOptions.h"

namespace server {

class TokenBuckets {
 public:
  explicit TokenBuckets(RateLimit limit, std::size_t maxKeys = 100'000) : _limit(limit), _maxKeys(maxKeys) {}

  // Takes a token; when there is none, returns the whole seconds until there is (at least 1).
  // wasFull, when given, tells whether the bucket held all its tokens before.
  int Take(const std::string& key, std::chrono::steady_clock::time_point now, bool* wasFull = nullptr);
  // Gives back a token taken (a reservation that was not spent).
  void Refund(const std::string& key);
  // Empties the bucket.
  void Drain(const std::string& key, std::chrono::steady_clock::time_point now);

 private:
  struct Bucket {
    double tokens;
    std::chrono::steady_clock::time_point updated;
  };
  Bucket& Refilled(const std::string& key, std::chrono::steady_clock::time_point now);
  int SecondsToToken(const Bucket& bucket) const;

  RateLimit _limit;
  std::size_t _maxKeys;
  std::mutex _mutex;
  std::unordered_map<std::string, Bucket> _buckets;
};

// The service's buckets, from its options.
struct ServiceLimits {
  explicit ServiceLimits(const RateLimitOptions& options)
      : callsPerAddress(options.callsPerAddress),
        callsPerAccount(options.callsPerAccount),
        passwordFailuresPerAddress(options.passwordFailuresPerAddress),
        passwordFailuresPerAccount(options.passwordFailuresPerAccount),
        accountsPerAddress(options.accountsPerAddress),
        accountsInAll(options.accountsInAll) {}
  TokenBuckets callsPerAddress;
  TokenBuckets callsPerAccount;
  TokenBuckets passwordFailuresPerAddress;
  TokenBuckets passwordFailuresPerAccount;
  TokenBuckets accountsPerAddress;
  TokenBuckets accountsInAll;  // one key
};

}  // namespace server
