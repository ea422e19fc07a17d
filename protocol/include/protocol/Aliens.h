#pragma once
// An alien as both sides name it, and the invasion a fight belongs to.
#include <optional>
#include <string>
#include <utility>

#include "protocol/JsonRecord.h"

namespace protocol {

// Multipliers applied to an alien kind's base values. A multiplier the backend leaves out (absent
// or null) is 1.0, so a partial record is still usable.
struct AlienScalingSlice {
  float HP = 1.0f;
  float Defense = 1.0f;
  float DPH = 1.0f;  // multiplies the damage of the alien's weapon per hit
  float AttackAccuracy = 1.0f;
  float AttackFrequency = 1.0f;

  AlienScalingSlice() = default;
  AlienScalingSlice(std::optional<float> hp, std::optional<float> defense, std::optional<float> dph,
                    std::optional<float> attackAccuracy, std::optional<float> attackFrequency);
};

void Members(auto& visit, RecordOf<AlienScalingSlice> auto& r) {
  visit("HP", NullKeepsDefault(r.HP));
  visit("Defense", NullKeepsDefault(r.Defense));
  visit("DPH", NullKeepsDefault(r.DPH));
  visit("AttackAccuracy", NullKeepsDefault(r.AttackAccuracy));
  visit("AttackFrequency", NullKeepsDefault(r.AttackFrequency));
}
ORBITSNARE_JSON_RECORD(AlienScalingSlice)

// One caught or spawned alien.
struct AlienInstance {
  int InstanceId = 0;
  std::string FriendlyId;  // the alien kind: key of its properties and of its icons
  std::optional<AlienScalingSlice> ScalingValues;

  AlienInstance() = default;
  AlienInstance(std::string friendlyId, int instanceId, std::optional<AlienScalingSlice> scalingValues)
      : InstanceId(instanceId), FriendlyId(std::move(friendlyId)), ScalingValues(scalingValues) {}
};

void Members(auto& visit, RecordOf<AlienInstance> auto& r) {
  visit("InstanceId", r.InstanceId);
  visit("FriendlyId", r.FriendlyId);
  visit("ScalingValues", r.ScalingValues);
}
ORBITSNARE_JSON_RECORD(AlienInstance)

// The invasion that a fight belongs to: the invaded hub and the aliens still to defeat.
struct InvasionInfo {
  std::string HubInvasionId;
  int InvasionAliensRemain = 0;

  InvasionInfo() = default;
  InvasionInfo(std::string hubInvasionId, int invasionAliensRemain)
      : HubInvasionId(std::move(hubInvasionId)), InvasionAliensRemain(invasionAliensRemain) {}
};

void Members(auto& visit, RecordOf<InvasionInfo> auto& r) {
  visit("HubInvasionId", r.HubInvasionId);
  visit("InvasionAliensRemain", r.InvasionAliensRemain);
}
ORBITSNARE_JSON_RECORD(InvasionInfo)

}  // namespace protocol
