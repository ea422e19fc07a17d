#pragma once
// One caught or spawned alien.
#include <optional>
#include <string>
#include <utility>

#include "Scripts/Core/Data/Aliens/AlienScalingSlice.h"

namespace game {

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

}  // namespace game
