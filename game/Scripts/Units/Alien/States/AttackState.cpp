/*
 * Runs one attack per visit. OnEnter readies the gun, the first ExecuteState lets the derived
 * group choose through AttackWithOneOf, which also sets how long the visit lasts, and later frames
 * only count time until the Move state takes over. OnExit resets the flag and the clock for the
 * next visit, while the tier is kept.
 */
#include "Scripts/Units/Alien/States/AttackState.h"

#include <string>

#include "Scripts/Core/Data/Local/ServerData.h"
#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Weapons/BaseWeapon.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace game {

namespace {

// A missing mirror, missing title data and an unknown kind all end in tier 0, which leaves out the
// abilities that ask for a tier.
int TierOf(const std::string& friendlyId) {
  const auto mirror = engine::FindObjectOfType<ServerData>();
  const AlienProperties* kind =
      mirror && mirror->Title.AlienTitleData ? mirror->Title.AlienTitleData->GetProperties(friendlyId) : nullptr;
  if (!kind) {
    engine::Log::Warning("[AttackState] No alien kind \"" + friendlyId + "\" in the title data; tier 0 is used");
    return 0;
  }
  return kind->AlienTier;
}

}  // namespace

void AttackState::OnEnter() {
  if (!_entity) return;
  // -1 means not looked up yet. A failed lookup stores 0, so it is neither repeated nor logged
  // again on later visits.
  if (alienTier == -1) alienTier = TierOf(_entity->FriendlyId);
  const engine::Ref<BaseWeapon>& gun = _entity->ActiveGun();
  if (gun && gun->State() != WeaponStates::Ready) gun->ForceReady();
}

engine::Ref<FSMBaseState> AttackState::ExecuteState() {
  if (auto next = CommonChecks(true)) return next;
  _currentTime += FrameTime();
  if (!_doneAbility) {
    ChooseAbility();
    // Set even when the attack failed, so a visit makes no second try.
    _doneAbility = true;
  }
  // Checked after the choice, which may have just set the duration to 0: the visit then ends in
  // this same call if the frame took any time.
  if (_currentTime > _stateDuration) return StateOf(FSMStateType::Move);
  return {};
}

void AttackState::ResetState() {
  _doneAbility = false;
  _currentTime = 0.0f;
}

// 45 of 60 health gives 75. The guard also avoids a division by zero.
float AttackState::HealthPercent() const {
  if (!_entity || _entity->MaxHealth() <= 0.0f) return 0.0f;
  return _entity->CurrentHealth() / _entity->MaxHealth() * 100.0f;
}

bool AttackState::DurationOf(int index, float& seconds) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _animationTimes.size()) {
    engine::Log::Error("[AttackState] No animation time for ability " + std::to_string(index));
    return false;
  }
  seconds = _animationTimes[static_cast<std::size_t>(index)];
  return true;
}

bool AttackState::AttackWithOneOf(const std::vector<int>& allowed) {
  if (!_entity) return false;
  // Aliens of the title data carry one gun per ability they have: an ability without a gun is not
  // among the choices.
  std::vector<int> eligible;
  // With two guns, allowed indexes 0, 1 and 3 shrink to 0 and 1.
  for (const int index : allowed)
    if (static_cast<std::size_t>(index) < _entity->InstantiatedGuns.size()) eligible.push_back(index);
  if (eligible.empty()) {
    engine::Log::Error("[AttackState] The alien has no gun to attack with");
    _stateDuration = 0.0f;
    return false;
  }
  const int index = eligible[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(eligible.size())))];
  // A template fault ends this visit at once instead of leaving the alien stuck.
  float seconds = 0.0f;
  const bool timed = DurationOf(index, seconds);
  // DurationOf leaves seconds untouched on failure, so the 0 from above becomes the duration.
  _stateDuration = seconds;
  if (!timed) return false;
  // Must come before DoAttack, which fires through the active gun.
  _entity->SetActiveGun(index);
  _entity->DoAttack();
  return true;
}

}  // namespace game
