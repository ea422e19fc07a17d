#pragma once
// The records and objects the event hubs carry; the hubs only pass them on.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/Enumerations.h"

namespace protocol {
struct AlienInstance;
struct ItemInfo;
struct PlayerStats;
struct LevelUpData;
struct DefaultInventorySizes;
struct PlayerInventoryInstances;
struct TaskPlayerData;
struct ActiveTaskData;
struct EquippedItemTypes;
struct InvadedHubData;
struct MapHubUpdateResult;
}  // namespace protocol

namespace game {

struct FitnessData;
using protocol::PlayerStats;
using protocol::LevelUpData;
using protocol::AlienInstance;
using protocol::DefaultInventorySizes;
using protocol::PlayerInventoryInstances;
using protocol::TaskPlayerData;
using protocol::ActiveTaskData;
using protocol::ItemInfo;
using protocol::EquippedItemTypes;
struct EncounteredAlien;
using protocol::InvadedHubData;
using protocol::MapHubUpdateResult;
enum class RewardLabel;
using HubState = protocol::HubState;

class GameScreen;
class Spaceship;
class InventoryScreen;
class InventoryItemInstance;
class AlienBagScreen;
class Hub;

}  // namespace game
