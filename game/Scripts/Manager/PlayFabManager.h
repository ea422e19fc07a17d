#pragma once
// The game's backend facade. It signs the player in (e-mail, registration, stored device ID, the
// developer start), then downloads everything the game needs in four parallel chains: title data,
// the player's user data, the profile, and catalog -> "OnAfterLogin" -> inventory -> charge timers.
// When all four are in it raises `OnAllDataInitialized`. Every later change of the player's state is
// one cloud function with its own operation here: sent at once or through the sequential queue,
// re-sent after a time-out where the game allows it, its answer decoded and handed to the result
// parser, then the follow-ups (reward news, timers, events) and the caller's callback.
//
//   Sections: constants · state · login · download steps · account · cloud functions · internals
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Scripts/Core/Data/Hubs/HubInfo.h"
#include "Scripts/Core/Data/Hubs/HubResponses.h"
#include "Scripts/Core/Data/Hubs/HubUpdateInfo.h"
#include "Scripts/Core/Data/Hubs/MapUpdateInfo.h"
#include "Scripts/Core/Data/Inventory/ItemInfo.h"
#include "Scripts/Core/Data/Json/JsonText.h"
#include "Scripts/Core/Data/Player/TaskClientData.h"
#include "Scripts/Core/Data/Player/TaskEnums.h"
#include "Scripts/Core/Data/ServerResultParser.h"
#include "Scripts/Core/Data/ServerResults/InventoryUpdate.h"
#include "Scripts/Core/Data/ServerTimerParser.h"
#include "Scripts/Core/MonoSingleton.h"
#include "Scripts/Core/Playfab/PlayFabMethodsWrapper.h"
#include "Scripts/Core/Playfab/PlayfabAuthenticator.h"
#include "Scripts/Core/Utils/Resolvers/QueueActionsResolver.h"
#include "Scripts/Scriptables/OrbitsnareSettings.h"
#include "Scripts/Tutorial/TutorialID.h"
#include "Scripts/UI/Screens/RewardScreens/RewardLabel.h"
#include "backend/Client.h"
#include "protocol/CloudFunctions.h"
#include "protocol/DataKeys.h"

namespace game {

class PlayFabManager : public MonoSingleton<PlayFabManager> {
 public:
  // ---- constants ----
  static constexpr const char* FUNC_ONAFTERLOGIN_NAME = protocol::fn::OnAfterLogin.name;
  static constexpr const char* FUNC_UPDATEFITNESSDATA_NAME = protocol::fn::UpdateFitnessData.name;
  static constexpr const char* FUNC_ONARSTART_NAME = protocol::fn::OnARSceneStart.name;
  static constexpr const char* FUNC_ONARFIGHTSTART_NAME = protocol::fn::OnARFightStart.name;
  static constexpr const char* FUNC_ONAREND_NAME = protocol::fn::OnARSceneEnd.name;
  static constexpr const char* FUNC_ONALIENOFFLOAD_NAME = protocol::fn::OnHubAlienOffload.name;
  static constexpr const char* FUNC_ONHUBVISITED_NAME = protocol::fn::OnHubVisited.name;
  static constexpr const char* FUNC_LEVELLING_TEST_NAME = protocol::fn::LevellingTESTFUNCTION.name;
  static constexpr const char* FUNC_REMOVE_ITEMS_NAME = protocol::fn::RemoveItemFromInventory.name;
  static constexpr const char* FUNC_ONHEALTH_REFILL = protocol::fn::OnHealthRefilled.name;
  static constexpr const char* FUNC_DELETE_PLAYER_NAME = protocol::fn::DeleteAccount.name;
  static constexpr const char* FUNC_START_INVASION = protocol::fn::OnHubInvasionStart.name;
  static constexpr const char* FUNC_GET_INVASION_REWARD = protocol::fn::GetRewardForInvasion.name;
  static constexpr const char* FUNC_TASK_CREATE = protocol::fn::CreateTask.name;
  static constexpr const char* FUNC_TASK_RESOLVE = protocol::fn::ResolveTask.name;
  static constexpr const char* FUNC_MAP_UPDATE = protocol::fn::OnMapUpdate.name;
  static constexpr const char* FUNC_GRANT_SPECIAL_REWARD = protocol::fn::GrantSpecialReward.name;
  static constexpr const char* FUNC_ONTUTORIALFINISHED = protocol::fn::OnTutorialFinished.name;
  static constexpr const char* FUNC_ON_INVENTORY_UPDATED = protocol::fn::OnInventoryUpdated.name;
  static constexpr const char* FUNC_ONTUTORIALRESET = protocol::fn::TutorialReset.name;
  static constexpr const char* FUNC_TEST_ATTACK = protocol::fn::StartHubAttackTESTFUNCTION.name;

