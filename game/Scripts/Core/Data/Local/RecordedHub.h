#pragma once
// A hub notification already told: the hub, the state told and the end time of that state's timer.
// Stored under "Recorded_Hubs" as {"Item1": hub ID, "Item2": state, "Item3": ISO 8601 time}.
#include <string>

#include "Scripts/Core/Data/Hubs/HubEnums.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "engine/Time.h"

namespace game {

struct RecordedHub {
  std::string Item1;
  HubState Item2 = HubState::Normal;
  engine::UtcTime Item3{};
  bool operator==(const RecordedHub&) const = default;
};

void Members(auto& visit, RecordOf<RecordedHub> auto& r) {
  visit("Item1", r.Item1);
  visit("Item2", r.Item2);
  visit("Item3", r.Item3);
}
ORBITSNARE_JSON_RECORD(RecordedHub)

}  // namespace game
