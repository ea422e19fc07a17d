#include "Scripts/UI/TestTools/TestLevellingData.h"

#include "Scripts/Core/Data/Local/PersistentData.h"
#include "Scripts/Core/Utils/PlayerPrefWrapper.h"
#include "Scripts/UI/TestTools/TestToolsEnvironment.h"

namespace game {

void TestLevellingData::DeleteLastValuesSeen() {
  if (!TestToolsAllowed(_settings, "TestLevellingData")) return;
  PlayerPrefWrapper::DeleteKey(PersistentData::LAST_LEVEL_SEEN);
  PlayerPrefWrapper::DeleteKey(PersistentData::LAST_HEALTH_SEEN);
}

}  // namespace game
