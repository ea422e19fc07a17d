#pragma once
// The game's backend facade, a manager that lives for the whole run. It owns three parts and
// forwards to them: the sign-in (e-mail, registration, stored device ID, the developer start, and
// the account operations; PlayFab/PlayFabSignIn), the download that follows every login (title
// data, the player's user data, the profile, and catalog -> "OnAfterLogin" -> inventory -> charge
// timers, then `OnAllDataInitialized`; PlayFab/PlayFabDownload), and the cloud functions, one
// operation each, sent at once or through the queue and re-sent after a time-out as the contract
// says (PlayFab/PlayFabFunctions). Its own are the start-up, the quit and the end of a session,
// which concern all three.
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
#include "Scripts/Core/Data/Inventory/RewardLabel.h"
#include "Scripts/Core/Data/Json/JsonText.h"
#include "Scripts/Core/Data/Player/TaskClientData.h"
#include "Scripts/Core/Data/Player/TaskEnums.h"
#include "Scripts/Core/Data/Player/TutorialID.h"
#include "Scripts/Core/Data/ServerResultParser.h"
#include "Scripts/Core/Data/ServerResults/InventoryUpdate.h"
#include "Scripts/Core/Data/ServerTimerParser.h"
#include "Scripts/Core/MonoSingleton.h"
#include "Scripts/Core/Playfab/PlayFabMethodsWrapper.h"
#include "Scripts/Core/Playfab/PlayfabAuthenticator.h"
#include "Scripts/Core/Utils/Resolvers/QueueActionsResolver.h"
#include "Scripts/Manager/PlayFab/PlayFabDownload.h"
#include "Scripts/Manager/PlayFab/PlayFabFunctions.h"
#include "Scripts/Manager/PlayFab/PlayFabSignIn.h"
#include "Scripts/Scriptables/OrbitsnareSettings.h"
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

  static constexpr int SEARCH_MAX_COUNT = PlayFabDownload::SEARCH_MAX_COUNT;
  static constexpr int MAX_ATTEMPTS = playfab::MAX_ATTEMPTS;

  using Callback = playfab::Callback;
  using ErrorCallback = playfab::ErrorCallback;
  using MessageCallback = playfab::MessageCallback;
  // Handed the cloud function's answer as it came, for callers that read it themselves.
  using AnswerCallback = playfab::AnswerCallback;
  using ProfileCallback = PlayFabDownload::ProfileCallback;
  using HubAlienOffloadCallback = PlayFabFunctions::HubAlienOffloadCallback;
  using MapUpdateCallback = PlayFabFunctions::MapUpdateCallback;

  PlayFabManager();

  // ---- state ----

  // Designer-set: the environment and its backend title.
  OrbitsnareSettings _gameSettings;

  // Raised once per download, when the last of the four chains is in.
  engine::Event<> OnAllDataInitialized;

  // From a successful login until log-out, reset or account deletion.
  bool IsLoggedIn() const { return _signIn.IsLoggedIn(); }
  // The queue of the state-changing cloud functions.
  QueueActionsResolver& QueueResolver() { return _functions.QueueResolver(); }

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
    _functions.NotifyARSceneStart(ToJsonText(data), std::move(onSuccess), std::move(onError));
  }
  // Reports the first spawn with the player's health at that moment and the device's local time.
  void NotifyARFightStart(float playerCurrentHealth, AnswerCallback onSuccess, ErrorCallback onError);
  template <class FightResult>
  void NotifyARSceneEnd(const FightResult& result, AnswerCallback onSuccess, ErrorCallback onError) {
    _functions.NotifyARSceneEnd(ToJsonText(result), std::move(onSuccess), std::move(onError));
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
  // Not logged in any more: the download, the parser's save times, the calls of the session, the
  // reward screens still waiting and the backend session all go, so that nothing of this account
  // meets the next one.
  void EndSession();

  // Shared by the download and the cloud functions: every answer is applied through them.
  ServerResultParser _serverResultParser;
  ServerTimerParser _serverTimerParser;
  PlayFabFunctions _functions;
  PlayFabDownload _download;
  PlayFabSignIn _signIn;
};

}  // namespace game
