#pragma once
// The result of a typed hit: whether it was super-effective, the damage it does and the status
// effect it rolled.
#include "Scripts/Core/Data/Inventory/ItemClassifications.h"

namespace game {

struct DamageModified {
  bool IsSupereffective = false;
  float FinalDamage = 0.0f;
  StatusEffectType StatusEffect = StatusEffectType::None;

  DamageModified(bool isSupereffective, float finalDamage, StatusEffectType statusEffect)
      : IsSupereffective(isSupereffective), FinalDamage(finalDamage), StatusEffect(statusEffect) {}
};

}  // namespace game
