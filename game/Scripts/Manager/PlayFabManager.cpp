#include "Scripts/Manager/PlayFabManager.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Core/Playfab/BackendItemConversion.h"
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

std::string StoredPlayerId() {
  PersistentData* settings = Settings();
  return settings ? settings->PlayFabPlayerId().value_or("") : std::string{};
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

// ---- the download after login ----

void PlayFabManager::GetDataAfterLogin(ErrorCallback onError) {
  engine::Log::Info("[PlayfabManager] Getting data after login!");
  GetTitleData(
      std::nullopt,
      [this] {
        _titleDataReady = true;
        TryStartGame();
      },
      onError);
  GetPlayerData(
      [this] {
        _playerDataReady = true;
        TryStartGame();
      },
      onError);
  GetPlayerProfileInfo(
      [this](const backend::PlayerProfileModel& profile) {
        if (ServerData* mirror = Mirror()) mirror->Player.DisplayName = profile.DisplayName.value_or("");
        _playerProfileInfoReady = true;
        TryStartGame();
      },
      onError);
  GetGameCatalog(
      [this, onError] {
        engine::Log::Info("[PlayfabManager] All catalog items downloaded!");
        CallOnAfterLogin(1, onError);
      },
      onError);
}

// Every download step below drops the answers of a download that was abandoned (log-out, reset or
// a newer login) before it changes anything, so nothing of one account reaches the next.
bool PlayFabManager::IsCurrentDownload(int generation, const char* step) const {
  if (generation == _downloadGeneration) return true;
  engine::Log::Info(std::string("[PlayfabManager] Ignoring the answer of ") + step + ": its download was abandoned");
  return false;
}

void PlayFabManager::GetTitleData(const std::optional<std::vector<std::string>>& keys, Callback onSuccess,
                                  ErrorCallback onError) {
  backend::GetTitleDataRequest request;
  if (keys) request.Keys = *keys;
  auto self = Self<PlayFabManager>();
  const int generation = _downloadGeneration;
  PlayFabMethodsWrapper::GetTitleData(
      request,
      [self, generation, onSuccess](const backend::GetTitleDataResult& result) {
        if (!self || !self->IsCurrentDownload(generation, "GetTitleData")) return;
        if (ServerData* mirror = Mirror()) mirror->Title.ApplyDownloadedTitleData(result.Data);
        if (onSuccess) onSuccess();
      },
      DownloadFailure("GetTitleData", onError));
}

void PlayFabManager::GetPlayerData(Callback onSuccess, ErrorCallback onError) {
  backend::GetUserDataRequest request;
  request.PlayFabId = StoredPlayerId();
  auto self = Self<PlayFabManager>();
  const int generation = _downloadGeneration;
  PlayFabMethodsWrapper::GetPlayerData(
      request,
      [self, generation, onSuccess](const backend::GetUserDataResult& result) {
        if (!self || !self->IsCurrentDownload(generation, "GetPlayerData")) return;
        if (ServerData* mirror = Mirror())
          mirror->Player.PlayerFitnessInfo =
              PlayFabUtils::GetUserDataFitnessDataValue(result.Data, PlayerData::PLAYFABKEY_PLAYER_FITNESSINFO);
        if (onSuccess) onSuccess();
      },
      DownloadFailure("GetPlayerData", onError));
}

void PlayFabManager::GetPlayerProfileInfo(ProfileCallback onSuccess, ErrorCallback onError) {
  backend::GetPlayerProfileRequest request;
  request.PlayFabId = StoredPlayerId();
  auto self = Self<PlayFabManager>();
  const int generation = _downloadGeneration;
  PlayFabMethodsWrapper::GetPlayerProfile(
      request,
      [self, generation, onSuccess](const backend::GetPlayerProfileResult& result) {
        if (!self || !self->IsCurrentDownload(generation, "GetPlayerProfile")) return;
        if (onSuccess) onSuccess(result.PlayerProfile);
      },
      DownloadFailure("GetPlayerProfile", onError));
}

// An error of a download step reaches the caller only while that download is the current one.
PlayFabManager::ErrorCallback PlayFabManager::DownloadFailure(const char* step, ErrorCallback onError) {
  return [self = Self<PlayFabManager>(), generation = _downloadGeneration, step, onError](
             const backend::BackendError& error) {
    if (self && self->IsCurrentDownload(generation, step) && onError) onError(error);
  };
}

template <class Operation, class Item>
void PlayFabManager::DownloadPages(PagedList<Item> PlayFabManager::*list,
                                   std::type_identity_t<std::function<void(const std::vector<Item>&)>> complete,
                                   Callback onSuccess, ErrorCallback onError) {
  const char* step = Operation::kName.data();
  typename Operation::Request request;
  request.Count = SEARCH_MAX_COUNT;
  request.ContinuationToken = (this->*list).token.value_or("");
  auto self = Self<PlayFabManager>();
  const int generation = _downloadGeneration;
  PlayFabMethodsWrapper::Call<Operation>(
      step, request,
      [self, generation, step, list, complete, onSuccess, onError](const typename Operation::Result& page) {
        if (!self || !self->IsCurrentDownload(generation, step)) return;
        PagedList<Item>& paged = (*self).*list;
        paged.token = page.ContinuationToken.empty() ? std::nullopt : std::optional(page.ContinuationToken);
        paged.items.insert(paged.items.end(), page.Items.begin(), page.Items.end());
        if (paged.token) {
          self->DownloadPages<Operation>(list, complete, onSuccess, onError);
          return;
        }
        complete(paged.items);
        paged.Clear();
        if (onSuccess) onSuccess();
      },
      DownloadFailure(step, onError));
}

void PlayFabManager::GetGameCatalog(Callback onSuccess, ErrorCallback onError) {
  DownloadPages<protocol::op::SearchItems>(
      &PlayFabManager::_catalog,
      [](const std::vector<backend::CatalogItem>& items) {
        if (ServerData* mirror = Mirror()) mirror->InitializeCatalog(ToGameCatalogItems(items));
      },
      std::move(onSuccess), std::move(onError));
}

void PlayFabManager::CallOnAfterLogin(int attempt, ErrorCallback onError) {
  engine::Log::Info("[PlayfabManager] Running login method, attempt " + std::to_string(attempt));
  auto self = Self<PlayFabManager>();
  const int generation = _downloadGeneration;
  const char* name = protocol::fn::OnAfterLogin.name;
  auto resend = ResendOnTimeOut(protocol::fn::OnAfterLogin, attempt, onError, [self, onError](int next) {
    if (self) self->CallOnAfterLogin(next, onError);
  });
  PlayFabMethodsWrapper::ExecuteAzureFunction(
      name, engine::Application::version(),
      [self, generation, name, onError](const backend::ExecuteFunctionResult& answer) {
        if (self && self->IsCurrentDownload(generation, name)) self->AfterLoginActions(answer, onError);
      },
      [self, generation, name, resend](const backend::BackendError& error) {
        if (self && self->IsCurrentDownload(generation, name) && resend) resend(error);
      });
}

void PlayFabManager::AfterLoginActions(const backend::ExecuteFunctionResult& answer, ErrorCallback onError) {
  engine::Log::Info("[PlayfabManager] Logging method executed!");
  const auto response = DecodeAnswer<OnAfterLoginResponse>(answer, FUNC_ONAFTERLOGIN_NAME, onError);
  if (!response) return;
  if (!_serverResultParser.ParseAllAfterLoginResult(*response)) return;
  GetInventory(
      [this] {
        engine::Log::Info("[PlayfabManager] All inventory items downloaded!");
        _serverTimerParser.Init();
        _catalogInventoryAfterLoginDataReady = true;
        TryStartGame();
      },
      std::move(onError));
}

void PlayFabManager::GetInventory(Callback onSuccess, ErrorCallback onError) {
  DownloadPages<protocol::op::GetInventoryItems>(
      &PlayFabManager::_inventory,
      [](const std::vector<backend::InventoryItem>& items) {
        ServerData* mirror = Mirror();
        if (mirror && mirror->Inventory)
          mirror->Inventory->InitializeInventory(ToGameInventoryItems(items));
        else
          engine::Log::Error("[PlayfabManager] No inventory to build; the downloaded items are dropped");
      },
      std::move(onSuccess), std::move(onError));
}

void PlayFabManager::TryStartGame() {
  if (_titleDataReady && _playerDataReady && _playerProfileInfoReady && _catalogInventoryAfterLoginDataReady)
    OnAllDataInitialized.Invoke();
}

void PlayFabManager::GetReadOnlyData(const std::vector<std::string>& keys, Callback onSuccess, ErrorCallback onError) {
  backend::GetUserDataRequest request;
  request.PlayFabId = StoredPlayerId();
  request.Keys = keys;
  PlayFabMethodsWrapper::GetPlayerReadyOnlyData(
      request,
      [onSuccess](const backend::GetUserReadOnlyDataResult& result) {
        if (ServerData* mirror = Mirror()) {
          PlayerData& player = mirror->Player;
          if (auto stats = PlayFabUtils::DeserializeUserData<PlayerStats>(result.Data, KEY_RODATA_PLAYER_STATS))
            player.SetPlayerStats(std::move(*stats));
          if (auto fitness = PlayFabUtils::DeserializeUserData<FitnessData>(result.Data, KEY_RODATA_FITNESS_DATA))
            player.SetFitnessData(std::move(*fitness));
          if (auto hubs =
                  PlayFabUtils::DeserializeUserData<std::vector<std::string>>(result.Data, KEY_RODATA_VISITED_HUBS))
            player.SetVisitedHubs(std::move(*hubs));
          if (auto aliens =
                  PlayFabUtils::DeserializeUserData<std::vector<AlienInstance>>(result.Data, KEY_RODATA_CAUGHT_ALIENS))
            player.SetCaughtAliens(std::move(*aliens));
        }
        if (onSuccess) onSuccess();
      },
      std::move(onError));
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
