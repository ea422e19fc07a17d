/*
 * Keeps a shield's durability through a fight: enabling it refills the durability, a hit takes
 * away what was absorbed, and reaching zero breaks the shield. Raised or lowered is a separate
 * state from broken, and listeners follow both through events. The item has to be set before
 * enabling, because without one the shield starts with zero durability.
 */
#include "Scripts/Units/Shields/BaseShield.h"

#include <algorithm>

#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "engine/Log.h"

namespace game {

void BaseShield::OnEnable() {
  _isBroken = false;
  _currentBlockAmount = MaxDurability();
}

void BaseShield::ActivateBlock() {
  if (_isBroken) return;
  ChangeState(ShieldState::Active);
  if (_feedBackController) _feedBackController->PlayActivateShieldFeedBack();
}

void BaseShield::DisableBlock() {
  ChangeState(ShieldState::Inactive);
  if (_feedBackController) _feedBackController->PlayDeactivateShieldFeedBack();
}

void BaseShield::ChangeState(ShieldState newState) {
  if (newState == _state) return;
  _state = newState;
  OnStateChanged.Invoke(newState);
}

void BaseShield::SetShieldDurability(float durability) {
  // The value is stored as given, not capped at the item's maximum; zero or less leaves the broken
  // flag as it was.
  _currentBlockAmount = durability;
  if (durability > 0.0f) _isBroken = false;
}

float BaseShield::GetMitigatedValue() const {
  if (!_stats) return 0.0f;
  for (const ShieldMitigationValues& entry : _stats->MitigationValues)
    if (entry.DamageType == _stats->BasicDamageType) return entry.Mitigation;
  // A missing entry must not make the player immune.
  engine::Log::Error("[Shield] " + _stats->FriendlyID + " has no mitigation for its own damage type " +
                     EnumName(_stats->BasicDamageType) + "; it absorbs nothing");
  return 0.0f;
}

float BaseShield::CalculateMitigatedDamage(float damageTaken) {
  if (_isBroken) return damageTaken;
  // It cannot absorb more than the durability it has left.
  const float mitigated = std::clamp(GetMitigatedValue() * damageTaken, 0.0f, std::max(_currentBlockAmount, 0.0f));
  // With a mitigation of 0.5, 30 durability left and a hit of 100, the 50 is cut to 30: the shield
  // breaks and 70 gets through.
  _currentBlockAmount -= mitigated;
  OnShieldUsed.Invoke(engine::Ref<BaseShield>(this), mitigated);
  const float maxDurability = MaxDurability();
  OnDamageMitigated.Invoke(maxDurability > 0.0f ? _currentBlockAmount / maxDurability : 0.0f);
  if (_currentBlockAmount <= 0.0f)
    Break();
  else if (_feedBackController)
    _feedBackController->PlayOnBlockFeedBack();
  return damageTaken - mitigated;
}

void BaseShield::Break() {
  _isBroken = true;
  _currentBlockAmount = 0.0f;
  // Lowers the shield without DisableBlock, so the break feedback is not preceded by the
  // deactivation one.
  ChangeState(ShieldState::Inactive);
  if (_feedBackController) _feedBackController->PlayOnBreakFeedBack();
  OnShieldBreak.Invoke();
}

}  // namespace game
