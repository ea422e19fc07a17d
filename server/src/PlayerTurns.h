#pragma once
// One player's calls run one at a time (the client's queue overlaps them, and the HTTP server runs
// calls on many threads), without a thread waiting for its turn: a call that finds its player busy
// leaves what starts it, and the call before it starts it when it ends. Only players with a call
// in progress are kept.
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace server {

class PlayerTurns {
 public:
  // True: the turn is the caller's now. False: `resume` is called once it is, from the thread that
  // ends the call before (so it should only hand its work on).
  bool Take(std::int64_t account, std::function<void()> resume) {
    const std::lock_guard lock(_mutex);
    const auto [found, free] = _waiting.try_emplace(account);
    if (!free) found->second.push_back(std::move(resume));
    return free;
  }

  // The account's call in progress is done: the next one waiting starts.
  void End(std::int64_t account) {
    std::function<void()> next;
    {
      const std::lock_guard lock(_mutex);
      const auto found = _waiting.find(account);
      if (found == _waiting.end()) return;
      if (found->second.empty()) {
        _waiting.erase(found);
        return;
      }
      next = std::move(found->second.front());
      found->second.pop_front();
    }
    next();
  }

 private:
  std::mutex _mutex;
  // A player with a call in progress, and the calls waiting behind it.
  std::unordered_map<std::int64_t, std::deque<std::function<void()>>> _waiting;
};

}  // namespace server
