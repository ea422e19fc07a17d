#pragma once
// The combat tutorial's second step: dodging. The alien shows its attack warning, the narrator
// explains it, then the alien attacks for real and the player moves the phone so that the shot
// passes by. A hit explains what went wrong and starts the exercise again; a shot that has passed
// behind the player ends the step.
#include "Scripts/Tutorial/Actions/TutorialFightAction.h"
#include "ui/RectTransform.h"

namespace game {

class TutorialCombatAction2 : public TutorialFightAction {
 public:
  // Designer-set (the overlay's template).
  float _delayWhenAlienRed = 2.0f;
  engine::Ref<ui::RectTransform> _movePhoneAnimation;

  void StartAction() override;
  bool PlayerDodged() const { return _playerDodged; }

 private:
  engine::Routine ExplainWarning();
  void StartExercise();
  void OnAlienShoot(int weaponIndex, std::function<void()> fire);
  void OnShotWatched(bool dodged);
  void OnPlayerDamageTaken(float fraction, float amount);
  void StopExercise();

  bool _playerDodged = false;
  engine::Connection _damageTaken;
  engine::Connection _alienShoot;
  engine::RoutineHandle _watch;
};

}  // namespace game
