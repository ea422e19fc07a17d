#pragma once
// Starts the scripted tutorials, one at a time, and tells whether one has been played or is playing.
// The callers decide when a tutorial is due (enabled, not played); the manager makes its overlay
// under the active canvas and forwards its end. A tutorial is current while its overlay lives: from
// the frame after the overlay is destroyed, the next one may start.
#include <vector>

#include "Scripts/Core/Data/Player/TutorialID.h"
#include "Scripts/Core/MonoSingleton.h"
#include "engine/Template.h"

namespace game {

class TutorialPlayer;

// A designer's overlay template (its root carries the TutorialPlayer) and the tutorial it plays.
struct TutorialTemplate {
  TutorialID Id = TutorialID::StarterPack;
  engine::Template Template;
};

class TutorialManager : public MonoSingleton<TutorialManager> {
 public:
  // Designer-set; the first template of an identifier is the one played.
  std::vector<TutorialTemplate> TutorialList;

  // Whether tutorials run at all; every tutorial start and gate asks this first.
  bool TutorialsEnabled() const { return _tutorialsEnabled; }
  void SetTutorialsEnabled(bool value) { _tutorialsEnabled = value; }

  // The running tutorial's overlay; empty when none runs.
  const engine::Ref<TutorialPlayer>& CurrentTutorial() const { return _currentTutorial; }
  // The player's data lists the tutorial as played.
  bool HasTutorialBeenPlayed(TutorialID tutorialId) const;
  bool IsTutorialPlaying(TutorialID tutorialId) const;
  // A template of that identifier is there to be made.
  bool HasTutorial(TutorialID tutorialId) const;

  // Makes the tutorial of that identifier under the active canvas and makes it current; refused,
  // with an error log, when there is no such template, or when one is current and
  // allowMultipleTutorialsAtOnce is false.
  void InstantiateTutorial(TutorialID tutorialId, bool allowMultipleTutorialsAtOnce);
  // Ends the current tutorial without recording it and without an end event.
  void DestroyCurrentTutorial();

  // Raised with the tutorial's identifier when its last step is done.
  engine::Event<TutorialID> OnTutorialEnd;

 protected:
  void Init() override {}

 private:
  void SpawnTutorial(const TutorialTemplate& tutorial);
  void OnCurrentTutorialEnd(TutorialID tutorialId);

  bool _tutorialsEnabled = true;
  engine::Ref<TutorialPlayer> _currentTutorial;
  engine::Connection _currentTutorialEnd;
};

}  // namespace game
