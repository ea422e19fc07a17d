#pragma once
// An invasion the player took part in.
#include <string>

#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "engine/Time.h"

namespace game {

struct InvadedHubData {
  std::string HubId;
  engine::UtcTime InvasionEndTime{};
  int AliensDefeated = 0;
};

void Members(auto& visit, RecordOf<InvadedHubData> auto& r) {
  visit("HubId", r.HubId);
  visit("InvasionEndTime", r.InvasionEndTime);
  visit("AliensDefeated", r.AliensDefeated);
}
ORBITSNARE_JSON_RECORD(InvadedHubData)

}  // namespace game
