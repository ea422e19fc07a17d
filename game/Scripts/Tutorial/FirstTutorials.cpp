/*
 * Tells whether the starter-pack or first-equip tutorial is listed but not yet played; the answer
 * is false without a manager or with tutorials off.
 */
#include "Scripts/Tutorial/FirstTutorials.h"

#include "Scripts/Tutorial/TutorialManager.h"

namespace game {

bool FirstTutorialsPending() {
  TutorialManager* tutorials = TutorialManager::Instance();
  if (!tutorials || !tutorials->TutorialsEnabled()) return false;
  const auto pending = [tutorials](TutorialID id) {
    return tutorials->HasTutorial(id) && !tutorials->HasTutorialBeenPlayed(id);
  };
  return pending(TutorialID::StarterPack) || pending(TutorialID::FirstEquipScreen);
}

}  // namespace game
