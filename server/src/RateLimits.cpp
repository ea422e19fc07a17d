#include "RateLimits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace server {

TokenBuckets::Bucket& TokenBuckets::Refilled(const std::string& key, std::chrono::steady_clock::time_point now) {
  if (_buckets.size() >= _maxKeys && !_buckets.count(key)) {
    std::erase_if(_buckets, [&](const auto& entry) {
      const double seconds = std::chrono::duration<double>(now - entry.second.updated).count();
      return entry.second.tokens + seconds * _limit.perSecond >= _limit.burst;
    });
    // Still full of live buckets: the oldest half goes, so the table cannot grow without bound.
    if (_buckets.size() >= _maxKeys) {
      std::vector<std::chrono::steady_clock::time_point> times;
      for (const auto& entry : _buckets) times.push_back(entry.second.updated);
      std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
      const auto median = times[times.size() / 2];
      std::erase_if(_buckets, [&](const auto& entry) { return entry.second.updated <= median; });
    }
  }
  auto [found, added] = _buckets.try_emplace(key, Bucket{_limit.burst, now});
  Bucket& bucket = found->second;
  if (!added && now > bucket.updated) {
    const double seconds = std::chrono::duration<double>(now - bucket.updated).count();
    bucket.tokens = std::min(_limit.burst, bucket.tokens + seconds * _limit.perSecond);
    bucket.updated = now;
  }
  return bucket;
}

int TokenBuckets::SecondsToToken(const Bucket& bucket) const {
  if (_limit.perSecond <= 0) return 3600;
  return std::max(1, static_cast<int>(std::ceil((1.0 - bucket.tokens) / _limit.perSecond)));
}

int TokenBuckets::Take(const std::string& key, std::chrono::steady_clock::time_point now, bool* wasFull) {
  if (wasFull) *wasFull = true;
  if (_limit.burst <= 0) return 0;
  std::lock_guard lock(_mutex);
  Bucket& bucket = Refilled(key, now);
  if (wasFull) *wasFull = bucket.tokens >= _limit.burst;
  if (bucket.tokens < 1.0) return SecondsToToken(bucket);
  bucket.tokens -= 1.0;
  return 0;
}

void TokenBuckets::Refund(const std::string& key) {
  if (_limit.burst <= 0) return;
  std::lock_guard lock(_mutex);
  if (const auto found = _buckets.find(key); found != _buckets.end())
    found->second.tokens = std::min(_limit.burst, found->second.tokens + 1.0);
}

void TokenBuckets::Drain(const std::string& key, std::chrono::steady_clock::time_point now) {
  if (_limit.burst <= 0) return;
  std::lock_guard lock(_mutex);
  Refilled(key, now).tokens = 0;
}

}  // namespace server
