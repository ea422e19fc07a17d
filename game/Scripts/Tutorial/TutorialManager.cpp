/*
 * Finds a tutorial in the designer's list, makes its overlay under the screen manager's canvas and
 * keeps a reference to the player on it. That reference alone answers whether a tutorial is
 * playing. The player's end event is passed on to the manager's listeners, and the player then
 * destroys its own overlay; DestroyCurrentTutorial removes it early without that event.
 */
#include "Scripts/Tutorial/TutorialManager.h"

#include <algorithm>

#include "Scripts/Tutorial/TutorialPlayer.h"
#include "Scripts/UI/Screens/ScreenManager.h"

namespace game {

bool TutorialManager::HasTutorial(TutorialID tutorialId) const {
  return std::any_of(TutorialList.begin(), TutorialList.end(),
                     [tutorialId](const TutorialTemplate& entry) { return entry.Id == tutorialId; });
}

bool TutorialManager::IsTutorialPlaying(TutorialID tutorialId) const {
  return _currentTutorial && _currentTutorial->TutorialID == tutorialId;
}

bool TutorialManager::IsAnyTutorialPlaying() const { return static_cast<bool>(_currentTutorial); }

void TutorialManager::InstantiateTutorial(TutorialID tutorialId, bool allowMultipleTutorialsAtOnce) {
  if (_currentTutorial && !allowMultipleTutorialsAtOnce) {
    engine::Log::Error("[TutorialManager] Trying to spawn tutorial " + EnumName(tutorialId) +
                       ", but there is already tutorial " + EnumName(_currentTutorial->TutorialID) +
                       " playing. Returning");
    return;
  }
  const auto found = std::find_if(TutorialList.begin(), TutorialList.end(),
                                  [tutorialId](const TutorialTemplate& entry) { return entry.Id == tutorialId; });
  if (found == TutorialList.end()) {
    engine::Log::Error("[TutorialManager] Cannot spawn tutorial " + EnumName(tutorialId) + "! Check if it exists!");
    return;
  }
  SpawnTutorial(*found);
}

void TutorialManager::SpawnTutorial(const TutorialTemplate& tutorial) {
  ScreenManager* screens = ScreenManager::Instance();
  const auto canvas = screens ? screens->ParentCanvas() : engine::Ref<ui::Canvas>{};
  auto object = canvas ? engine::Instantiate(tutorial.Template, engine::RefTo(&canvas->gameObject()))
                       : engine::Ref<engine::GameObject>{};
  auto player = object ? object->GetComponent<TutorialPlayer>() : engine::Ref<TutorialPlayer>{};
  // A missing canvas, object or player each leaves an empty reference, so this one check covers
  // all three failures.
  if (!player) {
    engine::Log::Error("[TutorialManager] Cannot instantiate tutorial " + EnumName(tutorial.Id) + "! Check if it exists!");
    // An object without a TutorialPlayer on it could never end itself, so it is not left on the
    // canvas.
    if (object) engine::Destroy(*object);
    return;
  }
  engine::Log::Info("[TutorialManager] Starting tutorial " + EnumName(tutorial.Id));
  _currentTutorial = player;
  _currentTutorialEnd = player->OnTutorialEnd.Subscribe(this, &TutorialManager::OnCurrentTutorialEnd);
}

void TutorialManager::DestroyCurrentTutorial() {
  // Cut first, so that an overlay on its way out can no longer report an end.
  _currentTutorialEnd.Disconnect();
  if (_currentTutorial) engine::Destroy(_currentTutorial->gameObject());
}

void TutorialManager::OnCurrentTutorialEnd(TutorialID tutorialId) {
  // Disconnected before the event goes on: a listener may spawn another tutorial, which stores its
  // connection in this same field, and disconnecting afterwards would cut the new one.
  _currentTutorialEnd.Disconnect();
  OnTutorialEnd.Invoke(tutorialId);
}

}  // namespace game
