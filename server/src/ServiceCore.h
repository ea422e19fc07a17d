#pragma once
// What every operation of the service reaches: its options, store, clocks and registry.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Accounts.h"
#include "PlayerTurns.h"
#include "RateLimits.h"
#include "Secrets.h"
#include "SessionTickets.h"
#include "server/ApiError.h"
#include "server/CloudFunctions.h"
#include "server/Database.h"
#include "server/PushBus.h"
#include "server/SaveClock.h"
#include "server/TitleStore.h"
#include "server/Service.h"

namespace server {

struct Title {
  std::string id;
  bool development = false;
  std::shared_ptr<const TitleContent> content;  // from the seed, once it is loaded
};

struct Service::Core {
  explicit Core(ServiceOptions serviceOptions);

  void Report(std::string_view text) const;
  const Title* FindTitle(std::string_view id) const;
  // Inside a transaction: issues the next save time and keeps it as the store's latest.
  UtcTime NextSaveTime();
  // Inside a transaction: keeps a save time issued before (by saveClock) as the store's latest,
  // unless a later one is kept already.
  void KeepSaveTime(UtcTime issued);
  // The session's account on this title, or ApiError (not authenticated).
  std::int64_t Authenticate(const Title& title, std::string_view ticket, UtcTime now);
  // A new session ticket of the account on this title.
  std::string NewSession(const AccountRow& account, UtcTime now) const;

  ServiceOptions options;
  std::shared_ptr<Clock> clock;
  Database db;
  PasswordHasher passwords;
  SessionTickets tickets{options.sessionKey};
  Revocations revocations;
  SessionAccounts sessionAccounts;  // Forget an account once its deletion is durable
  ServiceLimits limits{options.rateLimits};
  SaveClock saveClock;
  CloudFunctionRegistry functions;
  PushBus push{*clock};
  PlayerTurns turns;
  std::vector<Title> titles;

 private:
  void LoadSeed();
  void ProvisionDeveloper();
};

// One call as an operation sees it.
struct Call {
  Service::Core& core;
  const Title& title;
  std::string_view ticket;
  UtcTime now;
  std::int64_t account = 0;  // the session's, for operations that need one
  std::string_view clientAddress;  // empty in-process
  PostWork post;  // where the call's later work runs (an answer that waited for its writes)

  // A request's "TitleId", when sent (not empty), must be the title of the address.
  void CheckTitleMember(const std::string& sent) const;
  // Inside a transaction: the session's account.
  AccountRow SessionAccount();
  // A "PlayFabId" sent by the client (not empty) may only name the session's own player.
  static void CheckOwnPlayer(const AccountRow& account, const std::string& sent);
  // Over HTTP, a client address, and all of them together, create a bounded number of accounts;
  // throws RateLimited.
  void TakeAccountCreation();
};

}  // namespace server
