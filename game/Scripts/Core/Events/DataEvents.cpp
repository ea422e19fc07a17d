#include "Scripts/Core/Events/DataEvents.h"

#include "engine/RunState.h"

namespace game {

namespace {

struct DataEventsState {
  engine::Event<const FitnessData&> OnFitnessDataChanged;
  engine::Event<const PlayerStats&> OnPlayerStatsChanged;
  engine::Event<const std::vector<LevelUpData>&> OnLevelChanged;
  engine::Event<const std::vector<AlienInstance>&> OnCaughtAliensListChanged;
  engine::Event<const std::vector<std::string>&> OnVisitedHubListChanged;
  engine::Event<const DefaultInventorySizes&> OnPlayerInventorySizesChanged;
  engine::Event<const PlayerInventoryInstances&> OnPlayerInventoryInstancesChanged;
  engine::Event<const TaskPlayerData&> OnPlayerTaskDataChanged;
  engine::Event<const std::vector<ItemInfo>&> OnItemDestroyed;
  engine::Event<const EquippedItemTypes&> OnEquippedItemsDataChanged;
  engine::Event<const std::vector<EncounteredAlien>&> OnEncounteredAliensDataChanged;
  engine::Event<const std::vector<ItemInfo>&> OnItemsObtained;
  engine::Event<const std::vector<ItemInfo>&, RewardLabel> OnRewardedItemsObtained;
  engine::Event<const std::vector<InvadedHubData>&> OnInvadedHubsDataChanged;
  engine::Event<const TaskPlayerData&> OnTaskListReceived;
  engine::Event<const ActiveTaskData&> OnNewTaskReceived;
  engine::Event<const std::string&> OnNewerReleaseRequired;
};
DataEventsState& State() { return engine::RunState<DataEventsState>(); }
}  // namespace

engine::Event<const FitnessData&>& DataEvents::OnFitnessDataChanged() { return State().OnFitnessDataChanged; }
engine::Event<const PlayerStats&>& DataEvents::OnPlayerStatsChanged() { return State().OnPlayerStatsChanged; }
engine::Event<const std::vector<LevelUpData>&>& DataEvents::OnLevelChanged() { return State().OnLevelChanged; }
engine::Event<const std::vector<AlienInstance>&>& DataEvents::OnCaughtAliensListChanged() { return State().OnCaughtAliensListChanged; }
engine::Event<const std::vector<std::string>&>& DataEvents::OnVisitedHubListChanged() { return State().OnVisitedHubListChanged; }
engine::Event<const DefaultInventorySizes&>& DataEvents::OnPlayerInventorySizesChanged() { return State().OnPlayerInventorySizesChanged; }
engine::Event<const PlayerInventoryInstances&>& DataEvents::OnPlayerInventoryInstancesChanged() { return State().OnPlayerInventoryInstancesChanged; }
engine::Event<const TaskPlayerData&>& DataEvents::OnPlayerTaskDataChanged() { return State().OnPlayerTaskDataChanged; }
engine::Event<const std::vector<ItemInfo>&>& DataEvents::OnItemDestroyed() { return State().OnItemDestroyed; }
engine::Event<const EquippedItemTypes&>& DataEvents::OnEquippedItemsDataChanged() { return State().OnEquippedItemsDataChanged; }
engine::Event<const std::vector<EncounteredAlien>&>& DataEvents::OnEncounteredAliensDataChanged() { return State().OnEncounteredAliensDataChanged; }
engine::Event<const std::vector<ItemInfo>&>& DataEvents::OnItemsObtained() { return State().OnItemsObtained; }
engine::Event<const std::vector<ItemInfo>&, RewardLabel>& DataEvents::OnRewardedItemsObtained() { return State().OnRewardedItemsObtained; }
engine::Event<const std::vector<InvadedHubData>&>& DataEvents::OnInvadedHubsDataChanged() { return State().OnInvadedHubsDataChanged; }
engine::Event<const TaskPlayerData&>& DataEvents::OnTaskListReceived() { return State().OnTaskListReceived; }
engine::Event<const ActiveTaskData&>& DataEvents::OnNewTaskReceived() { return State().OnNewTaskReceived; }
engine::Event<const std::string&>& DataEvents::OnNewerReleaseRequired() { return State().OnNewerReleaseRequired; }

void DataEvents::OnFitnessDataChangedInvoke(const FitnessData& fitnessData) { State().OnFitnessDataChanged.Invoke(fitnessData); }
void DataEvents::OnPlayerStatsChangedInvoke(const PlayerStats& playerStats) { State().OnPlayerStatsChanged.Invoke(playerStats); }
void DataEvents::OnLevelChangedInvoke(const std::vector<LevelUpData>& levelUpData) { State().OnLevelChanged.Invoke(levelUpData); }
void DataEvents::OnCaughtAliensListChangedInvoke(const std::vector<AlienInstance>& aliensCaught) { State().OnCaughtAliensListChanged.Invoke(aliensCaught); }
void DataEvents::OnVisitedHubListChangedInvoke(const std::vector<std::string>& visitedHubs) { State().OnVisitedHubListChanged.Invoke(visitedHubs); }
void DataEvents::OnPlayerInventorySizesChangedInvoke(const DefaultInventorySizes& playerInventoryData) { State().OnPlayerInventorySizesChanged.Invoke(playerInventoryData); }
void DataEvents::OnPlayerInventoryInstancesChangedInvoke(const PlayerInventoryInstances& playerInventoryData) { State().OnPlayerInventoryInstancesChanged.Invoke(playerInventoryData); }
void DataEvents::OnPlayerTaskDataChangedInvoke(const TaskPlayerData& taskData) { State().OnPlayerTaskDataChanged.Invoke(taskData); }
void DataEvents::OnItemDestroyedInvoked(const std::vector<ItemInfo>& deletedItems) { State().OnItemDestroyed.Invoke(deletedItems); }
void DataEvents::OnEquippedItemsDataChangedInvoke(const EquippedItemTypes& equippedItems) { State().OnEquippedItemsDataChanged.Invoke(equippedItems); }
void DataEvents::OnAliensEncounteredDataChangedInvoke(const std::vector<EncounteredAlien>& encounteredAliens) { State().OnEncounteredAliensDataChanged.Invoke(encounteredAliens); }
void DataEvents::OnItemsObtainedInvoke(const std::vector<ItemInfo>& obtainedItems) { State().OnItemsObtained.Invoke(obtainedItems); }
void DataEvents::OnRewardedItemsObtainedInvoke(const std::vector<ItemInfo>& obtainedItems, RewardLabel rewardLabel) { State().OnRewardedItemsObtained.Invoke(obtainedItems, rewardLabel); }
void DataEvents::OnInvadedHubsDataChangedInvoke(const std::vector<InvadedHubData>& invadedHubs) { State().OnInvadedHubsDataChanged.Invoke(invadedHubs); }
void DataEvents::OnTaskListReceivedInvoke(const TaskPlayerData& tasks) { State().OnTaskListReceived.Invoke(tasks); }
void DataEvents::OnNewTaskReceivedInvoke(const ActiveTaskData& task) { State().OnNewTaskReceived.Invoke(task); }
void DataEvents::OnNewerReleaseRequiredInvoke(const std::string& text) { State().OnNewerReleaseRequired.Invoke(text); }

}  // namespace game
