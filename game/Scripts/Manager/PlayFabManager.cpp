// The backend manager's start-up, quit and session end, and its operations forwarded to the part
// that does each: sign-in and account (PlayFabSignIn), the download (PlayFabDownload), the cloud
// functions (PlayFabFunctions).
#include "Scripts/Core/Screens/Screens.h"
#include "Scripts/Manager/PlayFabManager.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Scriptables/DesignerAsset.h"

namespace game {

// Members are built in the order the header declares them, whatever the order written here: the
// event and both parsers first, then the cloud functions, the download and the sign-in. Each part
// is handed only members that already exist, so moving `_signIn` above `_download` in the header
// would give it a reference to a part not yet constructed.
PlayFabManager::PlayFabManager()
    : _functions(*this, _serverResultParser, _serverTimerParser),
      _download(*this, _serverResultParser, _serverTimerParser, OnAllDataInitialized),
      _signIn(*this, _download) {}

// ---- start-up ----

void PlayFabManager::Init() {
  // A manager made on first use, outside any scene, has no designer to set its settings.
  if (_gameSettings.DevelopmentID.empty() && _gameSettings.ProductionID.empty())
    _gameSettings = LoadDesignerAsset<OrbitsnareSettings>(SETTINGS_ASSET);
  // Only Production selects the production title; any other environment value falls to the
  // development ID.
  const bool production = _gameSettings.CurrentEnvironment == OrbitsnareSettings::Environment::Production;
  // Chosen after the asset load, which can replace the settings as a whole. The load runs only
  // when both IDs are empty: with ProductionID set, DevelopmentID empty and the environment
  // Development, nothing is loaded, `titleId` is empty, and the client keeps the title it had
  // while the error is logged.
  const std::string& titleId = production ? _gameSettings.ProductionID : _gameSettings.DevelopmentID;
  // Settings without a title would address every call to no title at all.
  if (titleId.empty())
    engine::Log::Error("[PlayfabManager] The game settings name no backend title; keeping \"" +
                       BackendConnection::Client().TitleId() + "\"");
  else
    BackendConnection::Client().SetTitleId(titleId);
  // Comes after the title is set, and runs even when the settings named none.
  _functions.Init();
}

// Quitting does not go through EndSession: the player is not signed out and the credentials are
// not forgotten here, so the pending calls still go out under the session that asked for them.
void PlayFabManager::OnApplicationQuit() {
  MonoSingleton<PlayFabManager>::OnApplicationQuit();
  _functions.RunPendingNow();
}

// ---- login ----

void PlayFabManager::RegisterUser(const std::string& email, const std::string& password, Callback onSuccess,
                                  ErrorCallback onError) {
  // The callbacks are taken by value and moved on, here and in the forwards below, so whatever
  // they captured is not copied again. They must not be used after the move.
  _signIn.RegisterUser(email, password, std::move(onSuccess), std::move(onError));
}

void PlayFabManager::LoginUser(const std::string& email, const std::string& password, Callback onSuccess,
                               ErrorCallback onError) {
  _signIn.LoginUser(email, password, std::move(onSuccess), std::move(onError));
}

void PlayFabManager::LoginWithDeviceId(Callback onSuccess, ErrorCallback onError) {
  _signIn.LoginWithDeviceId(std::move(onSuccess), std::move(onError));
}

// The sign-in part holds no settings, so the environment is read here at each call and passed
// along as a flag. Under Production the flag is false.
void PlayFabManager::DebugLogin(Callback onSuccess, ErrorCallback onError) {
  const bool development = _gameSettings.CurrentEnvironment == OrbitsnareSettings::Environment::Development;
  _signIn.DebugLogin(std::move(onSuccess), std::move(onError), development);
}

// ---- download steps ----

void PlayFabManager::GetTitleData(const std::optional<std::vector<std::string>>& keys, Callback onSuccess,
                                  ErrorCallback onError) {
  // `keys` is passed on untouched, so none and an empty list stay two different requests.
  _download.GetTitleData(keys, std::move(onSuccess), std::move(onError));
}

void PlayFabManager::GetPlayerData(Callback onSuccess, ErrorCallback onError) {
  _download.GetPlayerData(std::move(onSuccess), std::move(onError));
}

void PlayFabManager::GetPlayerProfileInfo(ProfileCallback onSuccess, ErrorCallback onError) {
  _download.GetPlayerProfileInfo(std::move(onSuccess), std::move(onError));
}

void PlayFabManager::GetGameCatalog(Callback onSuccess, ErrorCallback onError) {
  _download.GetGameCatalog(std::move(onSuccess), std::move(onError));
}

void PlayFabManager::GetInventory(Callback onSuccess, ErrorCallback onError) {
  _download.GetInventory(std::move(onSuccess), std::move(onError));
}

void PlayFabManager::GetReadOnlyData(const std::vector<std::string>& keys, Callback onSuccess, ErrorCallback onError) {
  _download.GetReadOnlyData(keys, std::move(onSuccess), std::move(onError));
}

// ---- account ----

void PlayFabManager::ResetPassword(const std::string& email, Callback onSuccess, MessageCallback onError) {
  _signIn.ResetPassword(email, std::move(onSuccess), std::move(onError));
}

void PlayFabManager::UpdateDisplayName(const std::string& newName, Callback onSuccess, MessageCallback onError) {
  _signIn.UpdateDisplayName(newName, std::move(onSuccess), std::move(onError));
}

void PlayFabManager::UpdateFitnessInfoData(Callback onSuccess, ErrorCallback onError) {
  // Not to be confused with UploadFitnessData: this one sends weight and height through the
  // sign-in part, while the counted fitness record goes through the cloud functions.
  _signIn.UpdateFitnessInfoData(std::move(onSuccess), std::move(onError));
}

// Ends the session first and then deletes what the device keeps of the player. Either store may be
// missing; it is then skipped and the other is still cleared.
void PlayFabManager::LogOut() {
  EndSession();
  if (PersistentData* settings = playfab::Settings()) settings->DeleteDataOnLogOut();
  if (ServerData* mirror = playfab::Mirror()) mirror->DeleteDataOnLogout();
}

// Differs from LogOut only by the two deletions it leaves out, which is why the stored identity
// survives it. Anything that must also be cleared after a loading time-out belongs in EndSession,
// not in LogOut.
void PlayFabManager::ResetPlayfabManagerProperties() { EndSession(); }

// Reached from LogOut, from the reset, and from DeleteAccount by way of LogOut. State added to the
// manager that belongs to one account has to be cleared here to be covered on each of those paths.
void PlayFabManager::EndSession() {
  // Comes first, so that IsLoggedIn already answers false while the other parts are being cleared.
  _signIn.SignOut();
  _functions.EndSession();
  _download.ClearLoginState();
  // Save times decide whether an answer is newer than the last one applied. Kept across accounts,
  // they would make the next player's answers look old: with 12:00 left from the first account, an
  // answer saved at 11:00 for the second would not count as later.
  _serverResultParser.ResetSaveTimes();
  // Without a Screens object no reward screen can be waiting, so there is nothing to clear.
  if (Screens* screens = Screens::Live()) screens->ClearPendingScreens();
  // The client is shared through BackendConnection and not owned by the manager, so its
  // credentials outlive the parts' own clearing unless they are dropped here.
  BackendConnection::Client().ForgetAllCredentials();
}

// ---- cloud functions ----

void PlayFabManager::UpdateInventoryItems(const ServerResultData::InventoryUpdateRequest& request, Callback onSuccess,
                                          ErrorCallback onError) {
  _functions.UpdateInventoryItems(request, std::move(onSuccess), std::move(onError));
}

void PlayFabManager::ActivateTask(TaskType taskType, Callback onSuccess, ErrorCallback onError) {
  _functions.ActivateTask(taskType, std::move(onSuccess), std::move(onError));
}

void PlayFabManager::ResolveTask(const TaskClientData& task, Callback onSuccess, ErrorCallback onError) {
  _functions.ResolveTask(task, std::move(onSuccess), std::move(onError));
}

void PlayFabManager::DeleteItemsFromInventory(const std::vector<ItemInfo>& items, Callback onSuccess,
                                              ErrorCallback onError) {
  _functions.DeleteItemsFromInventory(items, std::move(onSuccess), std::move(onError));
}

void PlayFabManager::NotifyHubVisit(const HubInfo& hub, Callback onSuccess, ErrorCallback onError) {
  _functions.NotifyHubVisit(hub, std::move(onSuccess), std::move(onError));
}

void PlayFabManager::OffloadAliensIntoTheHub(const HubUpdateInfo& update, HubAlienOffloadCallback onSuccess,
                                             ErrorCallback onError) {
  _functions.OffloadAliensIntoTheHub(update, std::move(onSuccess), std::move(onError));
}

void PlayFabManager::NotifyARFightStart(float playerCurrentHealth, AnswerCallback onSuccess, ErrorCallback onError) {
  _functions.NotifyARFightStart(playerCurrentHealth, std::move(onSuccess), std::move(onError));
}

void PlayFabManager::NotifyTutorialFinished(TutorialID tutorial) { _functions.NotifyTutorialFinished(tutorial); }

void PlayFabManager::ResetTutorial(TutorialID tutorial, Callback onSuccess, ErrorCallback onError) {
  _functions.ResetTutorial(tutorial, std::move(onSuccess), std::move(onError));
}

void PlayFabManager::UploadFitnessData(Callback onSuccess, ErrorCallback onError, Callback onSent) {
  _functions.UploadFitnessData(std::move(onSuccess), std::move(onError), std::move(onSent));
}

void PlayFabManager::UpdateMap(const MapUpdateInfo& info, MapUpdateCallback onSuccess, ErrorCallback onError) {
  _functions.UpdateMap(info, std::move(onSuccess), std::move(onError));
}

void PlayFabManager::StartHubInvasion(const std::string& hubId, Callback onSuccess, ErrorCallback onError) {
  _functions.StartHubInvasion(hubId, std::move(onSuccess), std::move(onError));
}

void PlayFabManager::GetInvasionReward(const std::string& hubId, Callback onSuccess, ErrorCallback onError) {
  _functions.GetInvasionReward(hubId, std::move(onSuccess), std::move(onError));
}

void PlayFabManager::ObtainSpecialReward(const std::string& rewardId, RewardLabel label, Callback onSuccess,
                                         ErrorCallback onError) {
  _functions.ObtainSpecialReward(rewardId, label, std::move(onSuccess), std::move(onError));
}

void PlayFabManager::OnHealthRefill(const ItemInfo& itemUsed, Callback onSuccess, ErrorCallback onError) {
  _functions.OnHealthRefill(itemUsed, std::move(onSuccess), std::move(onError));
}

void PlayFabManager::TestStartAttack(const std::string& hubId, Callback onSuccess, ErrorCallback onError) {
  _functions.TestStartAttack(hubId, std::move(onSuccess), std::move(onError));
}

// Wraps the caller's success callback so that the local log-out happens first. A failure goes
// straight to `onError` and leaves the session and the stored data as they are, since the account
// still exists.
void PlayFabManager::DeleteAccount(Callback onSuccess, ErrorCallback onError) {
  _functions.DeleteAccount(
      [self = Self<PlayFabManager>(), onSuccess] {
        // The account is gone: nothing of it may stay for the next player, as after a log-out.
        if (self) self->LogOut();
        // Runs after the log-out, so the caller already finds IsLoggedIn false. It also runs when
        // the manager is gone by the time the answer comes; only the log-out is skipped then.
        if (onSuccess) onSuccess();
      },
      std::move(onError));
}

}  // namespace game
