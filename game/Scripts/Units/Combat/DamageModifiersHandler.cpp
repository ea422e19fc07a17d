/*
 * Decides what an elemental hit does by looking source types up in the title data's tables and
 * drawing random numbers for status effects. A typed hit goes through the type check, then the
 * damage multiplier, then the status rolls; an untyped roll uses only the last step. The draws
 * share one generator per run, so adding or reordering rolls changes the results of a seeded run.
 */
#include "Scripts/Units/Combat/DamageModifiersHandler.h"

#include <algorithm>
#include <random>

#include "Scripts/Core/Data/Local/ServerData.h"
#include "Scripts/Misc/DictionaryExtensions.h"
#include "Scripts/Misc/ListExtensions.h"
#include "engine/Find.h"
#include "engine/Random.h"
#include "engine/RunState.h"

namespace game {

namespace {

// The handler's own draws, made once per run and seeded from the run's random source, so that a
// seeded run rolls the same effects.
struct RollState {
  // The range starts at zero, so the cast to the unsigned seed type cannot wrap.
  std::mt19937 generator{static_cast<std::mt19937::result_type>(engine::Random::Range(0, 0x7fffffff))};
};

// Looked up on each call; the pointer leads into the ServerData object and is not owned.
const DamageTypesSetupTitleData* Setup() {
  const auto mirror = engine::FindObjectOfType<ServerData>();
  if (!mirror || !mirror->Title.DamageTypesTitleData) return nullptr;
  return &*mirror->Title.DamageTypesTitleData;
}

template <class V>
const std::vector<V>* EntryOf(const std::optional<std::map<DamageType, std::vector<V>>>& table, DamageType type) {
  if (!table) return nullptr;
  const auto it = table->find(type);
  return it == table->end() ? nullptr : &it->second;
}

bool Holds(const std::vector<DamageType>& list, DamageType type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

}  // namespace

// The multiplier is applied once, however many source types match: 20 damage with a multiplier of
// 1.5 becomes 30 for one match or for three.
DamageModified DamageModifiersHandler::DetermineSupereffectiveness(float damage,
                                                                   const std::vector<DamageType>& sourceDamageTypes,
                                                                   const std::vector<DamageType>& targetDamageTypes,
                                                                   const StatusEffectThresholds& effectsProbabilities) {
  std::vector<DamageType> source = sourceDamageTypes;
  std::vector<DamageType> target = targetDamageTypes;
  // Shuffling the copies gives no source type a standing first claim on the status effect, since
  // the loop below stops at the first success.
  ListExtensions::Shuffle(source);
  ListExtensions::Shuffle(target);

  std::vector<DamageType> superEffective;
  for (const DamageType s : source) {
    if (s == DamageType::None) continue;
    if (CheckSuperEffectivity(s, target) != DamageType::None) superEffective.push_back(s);
  }
  if (superEffective.empty()) return {false, damage, StatusEffectType::None};

  const float finalDamage = GetDamageSupereffectiveValue(damage);
  const DamageTypesSetupTitleData* setup = Setup();
  StatusEffectType status = StatusEffectType::None;
  for (const DamageType s : superEffective) {
    const auto* effects = setup ? EntryOf(setup->StatusEffects, s) : nullptr;
    if (!effects) continue;
    // Only the first of the type's effects that the source carries is rolled.
    const auto carried = std::find_if(effects->begin(), effects->end(),
                                      [&](StatusEffectType e) { return effectsProbabilities.contains(e); });
    // A type without a carried effect uses up no draw; the next super-effective type gets its
    // chance.
    if (carried == effects->end()) continue;
    status = ComputeStatusEffectProbability(*carried, effectsProbabilities.at(*carried));
    if (status != StatusEffectType::None) break;
  }
  return {true, finalDamage, status};
}

// Each pair gets its own draw until one succeeds, so at most one effect results. Two effects with
// threshold 0.5 leave a 0.25 chance of none.
StatusEffectType DamageModifiersHandler::DetermineStatusEffect(const StatusEffectThresholds& effects) {
  for (const auto& [effect, threshold] : DictionaryExtensions::Shuffle(effects)) {
    const StatusEffectType rolled = ComputeStatusEffectProbability(effect, threshold);
    if (rolled != StatusEffectType::None) return rolled;
  }
  return StatusEffectType::None;
}

DamageType DamageModifiersHandler::CheckSuperEffectivity(DamageType sourceType,
                                                         const std::vector<DamageType>& targetDamageTypes) {
  const DamageTypesSetupTitleData* setup = Setup();
  const auto* against = setup ? EntryOf(setup->DamageTypesSetup, sourceType) : nullptr;
  if (!against) return DamageType::None;
  for (const DamageType t : *against)
    if (Holds(targetDamageTypes, t)) return t;  // a None found first counts as none
  return DamageType::None;
}

StatusEffectType DamageModifiersHandler::ComputeStatusEffectProbability(StatusEffectType effect, float threshold) {
  // The upper bound is exclusive, which is why a threshold of 1 cannot be met. A threshold of 0.7
  // succeeds on about 30% of draws.
  const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(engine::RunState<RollState>().generator);
  return draw >= threshold ? effect : StatusEffectType::None;
}

float DamageModifiersHandler::GetDamageSupereffectiveValue(float damage) {
  const DamageTypesSetupTitleData* setup = Setup();
  // A factor of 1 leaves the damage unchanged when the setup is absent.
  return damage * (setup ? setup->SuperEffectivenessMult : 1.0f);
}

}  // namespace game