  static constexpr const char* KEY_RODATA_PLAYER_STATS = protocol::readonly_data::kPlayerStats;
  static constexpr const char* KEY_RODATA_FITNESS_DATA = protocol::readonly_data::kFitnessData;
  static constexpr const char* KEY_RODATA_VISITED_HUBS = protocol::readonly_data::kVisitedHubs;
  static constexpr const char* KEY_RODATA_CAUGHT_ALIENS = protocol::readonly_data::kCaughtAliens;
  static constexpr const char* KEY_RODATA_INVENTORY_SIZES = protocol::readonly_data::kInventorySizes;
  static constexpr const char* KEY_RODATA_INVENTORY_INSTANCES = protocol::readonly_data::kInventoryInstances;
  static constexpr const char* KEY_RODATA_TASK_DATA = protocol::readonly_data::kTaskData;
  static constexpr const char* KEY_RODATA_EQUIPPED_ITEMS = protocol::readonly_data::kEquippedItems;
  static constexpr const char* KEY_RODATA_ENCOUNTERED_ALIENS = protocol::readonly_data::kEncounteredAliens;
  static constexpr const char* KEY_RODATA_TUTORIALS_PLAYED = protocol::readonly_data::kTutorialsPlayed;

  // Read when no designer set the settings.
  static constexpr const char* SETTINGS_ASSET = "Settings/OrbitsnareSettings";

  static constexpr int SEARCH_MAX_COUNT = 50;
  static constexpr int MAX_ATTEMPTS = 3;

  using Callback = std::function<void()>;
  using ErrorCallback = std::function<void(const backend::BackendError&)>;
  using MessageCallback = std::function<void(const std::string&)>;
  // Handed the cloud function's answer as it came, for callers that read it themselves.
  using AnswerCallback = std::function<void(const backend::ExecuteFunctionResult&)>;
  using ProfileCallback = std::function<void(const backend::PlayerProfileModel&)>;
  using HubAlienOffloadCallback = std::function<void(const OnHubAlienOffloadResponse&)>;
  using MapUpdateCallback = std::function<void(const OnMapUpdateResponse&)>;
  // A cloud function's parameter as JSON text, taken at each send (1 for the first).
  using ParameterText = std::function<std::string(int attempt)>;

  // ---- state ----

  // Designer-set: the environment and its backend title.
  OrbitsnareSettings _gameSettings;

  // Raised once per download, when the last of the four chains is in.
  engine::Event<> OnAllDataInitialized;

  // From a successful login until log-out, reset or account deletion.
  bool IsLoggedIn() const { return _isLoggedIn; }
  // The queue of the state-changing cloud functions.
  QueueActionsResolver& QueueResolver() { return *_queueResolver; }

  // ---- login ----
  // Each success callback hears that the backend accepted the credentials, before the device is
  // linked and before any download; a later failure still reaches the same error callback.

  void RegisterUser(const std::string& email, const std::string& password, Callback onSuccess,
                    ErrorCallback onError);
  void LoginUser(const std::string& email, const std::string& password, Callback onSuccess, ErrorCallback onError);
  void LoginWithDeviceId(Callback onSuccess, ErrorCallback onError);
  // The boot loader's developer start; it only works in the development environment.
  void DebugLogin(Callback onSuccess, ErrorCallback onError);

  // ---- download steps ----

  // All keys when `keys` is none.
  void GetTitleData(const std::optional<std::vector<std::string>>& keys, Callback onSuccess, ErrorCallback onError);
  void GetPlayerData(Callback onSuccess, ErrorCallback onError);
  void GetPlayerProfileInfo(ProfileCallback onSuccess, ErrorCallback onError);
  void GetGameCatalog(Callback onSuccess, ErrorCallback onError);
  void GetInventory(Callback onSuccess, ErrorCallback onError);
  void GetReadOnlyData(const std::vector<std::string>& keys, Callback onSuccess, ErrorCallback onError);

  // ---- account ----

  void ResetPassword(const std::string& email, Callback onSuccess, MessageCallback onError);
  void UpdateDisplayName(const std::string& newName, Callback onSuccess, MessageCallback onError);
  // Uploads the player's weight and height.
  void UpdateFitnessInfoData(Callback onSuccess, ErrorCallback onError);
  // Forgets the account on this device: stored identity, downloaded data, credentials.
  void LogOut();
  // After the loading time-out: back to not logged in; the stored identity stays for the next
  // login by device.
  void ResetPlayfabManagerProperties();

