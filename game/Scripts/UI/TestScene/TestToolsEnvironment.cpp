/*
 * Decides from the settings' environment whether the test tools may run, and gives their callers
 * the testing mark and the data mirror.
 */
#include "Scripts/UI/TestScene/TestToolsEnvironment.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Data/Local/PersistentData.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Scriptables/DesignerAsset.h"
#include "engine/Log.h"

namespace game {

bool InDevelopmentEnvironment() {
  // Nothing is kept between calls: the asset answers until the game manager exists, and the
  // manager's settings from then on.
  const OrbitsnareSettings settings = GameManager::Exist()
                                          ? GameManager::Instance()->_gameSettings
                                          : LoadDesignerAsset<OrbitsnareSettings>("Settings/OrbitsnareSettings");
  return settings.CurrentEnvironment == OrbitsnareSettings::Environment::Development;
}

bool TestToolsAllowed(const std::string& component) {
  if (InDevelopmentEnvironment()) return true;
  engine::Log::Warning("[" + component + "] - The test tools are for the development environment only");
  return false;
}

// The mark lives in memory for the run, the same for every reader.
void MarkTesting(bool testing) { PersistentData().SetIsTesting(testing); }

ServerData* TestedMirror() {
  // The plain pointer returned does not own the mirror, and is null both without a storage and
  // while the storage holds no mirror.
  if (!LocalDataStorage::Exist()) return nullptr;
  auto& data = LocalDataStorage::Instance()->ServerData;
  return data ? data.Get() : nullptr;
}

}  // namespace game
