#pragma once
// What the parts a tutorial teaches (the map, the screens, the fight) ask of the tutorials: whether
// one is there, due, playing or played, and to start or end one. The tutorials' manager answers
// while it lives, so that those parts never include the tutorials, which stand above them; with no
// manager alive no tutorial is there and none plays.
#include "Scripts/Core/Data/Player/TutorialID.h"
#include "engine/Event.h"

namespace engine {
class Component;
}

namespace game {

class Tutorials {
 public:
  // Raised with the tutorial's identifier when its last step is done.
  engine::Event<TutorialID> OnTutorialEnd;

  // Whether tutorials run at all; every tutorial start and gate asks this first.
  virtual bool TutorialsEnabled() const = 0;
  // A template of that identifier is there to be made.
  virtual bool HasTutorial(TutorialID tutorialId) const = 0;
  virtual bool IsTutorialPlaying(TutorialID tutorialId) const = 0;
  virtual bool IsAnyTutorialPlaying() const = 0;
  // Makes the tutorial of that identifier and makes it current; refused, with an error log, when
  // there is no such template, or when one is current and allowMultipleTutorialsAtOnce is false.
  virtual void InstantiateTutorial(TutorialID tutorialId, bool allowMultipleTutorialsAtOnce) = 0;
  // Ends the current tutorial without recording it and without an end event.
  virtual void DestroyCurrentTutorial() = 0;

  // The player's data lists the tutorial as played (no manager needed).
  bool HasTutorialBeenPlayed(TutorialID tutorialId) const { return Played(tutorialId); }
  static bool Played(TutorialID tutorialId);

  // The manager that answers now; null while none lives (asking never makes one).
  static Tutorials* Live();

 protected:
  Tutorials() = default;
  ~Tutorials() = default;
  Tutorials(const Tutorials&) = delete;
  Tutorials& operator=(const Tutorials&) = delete;

  // The manager answers from now on, for as long as its component lives.
  void AnswerWhileAlive(engine::Component& owner);
};

}  // namespace game
