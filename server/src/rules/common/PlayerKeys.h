#pragma once
// Where a player's data lives. The read-only keys are what "OnAfterLogin" hands the client (each a
// JSON value, stored by the PlayerStore); the state keys are the rules' own bookkeeping, kept
// beside them and never sent. ReadKey gives a key's new-account default when it is missing or
// unreadable, so a rule never fails on a player that was not seeded yet.
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "protocol/DataKeys.h"
#include "server/PlayerStore.h"

namespace server::rules::keys {

// Read-only data: the contract's keys, in the order the client applies it. "InventorySizes" is
// derived in part by the store, "InventoryItemInstances" wholly.
using namespace protocol::readonly_data;

// The rules' own state (PlayerStore::State).
inline constexpr const char* kSeeded = "Seeded";                         // true once the account was seeded
inline constexpr const char* kSpecialRewards = "SpecialRewardsGranted";  // [reward ID]
inline constexpr const char* kNextTaskId = "NextTaskId";                 // int
inline constexpr const char* kFitnessClock = "FitnessClock";             // see player/FitnessDays
// true once the combat tutorial's fight was reported and its alien kept: the first-fight reward
// may follow it, and a second report pays nothing.
inline constexpr const char* kTutorialFightPaid = "TutorialFightPaid";
// {"HubId": text, "Time": ISO 8601}: written by "OnHubVisited"; the heal room needs a fresh one.
inline constexpr const char* kLastHubVisit = "LastHubVisit";
// int minutes east of UTC, taken from the device time of the last "OnARFightStart": the player's
// local day for the fitness counts.
inline constexpr const char* kUtcOffsetMinutes = "UtcOffsetMinutes";

}  // namespace server::rules::keys

namespace server::rules {

// The stored value of a read-only key (not the two derived ones), or its new-account default.
nlohmann::json ReadKey(const PlayerStore& player, const std::string& key);
void WriteKey(PlayerStore& player, const std::string& key, const nlohmann::json& value);
// The new-account default of a read-only key; "InventorySizes" needs the title's defaults, see
// NewAccount.h.
nlohmann::json DefaultOf(const std::string& key);

// EquippedItemTypes with the slot counts of a new account: weapons 2, items 3, shields 1, one
// outfit per outfit kind (7).
nlohmann::json DefaultEquippedItems();

// The rules' own state, or fallback.
nlohmann::json ReadState(const PlayerStore& player, const std::string& key, const nlohmann::json& fallback);

// For "OnHubVisited": the heal room of that hub may be used for a while after.
void RecordHubVisit(PlayerStore& player, const std::string& hubId, UtcTime when);
// For "OnARFightStart": the UTC offset of the device's local time, which sets the player's day.
void RecordUtcOffset(PlayerStore& player, std::chrono::minutes offset);

}  // namespace server::rules
