#include "Scripts/UI/TestTools/TestDirectionPage.h"

#include "Scripts/Manager/GameManager.h"
#include "Scripts/UI/TestTools/TestToolsEnvironment.h"

namespace game {

void TestDirectionPage::ChangeServerEnabled(bool enabled) {
  if (!TestToolsAllowed(_settings, "TestDirectionPage")) return;
  GameManager::Instance()->IsServerEnabled = enabled;
}

}  // namespace game
