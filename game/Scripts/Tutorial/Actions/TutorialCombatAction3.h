#pragma once
// The combat tutorial's third step: the shield. The player raises and lowers it once, then raises
// it as the alien's shot arrives, which parries the shot and stuns the alien. A failed attempt is
// explained and tried again; after three the step gives up and ends all the same, at the text that
// follows the stun's.
#include "Scripts/Tutorial/Actions/TutorialFightAction.h"
#include "Scripts/Units/Shields/BaseShield.h"
#include "ui/RectTransform.h"

namespace game {

class TutorialCombatAction3 : public TutorialFightAction {
 public:
  static constexpr int MAX_STUN_ATTEMPTS = 3;

  // Designer-set (the overlay's template).
  float _equipShieldShowAnimDuration = 1.5f;
  engine::Ref<ui::RectTransform> _shieldEquipAnimation, _shieldUnequipAnimation;

  void StartAction() override;
  int StunAttempts() const { return _stunAttempts; }

 private:
  void OnShieldStateChanged(BaseShield::ShieldState state);
  void StartAttempt();
  void OnAlienShoot(int weaponIndex, std::function<void()> fire);
  void OnShotWatched(bool missed);
  void OnPlayerDamageTaken(float fraction, float amount);
  void OnAlienStun();
  void FailedAttempt();
  void EndAttempt();
  engine::Routine HideHintLater();

  bool _alienStunned = false;
  bool _playerDamageTaken = false;
  bool _shieldRaised = false;
  int _stunAttempts = 0;
  engine::RoutineHandle _hideAnimCoroutine;
  engine::RoutineHandle _watch;
  engine::Connection _shieldState;
  engine::Connection _damageTaken;
  engine::Connection _alienShoot;
  engine::Connection _alienStun;
};

}  // namespace game
