// Accounts: registration, the five logins, linking device IDs, the account's own records.
#include <algorithm>
#include <optional>
#include <string>

#include "Accounts.h"
#include "GamesAuthCodes.h"
#include "Operations.h"
#include "PasswordAttempt.h"
#include "Validation.h"

namespace server::ops {

using namespace protocol;

namespace {

ApiError WrongCredentials() {
  // One message for an unknown e-mail and a wrong password: the answer must not tell which.
  return ApiError(401, ErrorCode::InvalidCredentials, "invalid e-mail or password");
}

// The account linked to that value, made (and linked) when there is none and the call asks for it.
LoginResult LoginLinked(Call& call, LinkedIdKind kind, const std::string& value, bool createAccount,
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
  return {account->playerId, created, call.core.NewSession(*account, call.now)};
}

LoginResult LoginWithLinkedId(Call& call, LinkedIdKind kind, const std::string& value, const std::string& titleId,
                              bool createAccount) {
  call.CheckTitleMember(titleId);
  return LoginLinked(call, kind, value, createAccount, "no account is linked to this device ID");
}

void LinkId(Call& call, LinkedIdKind kind, const std::string& value, bool force) {
  auto tx = call.core.db.Begin();
  accounts::Link(call.core.db, call.SessionAccount(), kind, value, force);
  tx.Commit();
}

}  // namespace

RegisterPlayFabUserResult RegisterPlayFabUser(Call& call, const RegisterPlayFabUserRequest& request) {
  const std::string email = CheckedEmail(request.Email);
  if (request.RequireBothUsernameAndEmail)
    throw ApiError(400, ErrorCode::NotSupported, "accounts have no user name here; register with the e-mail alone");
  call.CheckTitleMember(request.TitleId);
  CheckPasswordPolicy(request.Password);
  call.TakeAccountCreation();
  // The slow hash runs before the store is taken, so other calls need not wait for it.
  const std::string hash = call.core.passwords.Hash(request.Password);
  auto& db = call.core.db;
  auto tx = db.Begin();
  if (accounts::ByEmail(db, call.title.id, email))
    throw ApiError(409, ErrorCode::EmailTaken, "an account with this e-mail address exists already");
  const AccountRow account = accounts::Create(db, call.title.id, email, hash, call.now);
  tx.Commit();
  return {account.playerId, call.core.NewSession(account, call.now)};
}

LoginResult LoginWithEmailAddress(Call& call, const LoginWithEmailAddressRequest& request) {
  call.CheckTitleMember(request.TitleId);
  auto& db = call.core.db;
  const std::string checkedEmail = CheckedEmail(request.Email);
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
    call.core.passwords.VerifyNothing(request.Password);
    attempt.Failed();
    throw WrongCredentials();
  }
  if (!call.core.passwords.Verify(*account->passwordHash, request.Password)) {
    attempt.Failed();
    throw WrongCredentials();
  }
  attempt.Succeeded();
  return {account->playerId, false, call.core.NewSession(*account, call.now)};
}

LoginResult LoginWithAndroidDeviceID(Call& call, const LoginWithAndroidDeviceIDRequest& request) {
  return LoginWithLinkedId(call, LinkedIdKind::Android, request.AndroidDeviceId, request.TitleId, request.CreateAccount);
}
LoginResult LoginWithIOSDeviceID(Call& call, const LoginWithIOSDeviceIDRequest& request) {
  return LoginWithLinkedId(call, LinkedIdKind::IOS, request.DeviceId, request.TitleId, request.CreateAccount);
}
LoginResult LoginWithCustomID(Call& call, const LoginWithCustomIDRequest& request) {
  return LoginWithLinkedId(call, LinkedIdKind::Custom, request.CustomId, request.TitleId, request.CreateAccount);
}

LoginResult LoginWithGoogleAccount(Call& call, const LoginWithGoogleAccountRequest& request) {
  call.CheckTitleMember(request.TitleId);
  const std::string& code = request.ServerAuthCode;
  const auto account = ReadGamesAuthCode(call.core.options.gamesServiceKey, code, call.now);
  if (!account) throw ApiError(401, ErrorCode::InvalidCredentials, "the server authentication code is not valid");
  {
    auto tx = call.core.db.Begin();
    if (!MarkGamesAuthCodeUsed(call.core.db, code, account->expires, call.now))
      throw ApiError(401, ErrorCode::InvalidCredentials, "the server authentication code is not valid");
    tx.Commit();
  }
  return LoginLinked(call, LinkedIdKind::Games, account->accountId, request.CreateAccount,
                     "no account is linked to this games account");
}

LinkAndroidDeviceIDResult LinkAndroidDeviceID(Call& call, const LinkAndroidDeviceIDRequest& request) {
  LinkId(call, LinkedIdKind::Android, request.AndroidDeviceId, request.ForceLink);
  return {};
}
LinkIOSDeviceIDResult LinkIOSDeviceID(Call& call, const LinkIOSDeviceIDRequest& request) {
  LinkId(call, LinkedIdKind::IOS, request.DeviceId, request.ForceLink);
  return {};
}
LinkCustomIDResult LinkCustomID(Call& call, const LinkCustomIDRequest& request) {
  LinkId(call, LinkedIdKind::Custom, request.CustomId, request.ForceLink);
  return {};
}

GetAccountInfoResult GetAccountInfo(Call& call, const GetAccountInfoRequest&) {
  const auto read = call.core.db.Read();
  const AccountRow account = call.SessionAccount();
  GetAccountInfoResult result;
  UserAccountInfo& info = result.AccountInfo;
  info.PlayFabId = account.playerId;
  for (const auto& [kind, value] : accounts::LinkedIds(call.core.db, account.id)) {
    switch (kind) {
      case LinkedIdKind::Android: info.AndroidDeviceInfo = UserAndroidDeviceInfo{value}; break;
      case LinkedIdKind::IOS: info.IosDeviceInfo = UserIosDeviceInfo{value}; break;
      case LinkedIdKind::Custom: info.CustomIdInfo = UserCustomIdInfo{value}; break;
      case LinkedIdKind::Games: info.GoogleInfo = UserGoogleInfo{value}; break;
    }
  }
  return result;
}

GetPlayerProfileResult GetPlayerProfile(Call& call, const GetPlayerProfileRequest& request) {
  const auto read = call.core.db.Read();
  const AccountRow account = call.SessionAccount();
  Call::CheckOwnPlayer(account, request.PlayFabId);
  return {PlayerProfileModel{account.playerId, account.displayName}};
}

UpdateUserTitleDisplayNameResult UpdateUserTitleDisplayName(Call& call, const UpdateUserTitleDisplayNameRequest& request) {
  const std::string name = CheckedDisplayName(request.DisplayName);
  auto tx = call.core.db.Begin();
  accounts::SetDisplayName(call.core.db, call.account, name);
  tx.Commit();
  return {name};
}

SendAccountRecoveryEmailResult SendAccountRecoveryEmail(Call& call, const SendAccountRecoveryEmailRequest& request) {
  call.CheckTitleMember(request.TitleId);
  // There is no mail here. The answer is success whether or not the account exists, so that it
  // tells nobody which e-mail addresses have accounts.
  return {};
}

LogoutResult Logout(Call& call, const LogoutRequest&) {
  // The ticket was checked before the call ran; it is kept as ended until its own end.
  const auto claims = call.core.tickets.Check(call.ticket, call.title.id);
  auto tx = call.core.db.Begin();
  if (claims) call.core.revocations.Revoke(call.core.db, call.ticket, claims->expires, call.now);
  tx.Commit();
  return {};
}

}  // namespace server::ops
