#pragma once
// The rules of elemental damage, from the title data's damage-type setup: whether a hit is
// super-effective against a target, what it then does, and which status effect it rolls. An absent
// list or effects map is taken as an empty one; without the title data, or without an entry for a
// type, that type is super-effective against nothing and causes no effect.
#include <map>
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/Units/Combat/DamageModified.h"

namespace game {

// A source's status effects with their roll thresholds: an effect applies when a draw in [0, 1) is
// at or above its threshold (0 always, 1 never).
using StatusEffectThresholds = std::map<StatusEffectType, float>;

class DamageModifiersHandler {
 public:
  DamageModifiersHandler() = delete;

  // The whole hit. The caller's lists are not changed.
  static DamageModified DetermineSupereffectiveness(float damage, const std::vector<DamageType>& sourceDamageTypes,
                                                    const std::vector<DamageType>& targetDamageTypes,
                                                    const StatusEffectThresholds& effectsProbabilities);
  // A status roll without damage types: the pairs in a random order, the first that succeeds.
  static StatusEffectType DetermineStatusEffect(const StatusEffectThresholds& effects);
  // The first type of the source type's setup list that the target holds; None when there is none.
  static DamageType CheckSuperEffectivity(DamageType sourceType, const std::vector<DamageType>& targetDamageTypes);
  // The effect when the next draw is at or above the threshold, else None.
  static StatusEffectType ComputeStatusEffectProbability(StatusEffectType effect, float threshold);
  static float GetDamageSupereffectiveValue(float damage);
};

}  // namespace game
