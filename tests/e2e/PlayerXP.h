#pragma once
// The player's experience as the game's copy of the backend's data holds it.
#include <string>

#include "Scripts/AR/ARFightResult.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"

inline int TotalXP() {
  const auto& stats = game::LocalDataStorage::Instance()->ServerData->Player.PlayerStats();
  return stats ? stats->PrevLevelXP + stats->CurrentLevelXP : -1;
}

// What killing an alien of that kind pays, by the title data.
inline int KillXPOf(const std::string& alienFriendlyId) {
  const auto& title = game::LocalDataStorage::Instance()->ServerData->Title;
  const auto* kind = title.AlienTitleData ? title.AlienTitleData->GetProperties(alienFriendlyId) : nullptr;
  return kind ? title.GetXPForAlien(static_cast<int>(game::ARFightResult::ALIEN_KILLED), kind->AlienTier) : -1;
}

// What catching an alien of that kind pays, by the title data.
inline int CatchXPOf(const std::string& alienFriendlyId) {
  const auto& title = game::LocalDataStorage::Instance()->ServerData->Title;
  const auto* kind = title.AlienTitleData ? title.AlienTitleData->GetProperties(alienFriendlyId) : nullptr;
  return kind ? title.GetXPForAlien(static_cast<int>(game::ARFightResult::ALIEN_CAUGHT), kind->AlienTier) : -1;
}
