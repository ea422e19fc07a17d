// The backend manager's logins and account operations; the download after a login is
// PlayFabDownload's.
#include "Scripts/Manager/PlayFab/PlayFabSignIn.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Core/Playfab/PlayFabMethodsWrapper.h"
#include "Scripts/Core/Utils/PlayFabUtils.h"
#include "crashreport/CrashReport.h"

namespace game {

namespace {

using playfab::Mirror;
using playfab::Settings;

}  // namespace

PlayFabSignIn::PlayFabSignIn(engine::Component& owner, PlayFabDownload& download)
    : _owner(owner), _download(download) {}

// ---- login ----

// The caller hears that the credentials were accepted; then the download (by e-mail: once this
// device is linked to the account).
template <class Result>
std::function<void(const Result&)> PlayFabSignIn::ThenDownload(Callback onSuccess, ErrorCallback onError,
                                                               bool linkDevice) {
  return [self = Self(), onSuccess, onError, linkDevice](const Result& result) {
    // Runs before the download starts, so it means that the credentials were accepted and not that
    // the player's data is there. It is also outside code that may end the owner, which is why
    // self is tested after it and not before.
    if (onSuccess) onSuccess();
    if (!self) return;
    if (!linkDevice) return self->AfterLoginActions(result.PlayFabId, onError);
    // The download waits for the link. If linking fails, onError runs, no download starts and
    // _isLoggedIn is not set, although onSuccess has already been called; callers must cope with
    // hearing both.
    self->_authenticator.SetDeviceId(
        [self, playerId = result.PlayFabId, onError] {
          // Tested again because the link is answered later and the owner may have gone meanwhile.
          // The player id was copied for the same reason: result is a reference valid during the
          // first callback.
          if (self) self->AfterLoginActions(playerId, onError);
        },
        onError);
  };
}

void PlayFabSignIn::RegisterUser(const std::string& email, const std::string& password, Callback onSuccess,
                                 ErrorCallback onError) {
  // onError is copied into both arguments, for the download's failures and for the registration's
  // own, so it must not be moved here; onSuccess is used once and can be.
  _authenticator.RegisterUser(
      email, password, ThenDownload<backend::RegisterPlayFabUserResult>(std::move(onSuccess), onError, true), onError);
}

void PlayFabSignIn::LoginUser(const std::string& email, const std::string& password, Callback onSuccess,
                              ErrorCallback onError) {
  _authenticator.LoginUserWithEmail(email, password,
                                    ThenDownload<backend::LoginResult>(std::move(onSuccess), onError, true), onError);
}

void PlayFabSignIn::LoginWithDeviceId(Callback onSuccess, ErrorCallback onError) {
  // No link step is asked for, since this login was made with the device id in the first place.
  _authenticator.LoginWithDeviceId(ThenDownload<backend::LoginResult>(std::move(onSuccess), onError, false), onError);
}

void PlayFabSignIn::DebugLogin(Callback onSuccess, ErrorCallback onError, bool developmentEnvironment) {
  _authenticator.DebugLogin(ThenDownload<backend::LoginResult>(std::move(onSuccess), onError, false), onError,
                            developmentEnvironment);
}

void PlayFabSignIn::AfterLoginActions(const std::string& playerId, ErrorCallback onError) {
  engine::Log::Info("[PlayfabManager] Login successful!");
  // A new login starts its download from the first page, whatever an earlier attempt left.
  _download.ClearLoginState();
  // Set before the first data arrives: it tells that the account is known, while the download's
  // all-data event tells that its data is in.
  _isLoggedIn = true;
  if (PersistentData* settings = Settings()) settings->SetPlayFabPlayerId(playerId);
  crashreport::SetTag("PlayFabPlayerId", playerId);
  // Must follow ClearLoginState, which drops the old page tokens and ready flags; called in the
  // other order, it would abandon the download just started.
  _download.GetDataAfterLogin(std::move(onError));
}

// ---- account ----

void PlayFabSignIn::ResetPassword(const std::string& email, Callback onSuccess, MessageCallback onError) {
  backend::SendAccountRecoveryEmailRequest request;
  request.Email = email;
  // The request names the title itself because a password reset is made without a login. It also
  // goes directly to the client, with neither queue nor re-send.
  request.TitleId = BackendConnection::Client().TitleId();
  BackendConnection::Client().SendAccountRecoveryEmail(
      request,
      [onSuccess](const backend::SendAccountRecoveryEmailResult&) {
        if (onSuccess) onSuccess();
      },
      [onError](const backend::BackendError& error) {
        engine::Log::Info("Error -> " + error.ErrorMessage);
        if (onError) onError(error.ErrorMessage);
      });
}

void PlayFabSignIn::UpdateDisplayName(const std::string& newName, Callback onSuccess, MessageCallback onError) {
  PlayFabMethodsWrapper::UpdateUserTitleDisplayName(
      {newName},
      [newName, onSuccess](const backend::UpdateUserTitleDisplayNameResult&) {
        // The local name changes only once the backend has accepted it, so a refused name leaves
        // the old one. The mirror is looked up at the answer, as it may have gone since the call.
        if (ServerData* mirror = Mirror()) mirror->Player.DisplayName = newName;
        if (onSuccess) onSuccess();
      },
      [onError](const backend::BackendError& error) {
        if (onError) onError(error.ErrorMessage);
      });
}

void PlayFabSignIn::UpdateFitnessInfoData(Callback onSuccess, ErrorCallback onError) {
  ServerData* mirror = Mirror();
  // Without a mirror, or with one that holds no fitness info yet, the default value is uploaded,
  // so the key gets a value in either case.
  const PlayerFitnessInfo info =
      mirror && mirror->Player.PlayerFitnessInfo ? *mirror->Player.PlayerFitnessInfo
                                                 : PlayFabUtils::GetDefaultFitnessInfoValue();
  backend::UpdateUserDataRequest request;
  // The request holds this one key; PlayFab leaves user data keys that an update does not name as
  // they are.
  request.Data[PlayerData::PLAYFABKEY_PLAYER_FITNESSINFO] = ToJsonText(info);
  PlayFabMethodsWrapper::UpdatePlayerData(
      request,
      [onSuccess](const backend::UpdateUserDataResult&) {
        if (onSuccess) onSuccess();
      },
      std::move(onError));
}

}  // namespace game
