#pragma once
// The invasion that a fight belongs to: the invaded hub and the aliens still to defeat.
#include <string>
#include <utility>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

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

}  // namespace game
