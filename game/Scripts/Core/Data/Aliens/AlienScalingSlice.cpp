/*
 * Builds a set of alien multipliers from optional values and supplies its JSON codec.
 */
#include "Scripts/Core/Data/Aliens/AlienScalingSlice.h"

#include "Scripts/Core/Data/Json/JsonRecordCodec.h"

namespace game {

// An absent value becomes 1, the neutral multiplier: no hp with defense 1.5 gives HP 1 and Defense
// 1.5.
AlienScalingSlice::AlienScalingSlice(std::optional<float> hp, std::optional<float> defense, std::optional<float> dph,
                                     std::optional<float> attackAccuracy, std::optional<float> attackFrequency)
    : HP(hp.value_or(1.0f)),
      Defense(defense.value_or(1.0f)),
      DPH(dph.value_or(1.0f)),
      AttackAccuracy(attackAccuracy.value_or(1.0f)),
      AttackFrequency(attackFrequency.value_or(1.0f)) {}

ORBITSNARE_JSON_RECORD_CODEC(AlienScalingSlice)

}  // namespace game
