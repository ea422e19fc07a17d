// Accounts: registration, the five logins, linking device IDs, the account's own records.
#include <algorithm>

#include "Accounts.h"
#include "GamesAuthCodes.h"
#include "Operations.h"
#include "PasswordAttempt.h"
#include "Validation.h"

namespace server::ops {

namespace {

constexpr std::size_t kMaxLinkedId = 128;
constexpr std::size_t kMaxPassword = 256;

ApiError WrongCredentials() {
  // One message for an unknown e-mail and a wrong password: the answer must not tell which.
  return ApiError(401, ErrorCode::InvalidCredentials, "invalid e-mail or password");
}

// The account linked to that value, made (and linked) when there is none and the call asks for it.
nlohmann::json LoginLinked(Call& call, LinkedIdKind kind, const std::string& value, bool createAccount,
                           const char* notFound) {
  auto& db = call.core.db;
  // A known device only reads (the ticket is signed, not stored); only a new account is written.
  std::optional<AccountRow> account;
  {
    const auto read = db.Read();
    account = accounts::ByLinkedId(db, call.title.id, kind, value);
  }
  bool created = false;
  if (!account) {
    if (!createAccount) throw ApiError(404, ErrorCode::NotFound, notFound);
    auto tx = db.Begin();
    account = accounts::ByLinkedId(db, call.title.id, kind, value);  // another call may have made it meanwhile
    if (!account) {
      call.TakeAccountCreation();
      account = accounts::Create(db, call.title.id, std::nullopt, std::nullopt, call.now);
      accounts::Link(db, *account, kind, value, false);
      created = true;
    }
    tx.Commit();
  }
  return {{"PlayFabId", account->playerId}, {"SessionTicket", call.core.NewSession(*account, call.now)},
          {"NewlyCreated", created}};
}

nlohmann::json LoginWithLinkedId(Call& call, LinkedIdKind kind, const char* member) {
  const std::string value = call.request.String(member, kMaxLinkedId);
  const bool createAccount = call.request.Bool("CreateAccount", false);
  call.CheckTitleMember();
  call.request.Finish();
  return LoginLinked(call, kind, value, createAccount, "no account is linked to this device ID");
}

nlohmann::json LinkId(Call& call, LinkedIdKind kind, const char* member) {
  const std::string value = call.request.String(member, kMaxLinkedId);
  const bool force = call.request.Bool("ForceLink", false);
  call.request.Finish();
  auto tx = call.core.db.Begin();
  accounts::Link(call.core.db, call.SessionAccount(), kind, value, force);
  tx.Commit();
  return nlohmann::json::object();
}

}  // namespace

nlohmann::json RegisterPlayFabUser(Call& call) {
  const std::string email = CheckedEmail(call.request.String("Email"));
  const std::string password = call.request.String("Password", kMaxPassword);
  if (call.request.Bool("RequireBothUsernameAndEmail", false))
    throw ApiError(400, ErrorCode::NotSupported, "accounts have no user name here; register with the e-mail alone");
  call.CheckTitleMember();
  call.request.Finish();
  CheckPasswordPolicy(password);
  call.TakeAccountCreation();
  // The slow hash runs before the store is taken, so other calls need not wait for it.
  const std::string hash = call.core.passwords.Hash(password);
  auto& db = call.core.db;
  auto tx = db.Begin();
  if (accounts::ByEmail(db, call.title.id, email))
    throw ApiError(409, ErrorCode::EmailTaken, "an account with this e-mail address exists already");
  const AccountRow account = accounts::Create(db, call.title.id, email, hash, call.now);
  tx.Commit();
  return {{"PlayFabId", account.playerId}, {"SessionTicket", call.core.NewSession(account, call.now)}};
}

nlohmann::json LoginWithEmailAddress(Call& call) {
  const std::string email = call.request.String("Email");
  const std::string password = call.request.String("Password", kMaxPassword);
  call.CheckTitleMember();
  call.request.Finish();
  auto& db = call.core.db;
  const std::string checkedEmail = CheckedEmail(email);
  // Failures are counted per e-mail, whether or not it has an account, so that the answers to
  // both stay the same.
  PasswordAttempt attempt(call, checkedEmail);
  std::optional<AccountRow> account;
  {
    const auto read = db.Read();
    account = accounts::ByEmail(db, call.title.id, checkedEmail);
  }
  // The verification runs outside the store, like the hash at registration.
  if (!account || !account->passwordHash) {
    call.core.passwords.VerifyNothing(password);
    attempt.Failed();
    throw WrongCredentials();
  }
  if (!call.core.passwords.Verify(*account->passwordHash, password)) {
    attempt.Failed();
    throw WrongCredentials();
  }
  attempt.Succeeded();
  return {{"PlayFabId", account->playerId}, {"SessionTicket", call.core.NewSession(*account, call.now)},
          {"NewlyCreated", false}};
}

nlohmann::json LoginWithAndroidDeviceID(Call& call) {
  return LoginWithLinkedId(call, LinkedIdKind::Android, "AndroidDeviceId");
}
nlohmann::json LoginWithIOSDeviceID(Call& call) { return LoginWithLinkedId(call, LinkedIdKind::IOS, "DeviceId"); }
nlohmann::json LoginWithCustomID(Call& call) { return LoginWithLinkedId(call, LinkedIdKind::Custom, "CustomId"); }

nlohmann::json LoginWithGoogleAccount(Call& call) {
  const std::string code = call.request.String("ServerAuthCode", kMaxGamesAuthCode);
  const bool createAccount = call.request.Bool("CreateAccount", false);
  call.CheckTitleMember();
  call.request.Finish();
  const auto account = ReadGamesAuthCode(call.core.options.gamesServiceKey, code, call.now);
  if (!account) throw ApiError(401, ErrorCode::InvalidCredentials, "the server authentication code is not valid");
  {
    auto tx = call.core.db.Begin();
    if (!MarkGamesAuthCodeUsed(call.core.db, code, account->expires, call.now))
      throw ApiError(401, ErrorCode::InvalidCredentials, "the server authentication code is not valid");
    tx.Commit();
  }
  return LoginLinked(call, LinkedIdKind::Games, account->accountId, createAccount,
                     "no account is linked to this games account");
}

nlohmann::json LinkAndroidDeviceID(Call& call) { return LinkId(call, LinkedIdKind::Android, "AndroidDeviceId"); }
nlohmann::json LinkIOSDeviceID(Call& call) { return LinkId(call, LinkedIdKind::IOS, "DeviceId"); }
nlohmann::json LinkCustomID(Call& call) { return LinkId(call, LinkedIdKind::Custom, "CustomId"); }

nlohmann::json GetAccountInfo(Call& call) {
  call.request.Finish();
  const auto read = call.core.db.Read();
  const AccountRow account = call.SessionAccount();
  nlohmann::json info = {{"PlayFabId", account.playerId}};
  for (const auto& [kind, value] : accounts::LinkedIds(call.core.db, account.id)) {
    switch (kind) {
      case LinkedIdKind::Android: info["AndroidDeviceInfo"] = {{"AndroidDeviceId", value}}; break;
      case LinkedIdKind::IOS: info["IosDeviceInfo"] = {{"IosDeviceId", value}}; break;
      case LinkedIdKind::Custom: info["CustomIdInfo"] = {{"CustomId", value}}; break;
      case LinkedIdKind::Games: info["GoogleInfo"] = {{"GoogleId", value}}; break;
    }
  }
  return {{"AccountInfo", info}};
}

nlohmann::json GetPlayerProfile(Call& call) {
  const auto read = call.core.db.Read();
  const AccountRow account = call.SessionAccount();
  call.CheckOwnPlayer(account);
  call.request.Finish();
  nlohmann::json profile = {{"PlayerId", account.playerId}};
  if (account.displayName) profile["DisplayName"] = *account.displayName;
  return {{"PlayerProfile", profile}};
}

nlohmann::json UpdateUserTitleDisplayName(Call& call) {
  const std::string name = CheckedDisplayName(call.request.String("DisplayName"));
  call.request.Finish();
  auto tx = call.core.db.Begin();
  accounts::SetDisplayName(call.core.db, call.account, name);
  tx.Commit();
  return {{"DisplayName", name}};
}

nlohmann::json SendAccountRecoveryEmail(Call& call) {
  call.request.String("Email");
  call.CheckTitleMember();
  call.request.Finish();
  // There is no mail here. The answer is success whether or not the account exists, so that it
  // tells nobody which e-mail addresses have accounts.
  return nlohmann::json::object();
}

nlohmann::json Logout(Call& call) {
  call.request.Finish();
  // The ticket was checked before the call ran; it is kept as ended until its own end.
  const auto claims = call.core.tickets.Check(call.ticket, call.title.id);
  auto tx = call.core.db.Begin();
  if (claims) call.core.revocations.Revoke(call.core.db, call.ticket, claims->expires, call.now);
  tx.Commit();
  return nlohmann::json::object();
}

}  // namespace server::ops

