#pragma once
// The alien offload request: the hub visited last and the caught aliens handed over.
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Core/Data/Aliens/AlienInstance.h"

namespace game {

struct HubUpdateInfo {
  std::string HubId;
  std::vector<AlienInstance> AliensToRemove;

  HubUpdateInfo() = default;
  // The first argument is the hub's unique ID.
  HubUpdateInfo(std::string hubName, std::vector<AlienInstance> aliensToRemove)
      : HubId(std::move(hubName)), AliensToRemove(std::move(aliensToRemove)) {}
};

void Members(auto& visit, RecordOf<HubUpdateInfo> auto& r) {
  visit("HubId", r.HubId);
  visit("AliensToRemove", r.AliensToRemove);
}
ORBITSNARE_JSON_RECORD(HubUpdateInfo)

}  // namespace game
