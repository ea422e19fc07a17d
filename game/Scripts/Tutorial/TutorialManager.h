#pragma once
// Starts the scripted tutorials, one at a time, and tells whether one has been played or is playing;
// the parts below it ask through Tutorials, which it answers from its start. The callers decide when
// a tutorial is due (enabled, not played); the manager makes its overlay under the active canvas and
// forwards its end. A tutorial is current while its overlay lives: from the frame after the overlay
// is destroyed, the next one may start.
#include <vector>

#include "Scripts/Core/Data/Player/TutorialID.h"
#include "Scripts/Core/MonoSingleton.h"
#include "Scripts/Core/Tutorials/Tutorials.h"
#include "engine/Template.h"

namespace game {

class TutorialPlayer;

// A designer's overlay template (its root carries the TutorialPlayer) and the tutorial it plays.
struct TutorialTemplate {
  TutorialID Id = TutorialID::StarterPack;
  engine::Template Template;
};

class TutorialManager : public MonoSingleton<TutorialManager>, public Tutorials {
 public:
  // Designer-set; the first template of an identifier is the one played.
  std::vector<TutorialTemplate> TutorialList;

  bool TutorialsEnabled() const override { return _tutorialsEnabled; }
  void SetTutorialsEnabled(bool value) { _tutorialsEnabled = value; }

  // The running tutorial's overlay; empty when none runs.
  const engine::Ref<TutorialPlayer>& CurrentTutorial() const { return _currentTutorial; }
  bool IsTutorialPlaying(TutorialID tutorialId) const override;
  bool IsAnyTutorialPlaying() const override;
  bool HasTutorial(TutorialID tutorialId) const override;

  // Makes the overlay under the active canvas.
  void InstantiateTutorial(TutorialID tutorialId, bool allowMultipleTutorialsAtOnce) override;
  void DestroyCurrentTutorial() override;

 protected:
  void Init() override { AnswerWhileAlive(*this); }

 private:
  void SpawnTutorial(const TutorialTemplate& tutorial);
  void OnCurrentTutorialEnd(TutorialID tutorialId);

  bool _tutorialsEnabled = true;
  engine::Ref<TutorialPlayer> _currentTutorial;
  engine::Connection _currentTutorialEnd;
};

}  // namespace game