  // ---- cloud functions ----

  void UpdateInventoryItems(const ServerResultData::InventoryUpdateRequest& request, Callback onSuccess,
                            ErrorCallback onError);
  void ActivateTask(TaskType taskType, Callback onSuccess, ErrorCallback onError);
  void ResolveTask(const TaskClientData& task, Callback onSuccess, ErrorCallback onError);
  void DeleteItemsFromInventory(const std::vector<ItemInfo>& items, Callback onSuccess, ErrorCallback onError);
  void NotifyHubVisit(const HubInfo& hub, Callback onSuccess, ErrorCallback onError);
  void OffloadAliensIntoTheHub(const HubUpdateInfo& update, HubAlienOffloadCallback onSuccess,
                               ErrorCallback onError);
  // The fight scene's report records are written with their own JSON writers.
  template <class SceneStartData>
  void NotifyARSceneStart(const SceneStartData& data, AnswerCallback onSuccess, ErrorCallback onError) {
    RunARSceneStart(ToJsonText(data), std::move(onSuccess), std::move(onError));
  }
  // Reports the first spawn with the player's health at that moment and the device's local time.
  void NotifyARFightStart(float playerCurrentHealth, AnswerCallback onSuccess, ErrorCallback onError);
  template <class FightResult>
  void NotifyARSceneEnd(const FightResult& result, AnswerCallback onSuccess, ErrorCallback onError) {
    RunARSceneEnd(ToJsonText(result), std::move(onSuccess), std::move(onError));
  }
  // Failures are only logged.
  void NotifyTutorialFinished(TutorialID tutorial);
  // The backend forgets the tutorial and every later one; so does the player's list here once it
  // confirmed, so that they play again at once. Without an error callback failures are only logged.
  void ResetTutorial(TutorialID tutorial, Callback onSuccess = {}, ErrorCallback onError = {});
  // Sends the player's fitness record as it is when the queued step runs (`onSent` is told then, at
  // every send). The answer replaces the record; what was counted after the send is added on top.
  void UploadFitnessData(Callback onSuccess, ErrorCallback onError, Callback onSent = {});
  void UpdateMap(const MapUpdateInfo& info, MapUpdateCallback onSuccess, ErrorCallback onError);
  void StartHubInvasion(const std::string& hubId, Callback onSuccess, ErrorCallback onError);
  void GetInvasionReward(const std::string& hubId, Callback onSuccess, ErrorCallback onError);
  // The label stays on the device: it only selects the reward news' wording.
  void ObtainSpecialReward(const std::string& rewardId, RewardLabel label, Callback onSuccess,
                           ErrorCallback onError);
  void OnHealthRefill(const ItemInfo& itemUsed, Callback onSuccess, ErrorCallback onError);
  void TestStartAttack(const std::string& hubId, Callback onSuccess, ErrorCallback onError);
  void DeleteAccount(Callback onSuccess, ErrorCallback onError);

 protected:
  void Init() override;
  // No frame follows: the queued state changes go out now, and those asked for while the game
  // tears down (the map's fitness upload on disable) at once.
  void OnApplicationQuit() override;

 private:
  // ---- internals ----
  template <class Result>
  std::function<void(const Result&)> ThenDownload(Callback onSuccess, ErrorCallback onError, bool linkDevice);
  void AfterLoginActions(const std::string& playerId, ErrorCallback onError);
  void GetDataAfterLogin(ErrorCallback onError);
  void AfterLoginActions(const backend::ExecuteFunctionResult& answer, ErrorCallback onError);
  // A list the backend hands out in pages: the items so far and the next page's token.
  template <class Item>
  struct PagedList {
    std::vector<Item> items;
    std::optional<std::string> token;
    void Clear() {
      items.clear();
      token.reset();
    }
  };
  // Downloads the next page of the list (Operation: SearchItems or GetInventoryItems) and the pages
  // after it; after the last, complete gets the whole list, the list is cleared and onSuccess runs.
  template <class Operation, class Item>
  void DownloadPages(PagedList<Item> PlayFabManager::*list,
                     std::type_identity_t<std::function<void(const std::vector<Item>&)>> complete, Callback onSuccess,
                     ErrorCallback onError);
  void TryStartGame();
  // Everything one download collected or was about to: ready flags, page tokens, pages; answers
  // still on their way to the abandoned download are ignored.
  void ClearLoginState();
  // Not logged in any more: the download, the parser's save times, the reward screens still
  // waiting and the backend session all go, so that nothing of this account meets the next one.
  void EndSession();
  // Whether a download step started under that generation still belongs to the current download.
  bool IsCurrentDownload(int generation, const char* step) const;
  ErrorCallback DownloadFailure(const char* step, ErrorCallback onError);

