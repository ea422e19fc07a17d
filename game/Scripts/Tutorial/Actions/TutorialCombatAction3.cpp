#include "Scripts/Tutorial/Actions/TutorialCombatAction3.h"

#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Player/PlayerEntity.h"

namespace game {

void TutorialCombatAction3::StartAction() {
  gameObject().SetActive(true);
  SetAlienAbleToAttack(false);
  const auto& shield = _playerEntity->Shield();
  if (!shield) {
    Abandon("the player has no shield to raise");
    return;
  }
  SetShown(_shieldEquipAnimation, true);
  _playerEntity->BlockingEnabled = true;
  _shieldState = shield->OnStateChanged.Subscribe(this, &TutorialCombatAction3::OnShieldStateChanged);
}

void TutorialCombatAction3::OnShieldStateChanged(BaseShield::ShieldState state) {
  if (state == BaseShield::ShieldState::Active && !_shieldRaised) {
    _shieldRaised = true;
    _tutorialPlayer->MoveToNextNarratorText();
    SetShown(_shieldEquipAnimation, false);
    SetShown(_shieldUnequipAnimation, true);
    return;
  }
  if (state != BaseShield::ShieldState::Inactive || !_shieldRaised) return;
  _shieldState.Disconnect();
  _tutorialPlayer->MoveToNextNarratorText();
  SetShown(_shieldEquipAnimation, false);
  SetShown(_shieldUnequipAnimation, false);
  StartCoroutine(BindNextTap([this] {
    _tutorialPlayer->MoveToNextNarratorText();
    StartCoroutine(BindNextTap([this] { StartAttempt(); }));
  }));
}

void TutorialCombatAction3::StartAttempt() {
  _tutorialPlayer->SetNarratorFrameVisibility(false);
  SetAlienAbleToAttack(true);
  SetShown(_shieldEquipAnimation, false);
  _alienStunned = _playerDamageTaken = false;
  _damageTaken = _playerEntity->OnDamageTaken.Subscribe(this, &TutorialCombatAction3::OnPlayerDamageTaken);
  _alienShoot = _alienEntity->OnShoot.Subscribe(this, &TutorialCombatAction3::OnAlienShoot);
  _alienStun = _alienEntity->OnStun.Subscribe(this, &TutorialCombatAction3::OnAlienStun);
  StartWaitTimeOut("the alien's attack", ATTACK_WAIT_SECONDS);
}

void TutorialCombatAction3::OnAlienShoot(int, std::function<void()>) {
  StopWaitTimeOut();
  SetShown(_shieldEquipAnimation, true);
  StopCoroutine(_hideAnimCoroutine);
  _hideAnimCoroutine = StartCoroutine(HideHintLater());
  _alienShoot.Disconnect();
  _watch = StartCoroutine(WatchShot([this](bool missed) { OnShotWatched(missed); }));
}

engine::Routine TutorialCombatAction3::HideHintLater() {
  co_await engine::WaitForSeconds{_equipShieldShowAnimDuration};
  SetShown(_shieldEquipAnimation, false);
}

// A shot that passed by was not parried; one that went without a hit or a stun neither.
void TutorialCombatAction3::OnShotWatched(bool missed) {
  if (missed || (!_alienStunned && !_playerDamageTaken)) FailedAttempt();
}

// A shield raised after the parry window still lets part of the shot through: no stun, a failure.
void TutorialCombatAction3::OnPlayerDamageTaken(float, float) {
  _playerDamageTaken = true;
  if (!_alienStunned) FailedAttempt();
}

void TutorialCombatAction3::FailedAttempt() {
  EndAttempt();
  _tutorialPlayer->SetNarratorFrameVisibility(true);
  ++_stunAttempts;
  if (_stunAttempts >= MAX_STUN_ATTEMPTS) {
    _tutorialPlayer->SetOptionalText(5);
    _tutorialPlayer->IncreaseMainTextIndex();
    StartCoroutine(BindNextTap([this] { OnActionFinishedInvoke(); }));
    return;
  }
  _tutorialPlayer->SetOptionalText(2);
  SetShown(_shieldEquipAnimation, true);
  StartCoroutine(BindNextTap([this] { StartAttempt(); }));
}

void TutorialCombatAction3::OnAlienStun() {
  EndAttempt();
  SetShown(_shieldEquipAnimation, false);
  _alienStunned = true;
  _tutorialPlayer->SetNarratorFrameVisibility(true);
  _tutorialPlayer->MoveToNextNarratorText();
  StartCoroutine(BindNextTap([this] { OnActionFinishedInvoke(); }));
}

// Whatever ended the attempt, the rest of its watch and hint have nothing more to say.
void TutorialCombatAction3::EndAttempt() {
  _damageTaken.Disconnect();
  _alienShoot.Disconnect();
  _alienStun.Disconnect();
  StopWaitTimeOut();
  StopCoroutine(_watch);
  StopCoroutine(_hideAnimCoroutine);
  SetAlienAbleToAttack(false);
}

}  // namespace game
