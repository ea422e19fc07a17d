/*
 * Gives the HUD widgets guarded reads of the backend mirror and login state, testing that each
 * singleton exists before using it.
 */
#include "Scripts/UI/MapUI/Hud/HudData.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Manager/PlayFabManager.h"

namespace game::hud {

ServerData* Mirror() {
  if (!LocalDataStorage::Exist()) return nullptr;
  auto& data = LocalDataStorage::Instance()->ServerData;
  return data ? data.Get() : nullptr;
}

bool PlayerLoggedIn() { return PlayFabManager::Exist() && PlayFabManager::Instance()->IsLoggedIn(); }

}  // namespace game::hud
