#include "Scripts/Core/Tutorials/FirstTutorials.h"

#include "Scripts/Core/Tutorials/Tutorials.h"

namespace game {

bool FirstTutorialsPending() {
  const Tutorials* tutorials = Tutorials::Live();
  if (!tutorials || !tutorials->TutorialsEnabled()) return false;
  const auto pending = [tutorials](TutorialID id) {
    return tutorials->HasTutorial(id) && !tutorials->HasTutorialBeenPlayed(id);
  };
  return pending(TutorialID::StarterPack) || pending(TutorialID::FirstEquipScreen);
}

}  // namespace game
