#pragma once
// Starts the scripted tutorials and tells whether one has been played or is playing. A tutorial is
// a template made under the active canvas; it is current while its object lives.
#include <string>
#include <vector>

#include "Scripts/Core/MonoSingleton.h"
#include "Scripts/Tutorial/TutorialID.h"
#include "engine/Template.h"

namespace game {

struct TutorialTemplate {
  TutorialID Id = TutorialID::StarterPack;
  engine::Template Template;
};

class TutorialManager : public MonoSingleton<TutorialManager> {
 public:
  // Designer-set.
  std::vector<TutorialTemplate> _tutorials;

  // Whether tutorials run at all; every tutorial start and gate asks this first.
  bool TutorialsEnabled() const { return _tutorialsEnabled; }
  void SetTutorialsEnabled(bool value) { _tutorialsEnabled = value; }

  // The running tutorial's object; empty when none runs.
  const engine::Ref<engine::GameObject>& CurrentTutorial() const { return _currentTutorial; }
  // The player's data lists the tutorial as played.
  bool HasTutorialBeenPlayed(TutorialID tutorialId) const;
  bool IsTutorialPlaying(TutorialID tutorialId) const;
  // A template of that identifier is there to be made.
  bool HasTutorial(TutorialID tutorialId) const;

  // Makes the tutorial of that identifier under the active canvas and makes it current; refused,
  // with an error log, when there is no such template, or when one is current and
  // allowMultipleTutorialsAtOnce is false.
  void InstantiateTutorial(TutorialID tutorialId, bool allowMultipleTutorialsAtOnce);

  // Raised by a tutorial when it ends.
  engine::Event<TutorialID> OnTutorialEnd;

 protected:
  void Init() override {}

 private:
  bool _tutorialsEnabled = true;
  engine::Ref<engine::GameObject> _currentTutorial;
  TutorialID _currentTutorialId = TutorialID::StarterPack;
};

}  // namespace game
