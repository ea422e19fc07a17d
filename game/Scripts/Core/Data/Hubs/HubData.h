#pragma once
// The backend's record of one hub for the player: its rooms' experience and its jail.
#include <optional>
#include <string>

#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "engine/Time.h"

namespace game {

struct HubData {
  std::string UniqueId;
  // When the jail was last cleared; a record that does not say reads the time it was made.
  engine::UtcTime SinceLastClear;
  int HealthRoomExp = 0;
  int JailRoomExp = 0;
  int TaskRoomExp = 0;
  int NumTierOneAlien = 0;
  int NumTierTwoAlien = 0;
  int NumTierThreeAlien = 0;

  HubData();
  explicit HubData(std::string uniqueId, std::optional<int> healthRoomExp = {}, std::optional<int> jailRoomExp = {},
                   std::optional<int> taskRoomExp = {}, std::optional<int> numTierOneAlien = {},
                   std::optional<int> numTierTwoAlien = {}, std::optional<int> numTierThreeAlien = {});
};

void Members(auto& visit, RecordOf<HubData> auto& r) {
  visit("UniqueId", r.UniqueId);
  visit("SinceLastClear", r.SinceLastClear);
  visit("HealthRoomExp", r.HealthRoomExp);
  visit("JailRoomExp", r.JailRoomExp);
  visit("TaskRoomExp", r.TaskRoomExp);
  visit("NumTierOneAlien", r.NumTierOneAlien);
  visit("NumTierTwoAlien", r.NumTierTwoAlien);
  visit("NumTierThreeAlien", r.NumTierThreeAlien);
}
ORBITSNARE_JSON_RECORD(HubData)

}  // namespace game
