#pragma once
// The in-memory copy of the player's state on the backend. Every data property starts as none and
// is replaced whole by its setter, which then raises the property's one `DataEvents` event with
// the new value, so screens listen instead of polling. Nothing here is stored on the device.
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Aliens/AlienInstance.h"
#include "Scripts/Core/Data/Aliens/EncounteredAlien.h"
#include "Scripts/Core/Data/Hubs/InvadedHubData.h"
#include "Scripts/Core/Data/Inventory/EquippedItemTypes.h"
#include "Scripts/Core/Data/Inventory/PlayerInventoryInstances.h"
#include "Scripts/Core/Data/Inventory/PlayerInventorySizes.h"
#include "Scripts/Core/Data/Player/FitnessData.h"
#include "protocol/DataKeys.h"
#include "Scripts/Core/Data/Player/LevelUpData.h"
#include "Scripts/Core/Data/Player/PlayerFitnessInfo.h"
#include "Scripts/Core/Data/Player/PlayerStats.h"
#include "Scripts/Core/Data/Player/TaskPlayerData.h"
#include "Scripts/Core/Data/Player/TutorialID.h"

namespace game {

class PlayerData {
 public:
  // The backend user-data key that holds the player's body measures.
  static inline const std::string PLAYFABKEY_PLAYER_FITNESSINFO = protocol::user_data::kPlayerFitnessInfo;

  std::string DisplayName;                                   // plain field: raises nothing
  std::optional<game::PlayerFitnessInfo> PlayerFitnessInfo;  // plain field: raises nothing

  const std::optional<std::vector<LevelUpData>>& LevelsReached() const { return _levelsReached; }
  // Mutable, because the fitness counter changes the record in place and raises the event itself.
  std::optional<game::FitnessData>& FitnessData() { return _fitnessData; }
  const std::optional<game::FitnessData>& FitnessData() const { return _fitnessData; }
  const std::optional<game::PlayerStats>& PlayerStats() const { return _playerStats; }
  // Mutable, because task rewards change the list in place, without an event.
  std::optional<std::vector<AlienInstance>>& CaughtAliens() { return _caughtAliens; }
  const std::optional<std::vector<AlienInstance>>& CaughtAliens() const { return _caughtAliens; }
  const std::optional<std::vector<std::string>>& VisitedHubs() const { return _visitedHubs; }
  // Mutable, because the item screens change favourite marks in place in these records.
  std::optional<PlayerInventorySizes>& InventorySizes() { return _inventorySizes; }
  const std::optional<PlayerInventorySizes>& InventorySizes() const { return _inventorySizes; }
  std::optional<PlayerInventoryInstances>& InventoryInstances() { return _inventoryInstances; }
  const std::optional<PlayerInventoryInstances>& InventoryInstances() const { return _inventoryInstances; }
  const std::optional<TaskPlayerData>& TaskData() const { return _taskData; }
  std::optional<EquippedItemTypes>& EquippedItems() { return _equippedItems; }
  const std::optional<EquippedItemTypes>& EquippedItems() const { return _equippedItems; }
  const std::optional<std::vector<EncounteredAlien>>& EncounteredAliens() const { return _encounteredAliens; }
  const std::optional<std::vector<InvadedHubData>>& InvadedHubs() const { return _invadedHubs; }
  const std::optional<std::vector<TutorialID>>& TutorialsPlayed() const { return _tutorialsPlayed; }

  void SetLevelsReached(std::vector<LevelUpData> value);
  void SetFitnessData(game::FitnessData value);
  void SetPlayerStats(game::PlayerStats value);
  void SetCaughtAliens(std::vector<AlienInstance> value);
  void SetVisitedHubs(std::vector<std::string> value);
  void SetInventorySizes(PlayerInventorySizes value);
  void SetInventoryInstances(PlayerInventoryInstances value);
  void SetTaskData(TaskPlayerData value);
  void SetEquippedItems(EquippedItemTypes value);
  void SetEncounteredAliens(std::vector<EncounteredAlien> value);
  void SetInvadedHubs(std::vector<InvadedHubData> value);
  void SetTutorialsPlayed(std::vector<TutorialID> value);  // only stores

 private:
  std::optional<std::vector<LevelUpData>> _levelsReached;
  std::optional<game::FitnessData> _fitnessData;
  std::optional<game::PlayerStats> _playerStats;
  std::optional<std::vector<AlienInstance>> _caughtAliens;
  std::optional<std::vector<std::string>> _visitedHubs;
  std::optional<PlayerInventorySizes> _inventorySizes;
  std::optional<PlayerInventoryInstances> _inventoryInstances;
  std::optional<TaskPlayerData> _taskData;
  std::optional<EquippedItemTypes> _equippedItems;
  std::optional<std::vector<EncounteredAlien>> _encounteredAliens;
  std::optional<std::vector<InvadedHubData>> _invadedHubs;
  std::optional<std::vector<TutorialID>> _tutorialsPlayed;
};

}  // namespace game
