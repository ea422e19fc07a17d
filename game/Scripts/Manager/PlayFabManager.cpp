// The backend manager's start-up, logins, account operations and session end; the download after a
// login is in PlayFabManagerDownload.cpp, the cloud functions in PlayFabManagerFunctions.cpp.
#include "Scripts/Manager/PlayFabManager.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Core/Playfab/PlayFabMethodsWrapper.h"
#include "Scripts/Core/Utils/PlayFabUtils.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scriptables/DesignerAsset.h"
#include "crashreport/CrashReport.h"

namespace game {

namespace {

PersistentData* Settings() {
  LocalDataStorage* storage = LocalDataStorage::Instance();
  return storage ? &storage->PersistentData : nullptr;
}

}  // namespace

// ---- start-up ----

void PlayFabManager::Init() {
  // A manager made on first use, outside any scene, has no designer to set its settings.
  if (_gameSettings.DevelopmentID.empty() && _gameSettings.ProductionID.empty())
    _gameSettings = LoadDesignerAsset<OrbitsnareSettings>(SETTINGS_ASSET);
  const bool production = _gameSettings.CurrentEnvironment == OrbitsnareSettings::Environment::Production;
  const std::string& titleId = production ? _gameSettings.ProductionID : _gameSettings.DevelopmentID;
  // Settings without a title would address every call to no title at all.
  if (titleId.empty())
    engine::Log::Error("[PlayfabManager] The game settings name no backend title; keeping \"" +
                       BackendConnection::Client().TitleId() + "\"");
  else
    BackendConnection::Client().SetTitleId(titleId);
  _queueResolver = std::make_unique<QueueActionsResolver>(*this);
}

void PlayFabManager::OnApplicationQuit() {
  MonoSingleton<PlayFabManager>::OnApplicationQuit();
  if (_queueResolver) _queueResolver->RunPendingNow();
}

// ---- login ----

// The caller hears that the credentials were accepted; then the download (by e-mail: once this
// device is linked to the account).
template <class Result>
std::function<void(const Result&)> PlayFabManager::ThenDownload(Callback onSuccess, ErrorCallback onError,
                                                                bool linkDevice) {
  return [self = Self<PlayFabManager>(), onSuccess, onError, linkDevice](const Result& result) {
    if (onSuccess) onSuccess();
    if (!self) return;
    if (!linkDevice) return self->AfterLoginActions(result.PlayFabId, onError);
    self->_authenticator.SetDeviceId(
        [self, playerId = result.PlayFabId, onError] {
          if (self) self->AfterLoginActions(playerId, onError);
        },
        onError);
  };
}

void PlayFabManager::RegisterUser(const std::string& email, const std::string& password, Callback onSuccess,
                                  ErrorCallback onError) {
  _authenticator.RegisterUser(
      email, password, ThenDownload<backend::RegisterPlayFabUserResult>(std::move(onSuccess), onError, true), onError);
}

void PlayFabManager::LoginUser(const std::string& email, const std::string& password, Callback onSuccess,
                               ErrorCallback onError) {
  _authenticator.LoginUserWithEmail(email, password,
                                    ThenDownload<backend::LoginResult>(std::move(onSuccess), onError, true), onError);
}

void PlayFabManager::LoginWithDeviceId(Callback onSuccess, ErrorCallback onError) {
  _authenticator.LoginWithDeviceId(ThenDownload<backend::LoginResult>(std::move(onSuccess), onError, false), onError);
}

void PlayFabManager::DebugLogin(Callback onSuccess, ErrorCallback onError) {
  const bool development = _gameSettings.CurrentEnvironment == OrbitsnareSettings::Environment::Development;
  _authenticator.DebugLogin(ThenDownload<backend::LoginResult>(std::move(onSuccess), onError, false), onError,
                            development);
}

void PlayFabManager::AfterLoginActions(const std::string& playerId, ErrorCallback onError) {
  engine::Log::Info("[PlayfabManager] Login successful!");
  // A new login starts its download from the first page, whatever an earlier attempt left.
  ClearLoginState();
  _isLoggedIn = true;
  if (PersistentData* settings = Settings()) settings->SetPlayFabPlayerId(playerId);
  crashreport::SetTag("PlayFabPlayerId", playerId);
  GetDataAfterLogin(std::move(onError));
}

// ---- account ----

void PlayFabManager::ResetPassword(const std::string& email, Callback onSuccess, MessageCallback onError) {
  backend::SendAccountRecoveryEmailRequest request;
  request.Email = email;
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

void PlayFabManager::UpdateDisplayName(const std::string& newName, Callback onSuccess, MessageCallback onError) {
  PlayFabMethodsWrapper::UpdateUserTitleDisplayName(
      {newName},
      [newName, onSuccess](const backend::UpdateUserTitleDisplayNameResult&) {
        if (ServerData* mirror = Mirror()) mirror->Player.DisplayName = newName;
        if (onSuccess) onSuccess();
      },
      [onError](const backend::BackendError& error) {
        if (onError) onError(error.ErrorMessage);
      });
}

void PlayFabManager::UpdateFitnessInfoData(Callback onSuccess, ErrorCallback onError) {
  ServerData* mirror = Mirror();
  const PlayerFitnessInfo info =
      mirror && mirror->Player.PlayerFitnessInfo ? *mirror->Player.PlayerFitnessInfo
                                                 : PlayFabUtils::GetDefaultFitnessInfoValue();
  backend::UpdateUserDataRequest request;
  request.Data[PlayerData::PLAYFABKEY_PLAYER_FITNESSINFO] = ToJsonText(info);
  PlayFabMethodsWrapper::UpdatePlayerData(
      request,
      [onSuccess](const backend::UpdateUserDataResult&) {
        if (onSuccess) onSuccess();
      },
      std::move(onError));
}

void PlayFabManager::LogOut() {
  EndSession();
  if (PersistentData* settings = Settings()) settings->DeleteDataOnLogOut();
  if (ServerData* mirror = Mirror()) mirror->DeleteDataOnLogout();
}

void PlayFabManager::ResetPlayfabManagerProperties() { EndSession(); }

void PlayFabManager::EndSession() {
  _isLoggedIn = false;
  ++_session;
  ClearLoginState();
  _serverResultParser.ResetSaveTimes();
  if (ScreenManager::Exist()) ScreenManager::Instance()->ClearPendingScreens();
  BackendConnection::Client().ForgetAllCredentials();
}

void PlayFabManager::ClearLoginState() {
  _titleDataReady = false;
  _playerDataReady = false;
  _playerProfileInfoReady = false;
  _catalogInventoryAfterLoginDataReady = false;
  _catalog.Clear();
  _inventory.Clear();
  ++_downloadGeneration;
}

// ---- shared steps ----

std::string PlayFabManager::StoredPlayerId() {
  PersistentData* settings = Settings();
  return settings ? settings->PlayFabPlayerId().value_or("") : std::string{};
}

ServerData* PlayFabManager::Mirror() {
  LocalDataStorage* storage = LocalDataStorage::Instance();
  ServerData* mirror = storage ? storage->ServerData.Get() : nullptr;
  if (!mirror) engine::Log::Error("[PlayfabManager] There is no server data to apply the backend's answers to");
  return mirror;
}

backend::BackendError PlayFabManager::ClientError(const std::string& message) {
  backend::BackendError error;
  error.ErrorMessage = message;
  return error;
}

}  // namespace game
