/*
 * Picks the source of the AR flag: the scene manager if one exists, otherwise the saved local
 * data.
 */
#include "Scripts/AR/FightMode.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Manager/LoadSceneManager.h"

namespace game::FightMode {

bool UsesAR() {
  if (LoadSceneManager::Exist()) return LoadSceneManager::Instance()->FightUsesAR();
  return LocalDataStorage::Instance()->PersistentData.UseAR();
}

}  // namespace game::FightMode
