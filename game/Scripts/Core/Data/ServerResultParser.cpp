#include "Scripts/Core/Data/ServerResultParser.h"

#include <memory>

#include "Scripts/Core/Data/Json/JsonCodec.h"
#include "Scripts/Core/Data/Json/JsonText.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Events/DataEvents.h"
#include "Scripts/Core/Utils/SentryUtils.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "protocol/DataKeys.h"
#include "protocol/DateTime.h"

namespace game {

using namespace ServerResultData;

namespace {

// ---- where the answers go ----

ServerData* Mirror() {
  LocalDataStorage* storage = LocalDataStorage::Instance();
  ServerData* mirror = storage ? storage->ServerData.Get() : nullptr;
  if (!mirror) engine::Log::Error("[ServerResultParser] There is no player data to apply the answer to!");
  return mirror;
}

// The task manager hears the list and stores it as the player's.
void ParseTasks(const TaskPlayerData& tasks) { DataEvents::OnTaskListReceivedInvoke(tasks); }

void AddObtainedItems(ServerData& mirror, const std::optional<std::vector<ItemInfo>>& items) {
  if (!items || items->empty()) return;
  InventoryHandler* inventory = mirror.Inventory.Get();
  if (!inventory) {
    engine::Log::Error("[ServerResultParser] There is no inventory to add the obtained items to!");
    return;
  }
  for (const auto& item : *items) inventory->AddItem(item);
}

// An instance entry of the inventory shares its record with the player's instance list; a new list
// brings new record objects, so each entry is pointed at its record in the new one.
void RepointInventoryEntries(ServerData& mirror) {
  InventoryHandler* inventory = mirror.Inventory.Get();
  if (!inventory) return;
  const auto& instances = mirror.Player.InventoryInstances();
  for (const auto& entry : inventory->InventoryItems) {
    if (!entry || entry->IsStackable || !entry->ItemTemplate) continue;
    const std::string& friendlyId = entry->ItemTemplate->FriendlyID;
    const InventoryItemProperties* record = instances ? instances->GetItemRecord(friendlyId) : nullptr;
    if (!record) {
      engine::Log::Warning("[Updating instances] - didnt find any item record in inventory instances for " +
                           friendlyId + ", IGNORE THIS if the item got broken in last fight");
      continue;
    }
    if (!entry->ItemInstanceProperty) continue;
    const int instanceId = entry->ItemInstanceProperty->InstanceID;
    std::shared_ptr<ItemInstanceProperty> match;
    if (record->Instances) {
      for (const auto& instance : *record->Instances) {
        if (instance && instance->InstanceID == instanceId) {
          match = instance;
          break;
        }
      }
    }
    entry->ItemInstanceProperty = std::move(match);
  }
}

void ApplyInstances(ServerData& mirror, const PlayerInventoryInstances& instances) {
  mirror.Player.SetInventoryInstances(instances);
  RepointInventoryEntries(mirror);
}

// The instances are stored before the rewards are added: the inventory finds a reward's instance
// records in them.
void ApplyLevellingPart(ServerData& mirror, const LevellingPart& part) {
  PlayerData& player = mirror.Player;
  if (part.CurrentStats) player.SetPlayerStats(*part.CurrentStats);
  if (part.ItemInstances) ApplyInstances(mirror, *part.ItemInstances);
  if (part.InventorySizes) player.SetInventorySizes(*part.InventorySizes);
  if (part.ActiveTasks) ParseTasks(*part.ActiveTasks);
  if (part.ItemRewards)
    for (const auto& reward : *part.ItemRewards) AddObtainedItems(mirror, reward.ObtainedItems);
  if (!part.LevelsReached) return;
  for (const auto& level : *part.LevelsReached) AddObtainedItems(mirror, level.ObtainedItems);
  player.SetLevelsReached(*part.LevelsReached);
}

// ---- the read-only keys of the after-login answer, in the order they are applied ----

struct ReadOnlyKey {
  std::string_view Key;
  // False when the text does not decode; nothing is applied then.
  std::function<bool(const std::string& text, PlayerData& player)> Apply;
};

template <class T, class Apply>
ReadOnlyKey Decoded(std::string_view key, Apply apply) {
  return {key, [key, apply](const std::string& text, PlayerData& player) {
            std::optional<T> value = FromJsonText<T>(text, key);
            if (value) apply(player, std::move(*value));
            return value.has_value();
          }};
}

const std::vector<ReadOnlyKey>& ReadOnlyKeys() {
  namespace readonly_data = protocol::readonly_data;
  static const std::vector<ReadOnlyKey> keys{
      Decoded<PlayerStats>(readonly_data::kPlayerStats, [](PlayerData& player, PlayerStats value) { player.SetPlayerStats(value); }),
      Decoded<FitnessData>(readonly_data::kFitnessData,
                           [](PlayerData& player, FitnessData value) { player.SetFitnessData(std::move(value)); }),
      Decoded<std::vector<AlienInstance>>(readonly_data::kCaughtAliens,
          [](PlayerData& player, std::vector<AlienInstance> value) { player.SetCaughtAliens(std::move(value)); }),
      Decoded<std::vector<std::string>>(readonly_data::kVisitedHubs,
          [](PlayerData& player, std::vector<std::string> value) { player.SetVisitedHubs(std::move(value)); }),
      Decoded<PlayerInventorySizes>(readonly_data::kInventorySizes,
          [](PlayerData& player, PlayerInventorySizes value) { player.SetInventorySizes(std::move(value)); }),
      // The inventory is built only after this answer, so there are no entries to re-point yet.
      Decoded<PlayerInventoryInstances>(readonly_data::kInventoryInstances,
          [](PlayerData& player, PlayerInventoryInstances value) { player.SetInventoryInstances(std::move(value)); }),
      Decoded<TaskPlayerData>(readonly_data::kTaskData, [](PlayerData&, const TaskPlayerData& value) { ParseTasks(value); }),
      Decoded<EquippedItemTypes>(readonly_data::kEquippedItems,
          [](PlayerData& player, EquippedItemTypes value) { player.SetEquippedItems(std::move(value)); }),
      Decoded<std::vector<EncounteredAlien>>(readonly_data::kEncounteredAliens,
                                             [](PlayerData& player, std::vector<EncounteredAlien> value) {
                                               player.SetEncounteredAliens(std::move(value));
                                             }),
      Decoded<std::vector<TutorialID>>(readonly_data::kTutorialsPlayed,
          [](PlayerData& player, std::vector<TutorialID> value) { player.SetTutorialsPlayed(std::move(value)); }),
  };
  return keys;
}

}  // namespace

// ---- the after-login answer ----

bool ServerResultParser::ParseAllAfterLoginResult(const OnAfterLoginResponse& result) {
  if (result.UpdatedReleaseVersion) {
    const std::string text = "Version " + engine::Application::version() + " not actual. Please download version " +
                             *result.UpdatedReleaseVersion + " to continue";
    DataEvents::OnNewerReleaseRequiredInvoke(text);
    engine::Log::Error(text);
    return false;
  }
  if (!result.ReadOnlyData || result.ReadOnlyData->empty()) {
    engine::Log::Error("ServerResult OnAfterLogin is empty! Returning! ");
    return false;
  }
  ServerData* mirror = Mirror();
  if (!mirror) return false;
  for (const auto& key : ReadOnlyKeys()) {
    const auto found = result.ReadOnlyData->find(std::string(key.Key));
    if (found == result.ReadOnlyData->end()) continue;
    // One unreadable value must not cost the player the rest of the data, nor the login.
    if (!key.Apply(found->second, mirror->Player))
      engine::Log::Error("[ServerResultParser] Read-only value " + std::string(key.Key) +
                         " could not be read; the player's value stays as it was");
  }
  return true;
}

// ---- answers with a save time ----

ParseOutcome ServerResultParser::ParseTasksResult(const ServerResultTasks& result) {
  if (!IsSaveTimeOutdated(result.SaveTime, _lastSaveTimeTasks, RESULT_TYPE_TASKS)) return ParseOutcome::Dropped;
  ParseBaseResult(result);
  if (result.NewTask) DataEvents::OnNewTaskReceivedInvoke(*result.NewTask);
  if (result.ActiveTasks) ParseTasks(*result.ActiveTasks);
  return ParseOutcome::Applied;
}

ParseOutcome ServerResultParser::ParseFitnessResult(const UpdateFitnessDataResponse& result) {
  ServerData* mirror = Mirror();
  if (!mirror || !IsSaveTimeOutdated(result.SaveTime, _lastSaveTimeFitness, RESULT_TYPE_FITNESS))
    return ParseOutcome::Dropped;
  const ParseOutcome outcome = ParseLevellingPartOf(*mirror, LevellingPartOf(result), *result.SaveTime);
  if (result.FitnessData) mirror->Player.SetFitnessData(*result.FitnessData);
  return outcome;
}

ParseOutcome ServerResultParser::ParseServerResultHealthUpdate(const ServerResultHealthUpdateResponse& result) {
  ServerData* mirror = Mirror();
  if (!mirror || !IsSaveTimeOutdated(result.SaveTime, _lastSaveTimeHealthUpdate, RESULT_TYPE_HEALTH_UPDATE))
    return ParseOutcome::Dropped;
  PlayerData& player = mirror->Player;
  if (result.EquippedItems) player.SetEquippedItems(*result.EquippedItems);
  if (result.PlayerStats) player.SetPlayerStats(*result.PlayerStats);
  if (result.PlayerInventoryInstances) ApplyInstances(*mirror, *result.PlayerInventoryInstances);
  if (result.PlayerInventorySizes) player.SetInventorySizes(*result.PlayerInventorySizes);
  return ParseOutcome::Applied;
}

ParseOutcome ServerResultParser::ParseServerResultARStart(const OnARSceneStartResponse& result) {
  ServerData* mirror = Mirror();
  if (!mirror || !IsSaveTimeOutdated(result.SaveTime, _lastSaveTimeARStart, RESULT_TYPE_ARSTART))
    return ParseOutcome::Dropped;
  if (result.NextAlienToFightWith) mirror->Game.NextAlienToFightWith = *result.NextAlienToFightWith;
  if (result.PlayerInventoryInstances) ApplyInstances(*mirror, *result.PlayerInventoryInstances);
  return ParseOutcome::Applied;
}

ParseOutcome ServerResultParser::ParseServerResultAREnd(const OnARSceneEndResponse& result) {
  ServerData* mirror = Mirror();
  if (!mirror || !IsSaveTimeOutdated(result.SaveTime, _lastSaveTimeAREnd, RESULT_TYPE_AREND))
    return ParseOutcome::Dropped;
  const ParseOutcome outcome = ParseLevellingPartOf(*mirror, LevellingPartOf(result), *result.SaveTime);
  PlayerData& player = mirror->Player;
  if (result.CaughtAliens) player.SetCaughtAliens(*result.CaughtAliens);
  if (result.EquippedItemTypes) player.SetEquippedItems(*result.EquippedItemTypes);
  if (result.DeletedItems && !result.DeletedItems->empty()) DataEvents::OnItemDestroyedInvoked(*result.DeletedItems);
  if (result.EncounteredAliens) player.SetEncounteredAliens(*result.EncounteredAliens);
  if (result.InvadedHubs) player.SetInvadedHubs(*result.InvadedHubs);
  return outcome;
}

ParseOutcome ServerResultParser::ParseServerResultDeletedItems(const RemoveItemFromInventoryResponse& result) {
  ServerData* mirror = Mirror();
  if (!mirror || !IsSaveTimeOutdated(result.SaveTime, _lastSaveTimeDeletedItems, RESULT_TYPE_DELETED_ITEMS))
    return ParseOutcome::Dropped;
  ParseServerResultEquippedItems(result, result.SaveTime);
  if (result.InventoryInstances) ApplyInstances(*mirror, *result.InventoryInstances);
  if (result.InventorySizes) mirror->Player.SetInventorySizes(*result.InventorySizes);
  return ParseOutcome::Applied;
}

ParseOutcome ServerResultParser::ParseSpecialRewards(const OnSpecialRewardsGrantedResponse& result) {
  ServerData* mirror = Mirror();
  if (!mirror || !IsSaveTimeOutdated(result.SaveTime, _lastSaveTimeSpecialReward, RESULT_TYPE_SPECIAL_REWARD))
    return ParseOutcome::Dropped;
  if (result.ItemInstances) ApplyInstances(*mirror, *result.ItemInstances);
  if (result.InventorySizes) mirror->Player.SetInventorySizes(*result.InventorySizes);
  if (result.ItemRewards)
    for (const auto& reward : *result.ItemRewards) AddObtainedItems(*mirror, reward.ObtainedItems);
  return ParseOutcome::Applied;
}

ParseOutcome ServerResultParser::ParseInvasionReward(const InvasionRewardResponse& result) {
  ServerData* mirror = Mirror();
  if (!mirror || !IsSaveTimeOutdated(result.SaveTime, _lastSaveTimeInvasion, RESULT_TYPE_INVASION))
    return ParseOutcome::Dropped;
  const ParseOutcome outcome = ParseLevellingPartOf(*mirror, LevellingPartOf(result), *result.SaveTime);
  if (result.SucessfulInvasions) mirror->Player.SetInvadedHubs(*result.SucessfulInvasions);
  return outcome;
}

ParseOutcome ServerResultParser::ParseOnMapUpdateResult(const OnMapUpdateResponse& result) {
  ServerData* mirror = Mirror();
  if (!mirror || !IsSaveTimeOutdated(result.SaveTime, _lastSaveTimeMapUpdate, RESULT_TYPE_MAP_UPDATE))
    return ParseOutcome::Dropped;
  const ParseOutcome outcome = ParseLevellingPartOf(*mirror, LevellingPartOf(result), *result.SaveTime);
  if (result.JoinedInvasions) mirror->Player.SetInvadedHubs(*result.JoinedInvasions);
  return outcome;
}

// ---- answers without a save time ----

void ServerResultParser::ParseBaseResult(const ServerResultBase& result) {
  if (!result.Errors) return;
  for (const auto& error : *result.Errors) engine::Log::Error("ServerResultBase had an error! " + error.ErrorMessage);
}

void ServerResultParser::ParseSimpleResult(const ServerResultSimple& result, const std::function<void()>& callback) {
  ParseBaseResult(result);
  if (!result.ResultOK) {
    engine::Log::Error("SimpleResult had an unsuccesful call!");
    return;
  }
  if (callback) callback();
}

void ServerResultParser::ParseSimpleResultLevelling(const ServerResultSimpleLevelling& result,
                                                    const std::function<void()>& callback) {
  ParseLevellingResult(result);
  if (!result.ResultOK) {
    engine::Log::Error("SimpleResult had an unsuccesful call!");
    return;
  }
  if (callback) callback();
}

void ServerResultParser::ParseHubInvasionResult(const ServerResultHubInvasion& result) {
  ParseBaseResult(result);
  std::string topics;
  if (result.Topics) {
    for (const auto& topic : *result.Topics) {
      if (!topics.empty()) topics += ' ';
      topics += topic;
    }
  }
  engine::Log::Info("[FirebaseManager] INVASION AZURE FUNCTION RESULT OK! Topics sent: " + topics);
}

void ServerResultParser::UpdateInstanceProperties() {
  if (ServerData* mirror = Mirror()) RepointInventoryEntries(*mirror);
}

// ---- clocks ----

bool ServerResultParser::IsSaveTimeOutdated(std::optional<engine::UtcTime> saveTime,
                                            std::optional<engine::UtcTime>& lastSaveTime, std::string_view resultType) {
  if (!saveTime) return false;
  if (lastSaveTime && *saveTime <= *lastSaveTime) {
    const std::string resultTime = protocol::FormatIsoDateTime(*saveTime);
    const std::string lastTime = protocol::FormatIsoDateTime(*lastSaveTime);
    SentryUtils::SendTimerMessage(resultType, resultTime, lastTime);
    engine::Log::Info("[ServerResultParser] " + std::string(resultType) + " answer saved at " + resultTime +
                      " dropped: the last one applied was saved at " + lastTime);
    return false;
  }
  lastSaveTime = saveTime;
  return true;
}

bool ServerResultParser::IsSaveTimeOutdatedOrMissing(std::optional<engine::UtcTime> saveTime,
                                                     std::optional<engine::UtcTime>& lastSaveTime,
                                                     std::string_view resultType) {
  if (saveTime) return IsSaveTimeOutdated(saveTime, lastSaveTime, resultType);
  engine::Log::Error("[ServerResultParser] Save time was not assigned! Please check azure function");
  return true;
}

const std::array<std::pair<std::string_view, ServerResultParser::Clock>, 13>& ServerResultParser::Clocks() {
  static constexpr std::array<std::pair<std::string_view, Clock>, 13> clocks{{
      {RESULT_TYPE_LEVELLING, &ServerResultParser::_lastSaveTimeLevelling},
      {RESULT_TYPE_INVASION, &ServerResultParser::_lastSaveTimeInvasion},
      {RESULT_TYPE_ARSTART, &ServerResultParser::_lastSaveTimeARStart},
      {RESULT_TYPE_AREND, &ServerResultParser::_lastSaveTimeAREnd},
      {RESULT_TYPE_DELETED_ITEMS, &ServerResultParser::_lastSaveTimeDeletedItems},
      {RESULT_TYPE_EQUIPPING, &ServerResultParser::_lastSaveTimeEquipping},
      {RESULT_TYPE_TASKS, &ServerResultParser::_lastSaveTimeTasks},
      {RESULT_TYPE_FITNESS, &ServerResultParser::_lastSaveTimeFitness},
      {RESULT_TYPE_HUB_VISIT, &ServerResultParser::_lastSaveTimeHubVisit},
      {RESULT_TYPE_HUB_OFFLOAD, &ServerResultParser::_lastSaveTimeHubOffload},
      {RESULT_TYPE_HEALTH_UPDATE, &ServerResultParser::_lastSaveTimeHealthUpdate},
      {RESULT_TYPE_MAP_UPDATE, &ServerResultParser::_lastSaveTimeMapUpdate},
      {RESULT_TYPE_SPECIAL_REWARD, &ServerResultParser::_lastSaveTimeSpecialReward},
  }};
  return clocks;
}

void ServerResultParser::ResetSaveTimes() {
  for (const auto& [name, clock] : Clocks()) (this->*clock).reset();
}

std::optional<engine::UtcTime> ServerResultParser::LastSaveTime(std::string_view resultType) const {
  for (const auto& [name, clock] : Clocks())
    if (name == resultType) return this->*clock;
  return std::nullopt;
}

// ---- the steps behind the generic operations ----

ParseOutcome ServerResultParser::ParseLevellingPart(const LevellingPart& part,
                                                    std::optional<engine::UtcTime> saveTime) {
  ServerData* mirror = Mirror();
  if (!mirror || !IsSaveTimeOutdatedOrMissing(saveTime, _lastSaveTimeLevelling, RESULT_TYPE_LEVELLING))
    return ParseOutcome::Dropped;
  ApplyLevellingPart(*mirror, part);
  return ParseOutcome::Applied;
}

ParseOutcome ServerResultParser::ParseLevellingPartOf(ServerData& mirror, const LevellingPart& part,
                                                      engine::UtcTime saveTime) {
  if (!IsSaveTimeOutdated(saveTime, _lastSaveTimeLevelling, RESULT_TYPE_LEVELLING))
    return ParseOutcome::AppliedExceptLevelling;
  ApplyLevellingPart(mirror, part);
  return ParseOutcome::Applied;
}

ParseOutcome ServerResultParser::ParseHubVisit(const LevellingPart& part, std::optional<engine::UtcTime> saveTime,
                                               const std::optional<std::vector<std::string>>& visitedHubs,
                                               const std::optional<HubData>& hubInfo) {
  ServerData* mirror = Mirror();
  if (!mirror || !IsSaveTimeOutdated(saveTime, _lastSaveTimeHubVisit, RESULT_TYPE_HUB_VISIT))
    return ParseOutcome::Dropped;
  const ParseOutcome outcome = ParseLevellingPartOf(*mirror, part, *saveTime);
  if (visitedHubs) mirror->Player.SetVisitedHubs(*visitedHubs);
  if (hubInfo) mirror->Game.LastHubVisited = *hubInfo;
  return outcome;
}

ParseOutcome ServerResultParser::ParseAlienDropOff(const LevellingPart& part, std::optional<engine::UtcTime> saveTime,
                                                   const std::optional<HubData>& updatedHub,
                                                   const std::optional<std::vector<AlienInstance>>& caughtAliens) {
  ServerData* mirror = Mirror();
  if (!mirror || !IsSaveTimeOutdated(saveTime, _lastSaveTimeHubOffload, RESULT_TYPE_HUB_OFFLOAD))
    return ParseOutcome::Dropped;
  const ParseOutcome outcome = ParseLevellingPartOf(*mirror, part, *saveTime);
  if (updatedHub) mirror->Game.LastHubVisited = *updatedHub;
  if (caughtAliens) mirror->Player.SetCaughtAliens(*caughtAliens);
  return outcome;
}

ParseOutcome ServerResultParser::ParseEquippedItems(const std::optional<EquippedItemTypes>& equippedItems,
                                                    std::optional<engine::UtcTime> saveTime) {
  ServerData* mirror = Mirror();
  if (!mirror || !IsSaveTimeOutdatedOrMissing(saveTime, _lastSaveTimeEquipping, RESULT_TYPE_EQUIPPING))
    return ParseOutcome::Dropped;
  if (equippedItems) mirror->Player.SetEquippedItems(*equippedItems);
  return ParseOutcome::Applied;
}

ParseOutcome ServerResultParser::ParseInventoryItems(const std::optional<EquippedItemTypes>& equippedItems,
                                                     const std::optional<PlayerInventoryInstances>& instances,
                                                     const std::optional<PlayerInventorySizes>& sizes,
                                                     std::optional<engine::UtcTime> saveTime) {
  ServerData* mirror = Mirror();
  if (!mirror || !IsSaveTimeOutdatedOrMissing(saveTime, _lastSaveTimeEquipping, RESULT_TYPE_EQUIPPING))
    return ParseOutcome::Dropped;
  if (equippedItems) mirror->Player.SetEquippedItems(*equippedItems);
  if (instances) ApplyInstances(*mirror, *instances);
  if (sizes) mirror->Player.SetInventorySizes(*sizes);
  return ParseOutcome::Applied;
}

}  // namespace game