  // The login's own cloud function: its answers belong to the download, not to the session.
  // `attempt` is this call's own send count (1 for the first send), carried into each re-send, so
  // no other call can reset it.
  void CallOnAfterLogin(int attempt, ErrorCallback onError);
  void RunARSceneStart(std::string parameterText, AnswerCallback onSuccess, ErrorCallback onError);
  void RunARSceneEnd(std::string parameterText, AnswerCallback onSuccess, ErrorCallback onError);

  // One cloud function as every operation runs it.
  struct FunctionCall {
    const protocol::CloudFunction* function;
    ParameterText parameterText;
    AnswerCallback onAnswer;
    ErrorCallback onError;
    const char* announcement = nullptr;  // logs "Running <it>, attempt N" as each send is made
  };
  // Sends it at once or through the queue, and again after a time-out, as the contract's table
  // says for that function (up to MAX_ATTEMPTS sends); see SendFunction.
  void RunFunction(FunctionCall call, int attempt = 1);
  // The error callback of one send: after a time-out of a function the contract re-sends, resend
  // runs with the next attempt while fewer than MAX_ATTEMPTS were made; anything else is onError's.
  static ErrorCallback ResendOnTimeOut(const protocol::CloudFunction& function, int attempt, ErrorCallback onError,
                                       std::function<void(int nextAttempt)> resend);
  // Sends one cloud function, at once or through the queue; the parameter text is taken at the
  // send, so a queued one carries the values of that moment. A call whose session ended before it
  // was sent or answered ends at its error callback.
  void SendFunction(const std::string& functionName, bool queued, std::function<std::string()> parameterText,
                    AnswerCallback onAnswer, ErrorCallback onError);
  // The answer read as its record. Without a function result, or when it does not decode, the
  // error callback hears of it and there is none.
  template <class Record>
  static std::optional<Record> DecodeAnswer(const backend::ExecuteFunctionResult& answer,
                                            const std::string& functionName, const ErrorCallback& onError) {
    if (!answer.FunctionResult) {
      if (onError) onError(ClientError("Client error! " + functionName + " answered nothing"));
      return std::nullopt;
    }
    auto record = FromJsonText<Record>(PlayFabMethodsWrapper::ResultText(answer), functionName);
    if (!record && onError) onError(ClientError("Client error! The answer of " + functionName + " cannot be read"));
    return record;
  }
  // An answer handler that decodes the answer as its record (see DecodeAnswer) and hands it to
  // apply(record, answer): the parser, the follow-ups and the caller's callback.
  template <class Record, class Apply>
  static AnswerCallback Decoded(const protocol::CloudFunction& function, ErrorCallback onError, Apply apply) {
    return [name = function.name, onError = std::move(onError),
            apply = std::move(apply)](const backend::ExecuteFunctionResult& answer) {
      if (auto record = DecodeAnswer<Record>(answer, name, onError)) apply(*record, answer);
    };
  }
  // Whether an answer of that kind with this save time would be applied by the parser.
  bool IsLaterThanLastApplied(std::string_view resultType, const std::optional<engine::UtcTime>& saveTime) const;
  static ServerData* Mirror();
  // The player ID this installation keeps; empty before the first login.
  static std::string StoredPlayerId();
  static backend::BackendError ClientError(const std::string& message);

  bool _isLoggedIn = false;
  PlayfabAuthenticator _authenticator;
  ServerResultParser _serverResultParser;
  ServerTimerParser _serverTimerParser;
  std::unique_ptr<QueueActionsResolver> _queueResolver;

  PagedList<backend::CatalogItem> _catalog;
  PagedList<backend::InventoryItem> _inventory;
  // Bumped by every login and clear, so that the answers of an abandoned download are ignored.
  int _downloadGeneration = 0;
  // Bumped when a session ends, so that its cloud functions are neither sent nor applied after.
  int _session = 0;

  bool _titleDataReady = false;
  bool _playerDataReady = false;
  bool _playerProfileInfoReady = false;
  bool _catalogInventoryAfterLoginDataReady = false;
};

}  // namespace game
