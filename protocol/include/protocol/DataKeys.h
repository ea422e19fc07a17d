#pragma once
// The keys under which the backend keeps a title's and a player's data.
namespace protocol {

// The player's read-only data: the rules write it, the client only reads it. In the order the
// client applies it after "OnAfterLogin".
namespace readonly_data {
inline constexpr const char* kPlayerStats = "PlayerStats";
inline constexpr const char* kFitnessData = "FitnessData";
inline constexpr const char* kCaughtAliens = "CaughtAliens";
inline constexpr const char* kVisitedHubs = "VisitedHubs";
inline constexpr const char* kInventorySizes = "InventorySizes";
inline constexpr const char* kInventoryInstances = "InventoryItemInstances";
inline constexpr const char* kTaskData = "TaskData";
inline constexpr const char* kEquippedItems = "EquippedItems";
inline constexpr const char* kEncounteredAliens = "EncounteredAliens";
inline constexpr const char* kTutorialsPlayed = "TutorialsPlayed";
inline constexpr const char* kAll[] = {kPlayerStats,   kFitnessData,        kCaughtAliens, kVisitedHubs,
                                       kInventorySizes, kInventoryInstances, kTaskData,     kEquippedItems,
                                       kEncounteredAliens, kTutorialsPlayed};
}  // namespace readonly_data

// The title data: the designers' rules, each key a JSON value.
namespace title_data {
inline constexpr const char* kFitnessData = "FitnessData";
inline constexpr const char* kAlienXPList = "AlienXPList";
inline constexpr const char* kAlienData = "AlienData";
inline constexpr const char* kDefaultInventorySizes = "DefaultInventorySizes";
inline constexpr const char* kLevellingData = "LevellingData";
inline constexpr const char* kLevelRewardData = "LevelRewardData";
inline constexpr const char* kHubData = "HubData";
inline constexpr const char* kTasks = "Tasks";
inline constexpr const char* kDamageTypesSetup = "DamageTypesSetup";
inline constexpr const char* kInvasionsSetup = "InvasionsSetup";
}  // namespace title_data

// The player's user data: the only data the client writes itself.
namespace user_data {
inline constexpr const char* kPlayerFitnessInfo = "PlayerFitnessInfo";  // {"Weight": kg, "Height": cm}
}  // namespace user_data

}  // namespace protocol
