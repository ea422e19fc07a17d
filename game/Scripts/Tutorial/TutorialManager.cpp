#include "Scripts/Tutorial/TutorialManager.h"

#include <algorithm>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Manager/ScreenManager.h"

namespace game {

bool TutorialManager::HasTutorialBeenPlayed(TutorialID tutorialId) const {
  const LocalDataStorage* storage = LocalDataStorage::Instance();
  if (!storage || !storage->ServerData) return false;
  const auto& played = storage->ServerData->Player.TutorialsPlayed();
  return played && std::find(played->begin(), played->end(), tutorialId) != played->end();
}

bool TutorialManager::HasTutorial(TutorialID tutorialId) const {
  return std::any_of(_tutorials.begin(), _tutorials.end(),
                     [tutorialId](const TutorialTemplate& entry) { return entry.Id == tutorialId; });
}

bool TutorialManager::IsTutorialPlaying(TutorialID tutorialId) const {
  return _currentTutorial && _currentTutorialId == tutorialId;
}

void TutorialManager::InstantiateTutorial(TutorialID tutorialId, bool allowMultipleTutorialsAtOnce) {
  if (_currentTutorial && !allowMultipleTutorialsAtOnce) {
    engine::Log::Error("[TutorialManager] Trying to spawn tutorial " + EnumName(tutorialId) +
                       ", but there is already tutorial " + EnumName(_currentTutorialId) + " playing. Returning");
    return;
  }
  const auto found = std::find_if(_tutorials.begin(), _tutorials.end(),
                                  [tutorialId](const TutorialTemplate& entry) { return entry.Id == tutorialId; });
  ScreenManager* screens = ScreenManager::Instance();
  if (found == _tutorials.end() || !screens) {
    engine::Log::Error("[TutorialManager] Cannot spawn tutorial " + EnumName(tutorialId) + "! Check if it exists!");
    return;
  }
  auto tutorial = engine::Instantiate(found->Template, engine::RefTo(&screens->ParentCanvas()->gameObject()));
  if (!tutorial) return;
  _currentTutorial = tutorial;
  _currentTutorialId = tutorialId;
}

}  // namespace game
