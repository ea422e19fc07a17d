#include "Scripts/Tutorial/Actions/TutorialCombatAction2.h"

#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Alien/States/IdleRotationState.h"
#include "Scripts/Units/Player/PlayerEntity.h"
#include "engine/Log.h"

namespace game {

void TutorialCombatAction2::StartAction() {
  gameObject().SetActive(true);
  SetAlienAbleToAttack(false);
  StartCoroutine(BindNextTap([this] { StartCoroutine(ExplainWarning()); }));
}

// Taps while the warning plays are not the player's answer to the text that follows it.
engine::Routine TutorialCombatAction2::ExplainWarning() {
  _tutorialPlayer->SetNarratorFrameVisibility(false);
  _idleRotationState->PlayDummyAttack = true;
  co_await engine::WaitForSeconds{_delayWhenAlienRed};
  _tutorialPlayer->MoveToNextNarratorText();
  _tutorialPlayer->SetNarratorFrameVisibility(true);
  StartCoroutine(BindNextTap([this] {
    _tutorialPlayer->MoveToNextNarratorText();
    SetShown(_movePhoneAnimation, true);
    StartCoroutine(BindNextTap([this] { StartExercise(); }));
  }));
}

void TutorialCombatAction2::StartExercise() {
  _tutorialPlayer->SetNarratorFrameVisibility(false);
  SetShown(_movePhoneAnimation, false);
  _idleRotationState->IsAbleToAttack = true;
  _idleRotationState->PlayDummyAttack = false;
  _damageTaken = _playerEntity->OnDamageTaken.Subscribe(this, &TutorialCombatAction2::OnPlayerDamageTaken);
  _alienShoot = _alienEntity->OnShoot.Subscribe(this, &TutorialCombatAction2::OnAlienShoot);
  StartWaitTimeOut("the alien's attack", ATTACK_WAIT_SECONDS);
}

void TutorialCombatAction2::OnAlienShoot(int, std::function<void()>) {
  engine::Log::Info("[" + gameObject().name() + "] The alien attacks");
  _alienShoot.Disconnect();
  StopWaitTimeOut();
  _playerDodged = false;
  _watch = StartCoroutine(WatchShot([this](bool dodged) { OnShotWatched(dodged); }));
}

void TutorialCombatAction2::OnShotWatched(bool dodged) {
  _playerDodged = dodged;
  if (!dodged) {
    // The shot went without hitting or passing by: the next one is watched, so that a player who
    // keeps out of the way is not left waiting for a hit.
    _alienShoot = _alienEntity->OnShoot.Subscribe(this, &TutorialCombatAction2::OnAlienShoot);
    StartWaitTimeOut("the alien's attack", ATTACK_WAIT_SECONDS);
    return;
  }
  _damageTaken.Disconnect();
  SetAlienAbleToAttack(false);
  _tutorialPlayer->SetNarratorFrameVisibility(true);
  _tutorialPlayer->MoveToNextNarratorText();
  StartCoroutine(BindNextTap([this] { OnActionFinishedInvoke(); }));
}

void TutorialCombatAction2::OnPlayerDamageTaken(float, float) {
  StopExercise();
  SetAlienAbleToAttack(false);
  _tutorialPlayer->SetOptionalText(0);
  _tutorialPlayer->SetNarratorFrameVisibility(true);
  StartCoroutine(BindNextTap([this] {
    _tutorialPlayer->SetOptionalText(1);
    SetShown(_movePhoneAnimation, true);
    StartCoroutine(BindNextTap([this] { StartExercise(); }));
  }));
}

void TutorialCombatAction2::StopExercise() {
  _damageTaken.Disconnect();
  _alienShoot.Disconnect();
  StopWaitTimeOut();
  StopCoroutine(_watch);
}

}  // namespace game
