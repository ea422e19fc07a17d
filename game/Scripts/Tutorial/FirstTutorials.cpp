#include "Scripts/Tutorial/FirstTutorials.h"

#include "Scripts/Tutorial/TutorialManager.h"

namespace game {

bool FirstTutorialsPending() {
  TutorialManager* tutorials = TutorialManager::Instance();
  if (!tutorials || !tutorials->TutorialsEnabled()) return false;
  return !(tutorials->HasTutorialBeenPlayed(TutorialID::StarterPack) &&
           tutorials->HasTutorialBeenPlayed(TutorialID::FirstEquipScreen));
}

}  // namespace game
