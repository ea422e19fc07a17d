/*
 * Applies hits and heals to a unit's health, keeping it from dropping below zero or being healed
 * past the maximum. Both paths store the new health before they invoke their event, so listeners
 * read the updated value, and play feedbacks afterwards. A hit that empties the health ends in the
 * virtual Death.
 */
#include "Scripts/Units/Entity.h"

#include <algorithm>
#include <cmath>

namespace game {

void Entity::DefenseValue(float value) {
  // Outside 0 to 1 a hit would heal or do more than its damage.
  _defenseValue = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

float Entity::HealthFraction() const { return _maxHealth > 0.0f ? _currentHealth / _maxHealth : 0.0f; }

void Entity::TakeDamage(float amount) {
  if (_currentHealth <= 0.0f) return;
  // Defence is the share held back: 40 damage at 0.25 takes 30.
  const float taken = (1.0f - _defenseValue) * amount;
  _currentHealth = _currentHealth - taken > 0.0f ? _currentHealth - taken : 0.0f;
  const float fraction = HealthFraction();
  OnDamageTaken.Invoke(fraction, taken);
  if (taken > 0.0f && _onHitFeedback) _onHitFeedback->Play();
  // The threshold itself counts as low, and a feedback already playing is not restarted by further
  // hits.
  if (fraction <= MinHealthThreshold && _onHealthLowFeedback && !_onHealthLowFeedback->IsPlaying())
    _onHealthLowFeedback->Play();
  if (_currentHealth <= 0.0f) Death();
}

void Entity::Heal(float amount) {
  // The dead stay dead; a heal at full health changes nothing.
  if (_isDead || _currentHealth >= _maxHealth) return;
  const float before = _currentHealth;
  _currentHealth = _currentHealth + amount >= _maxHealth ? _maxHealth : _currentHealth + amount;
  const float fraction = HealthFraction();
  OnHeal.Invoke(fraction, _currentHealth - before);
  if (fraction > MinHealthThreshold && _onHealthLowFeedback && _onHealthLowFeedback->IsPlaying())
    HealedAboveThreshold();
  if (amount > 0.0f && _onHealFeedback) _onHealFeedback->Play();
}

void Entity::HealedAboveThreshold() {
  _onHealthLowFeedback->Play();
  _onHealthLowFeedback->Stop();
}

void Entity::Death() {
  if (_onDeathFeedback) _onDeathFeedback->Play();
  // Set before the event, so listeners already see the unit as dead.
  _isDead = true;
  OnEntityDeath.Invoke();
}

}  // namespace game
