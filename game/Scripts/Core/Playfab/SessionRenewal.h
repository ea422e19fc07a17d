#pragma once
// A session the backend no longer knows (it restarted with another key, or the ticket ran out) is
// renewed by the game itself: the first call refused for it logs in again with the device's stored
// ID, and every call refused meanwhile is sent again once the new session is there. A call is sent
// again once at most; without a stored device ID, or when the new login fails, the calls fail with
// the error they were refused with.
#include <functional>

#include "backend/BackendError.h"

namespace game {

class SessionRenewal {
 public:
  SessionRenewal() = delete;

  // The backend refused the call for its session: not valid, or ended.
  static bool IsExpiredSession(const backend::BackendError& error);
  // resend sends the call again, in the new session; giveUp ends it with its own error.
  static void Renew(std::function<void()> resend, std::function<void()> giveUp);
};

}  // namespace game
