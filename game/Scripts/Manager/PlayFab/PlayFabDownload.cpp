// The download after a login: title data, player data, profile, and catalog -> "OnAfterLogin" ->
// inventory -> charge timers, in parallel chains; the all-data event once all four are in.
#include "Scripts/Manager/PlayFab/PlayFabDownload.h"

#include "Scripts/Core/Data/Json/JsonCodec.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendItemConversion.h"
#include "Scripts/Core/Playfab/PlayFabMethodsWrapper.h"
#include "Scripts/Core/Utils/PlayFabUtils.h"
#include "protocol/DataKeys.h"

namespace game {

namespace {

namespace readonly_data = protocol::readonly_data;
using playfab::DecodeAnswer;
using playfab::Mirror;
using playfab::StoredPlayerId;

}  // namespace

PlayFabDownload::PlayFabDownload(engine::Component& owner, ServerResultParser& parser, ServerTimerParser& timers,
                                 engine::Event<>& allDataInitialized)
    : _owner(owner), _serverResultParser(parser), _serverTimerParser(timers), _allDataInitialized(allDataInitialized) {}

void PlayFabDownload::ClearLoginState() {
  _titleDataReady = false;
  _playerDataReady = false;
  _playerProfileInfoReady = false;
  _catalogInventoryAfterLoginDataReady = false;
  _catalog.Clear();
  _inventory.Clear();
  ++_downloadGeneration;
}

// ---- the download after login ----

void PlayFabDownload::GetDataAfterLogin(ErrorCallback onError) {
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
bool PlayFabDownload::IsCurrentDownload(int generation, const char* step) const {
  if (generation == _downloadGeneration) return true;
  engine::Log::Info(std::string("[PlayfabManager] Ignoring the answer of ") + step + ": its download was abandoned");
  return false;
}

void PlayFabDownload::GetTitleData(const std::optional<std::vector<std::string>>& keys, Callback onSuccess,
                                  ErrorCallback onError) {
  backend::GetTitleDataRequest request;
  if (keys) request.Keys = *keys;
  auto self = Self();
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

void PlayFabDownload::GetPlayerData(Callback onSuccess, ErrorCallback onError) {
  backend::GetUserDataRequest request;
  request.PlayFabId = StoredPlayerId();
  auto self = Self();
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

void PlayFabDownload::GetPlayerProfileInfo(ProfileCallback onSuccess, ErrorCallback onError) {
  backend::GetPlayerProfileRequest request;
  request.PlayFabId = StoredPlayerId();
  auto self = Self();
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
PlayFabDownload::ErrorCallback PlayFabDownload::DownloadFailure(const char* step, ErrorCallback onError) {
  return [self = Self(), generation = _downloadGeneration, step, onError](
             const backend::BackendError& error) {
    if (self && self->IsCurrentDownload(generation, step) && onError) onError(error);
  };
}

template <class Operation, class Item>
void PlayFabDownload::DownloadPages(PagedList<Item> PlayFabDownload::*list,
                                   std::type_identity_t<std::function<void(const std::vector<Item>&)>> complete,
                                   Callback onSuccess, ErrorCallback onError) {
  const char* step = Operation::kName.data();
  typename Operation::Request request;
  request.Count = SEARCH_MAX_COUNT;
  request.ContinuationToken = (this->*list).token.value_or("");
  auto self = Self();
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

void PlayFabDownload::GetGameCatalog(Callback onSuccess, ErrorCallback onError) {
  DownloadPages<protocol::op::SearchItems>(
      &PlayFabDownload::_catalog,
      [](const std::vector<backend::CatalogItem>& items) {
        if (ServerData* mirror = Mirror()) mirror->InitializeCatalog(ToGameCatalogItems(items));
      },
      std::move(onSuccess), std::move(onError));
}

void PlayFabDownload::CallOnAfterLogin(int attempt, ErrorCallback onError) {
  engine::Log::Info("[PlayfabManager] Running login method, attempt " + std::to_string(attempt));
  auto self = Self();
  const int generation = _downloadGeneration;
  const char* name = protocol::fn::OnAfterLogin.name;
  auto resend = playfab::ResendOnTimeOut(protocol::fn::OnAfterLogin, attempt, onError, [self, onError](int next) {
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

void PlayFabDownload::AfterLoginActions(const backend::ExecuteFunctionResult& answer, ErrorCallback onError) {
  engine::Log::Info("[PlayfabManager] Logging method executed!");
  const auto response = DecodeAnswer<OnAfterLoginResponse>(answer, protocol::fn::OnAfterLogin.name, onError);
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

void PlayFabDownload::GetInventory(Callback onSuccess, ErrorCallback onError) {
  DownloadPages<protocol::op::GetInventoryItems>(
      &PlayFabDownload::_inventory,
      [](const std::vector<backend::InventoryItem>& items) {
        ServerData* mirror = Mirror();
        if (mirror && mirror->Inventory)
          mirror->Inventory->InitializeInventory(ToGameInventoryItems(items));
        else
          engine::Log::Error("[PlayfabManager] No inventory to build; the downloaded items are dropped");
      },
      std::move(onSuccess), std::move(onError));
}

void PlayFabDownload::TryStartGame() {
  if (_titleDataReady && _playerDataReady && _playerProfileInfoReady && _catalogInventoryAfterLoginDataReady)
    _allDataInitialized.Invoke();
}

void PlayFabDownload::GetReadOnlyData(const std::vector<std::string>& keys, Callback onSuccess, ErrorCallback onError) {
  backend::GetUserDataRequest request;
  request.PlayFabId = StoredPlayerId();
  request.Keys = keys;
  PlayFabMethodsWrapper::GetPlayerReadyOnlyData(
      request,
      [onSuccess](const backend::GetUserReadOnlyDataResult& result) {
        if (ServerData* mirror = Mirror()) {
          PlayerData& player = mirror->Player;
          if (auto stats = PlayFabUtils::DeserializeUserData<PlayerStats>(result.Data, readonly_data::kPlayerStats))
            player.SetPlayerStats(std::move(*stats));
          if (auto fitness = PlayFabUtils::DeserializeUserData<FitnessData>(result.Data, readonly_data::kFitnessData))
            player.SetFitnessData(std::move(*fitness));
          if (auto hubs =
                  PlayFabUtils::DeserializeUserData<std::vector<std::string>>(result.Data, readonly_data::kVisitedHubs))
            player.SetVisitedHubs(std::move(*hubs));
          if (auto aliens =
                  PlayFabUtils::DeserializeUserData<std::vector<AlienInstance>>(result.Data, readonly_data::kCaughtAliens))
            player.SetCaughtAliens(std::move(*aliens));
        }
        if (onSuccess) onSuccess();
      },
      std::move(onError));
}

}  // namespace game
