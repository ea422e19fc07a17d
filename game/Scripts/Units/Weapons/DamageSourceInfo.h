#pragma once
// What a weapon hands to everything it fires: the unit that owns it, its elemental types and its
// status-effect roll thresholds. A value: the thresholds are a copy, so later changes of the item's
// map do not reach it.
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "engine/Ref.h"

namespace game {

class Entity;

struct DamageSourceInfo {
  engine::Ref<Entity> SourceEntity;
  std::vector<DamageType> DamageTypes;
  std::optional<std::map<StatusEffectType, float>> Effects;

  DamageSourceInfo() = default;
  DamageSourceInfo(engine::Ref<Entity> sourceEntity, std::vector<DamageType> damageTypes,
                   const std::optional<std::map<StatusEffectType, float>>& effects)
      : SourceEntity(std::move(sourceEntity)), DamageTypes(std::move(damageTypes)), Effects(effects) {}
};

}  // namespace game
