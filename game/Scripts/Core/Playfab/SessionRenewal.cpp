#include "Scripts/Core/Playfab/SessionRenewal.h"

#include <utility>
#include <vector>

#include "Scripts/Core/Playfab/PlayfabAuthenticator.h"
#include "engine/Log.h"
#include "engine/RunState.h"

namespace game {

namespace {

struct Waiting {
  std::function<void()> resend;
  std::function<void()> giveUp;
};

struct Renewal {
  bool underway = false;
  std::vector<Waiting> calls;  // refused while the new login is under way, in order
};

Renewal& State() { return engine::RunState<Renewal>(); }

void Settle(bool renewed) {
  auto calls = std::exchange(State().calls, {});
  State().underway = false;
  for (auto& call : calls) {
    if (renewed && call.resend) call.resend();
    if (!renewed && call.giveUp) call.giveUp();
  }
}

}  // namespace

bool SessionRenewal::IsExpiredSession(const backend::BackendError& error) {
  return error.Error == backend::ErrorCodes::NotAuthenticated;
}

void SessionRenewal::Renew(std::function<void()> resend, std::function<void()> giveUp) {
  State().calls.push_back({std::move(resend), std::move(giveUp)});
  if (State().underway) return;
  State().underway = true;
  engine::Log::Info("[Session] The backend ended the session: logging in again");
  PlayfabAuthenticator().LoginWithDeviceId(
      [](const backend::LoginResult&) {
        engine::Log::Info("[Session] Logged in again; sending the refused calls once more");
        Settle(true);
      },
      [](const backend::BackendError& error) {
        engine::Log::Warning("[Session] Could not log in again: " + error.ErrorMessage);
        Settle(false);
      });
}

}  // namespace game
