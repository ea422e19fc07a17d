#pragma once
// News of the player's data, raised once the backend's answer has been applied; and the answers' news
// that the data layer leaves to those above it (the tasks to the task manager, a newer release to
// the screens).
#include <string>

#include "Scripts/Core/Events/EventPayloads.h"
#include "engine/Event.h"

namespace game {

struct DataEvents {
  static engine::Event<const FitnessData&>& OnFitnessDataChanged();
  static engine::Event<const PlayerStats&>& OnPlayerStatsChanged();
  static engine::Event<const std::vector<LevelUpData>&>& OnLevelChanged();
  static engine::Event<const std::vector<AlienInstance>&>& OnCaughtAliensListChanged();
  static engine::Event<const std::vector<std::string>&>& OnVisitedHubListChanged();
  static engine::Event<const DefaultInventorySizes&>& OnPlayerInventorySizesChanged();
  static engine::Event<const PlayerInventoryInstances&>& OnPlayerInventoryInstancesChanged();
  static engine::Event<const TaskPlayerData&>& OnPlayerTaskDataChanged();
  static engine::Event<const std::vector<ItemInfo>&>& OnItemDestroyed();
  static engine::Event<const EquippedItemTypes&>& OnEquippedItemsDataChanged();
  static engine::Event<const std::vector<EncounteredAlien>&>& OnEncounteredAliensDataChanged();
  static engine::Event<const std::vector<ItemInfo>&>& OnItemsObtained();
  static engine::Event<const std::vector<ItemInfo>&, RewardLabel>& OnRewardedItemsObtained();
  static engine::Event<const std::vector<InvadedHubData>&>& OnInvadedHubsDataChanged();
  static engine::Event<const TaskPlayerData&>& OnTaskListReceived();
  static engine::Event<const ActiveTaskData&>& OnNewTaskReceived();
  // The text that tells the player to download the newer release before going on.
  static engine::Event<const std::string&>& OnNewerReleaseRequired();

  static void OnFitnessDataChangedInvoke(const FitnessData& fitnessData);
  static void OnPlayerStatsChangedInvoke(const PlayerStats& playerStats);
  static void OnLevelChangedInvoke(const std::vector<LevelUpData>& levelUpData);
  static void OnCaughtAliensListChangedInvoke(const std::vector<AlienInstance>& aliensCaught);
  static void OnVisitedHubListChangedInvoke(const std::vector<std::string>& visitedHubs);
  static void OnPlayerInventorySizesChangedInvoke(const DefaultInventorySizes& playerInventoryData);
  static void OnPlayerInventoryInstancesChangedInvoke(const PlayerInventoryInstances& playerInventoryData);
  static void OnPlayerTaskDataChangedInvoke(const TaskPlayerData& taskData);
  static void OnItemDestroyedInvoked(const std::vector<ItemInfo>& deletedItems);
  static void OnEquippedItemsDataChangedInvoke(const EquippedItemTypes& equippedItems);
  static void OnAliensEncounteredDataChangedInvoke(const std::vector<EncounteredAlien>& encounteredAliens);
  static void OnItemsObtainedInvoke(const std::vector<ItemInfo>& obtainedItems);
  static void OnRewardedItemsObtainedInvoke(const std::vector<ItemInfo>& obtainedItems, RewardLabel rewardLabel);
  static void OnInvadedHubsDataChangedInvoke(const std::vector<InvadedHubData>& invadedHubs);
  static void OnTaskListReceivedInvoke(const TaskPlayerData& tasks);
  static void OnNewTaskReceivedInvoke(const ActiveTaskData& task);
  static void OnNewerReleaseRequiredInvoke(const std::string& text);
};

}  // namespace game
