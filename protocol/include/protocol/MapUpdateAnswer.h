#pragma once
// The map update's answer: the hubs around the player that are not calm, the invasions the player
// joined, when to ask again, and the levelling part (the rewards of won invasions nobody claimed).
// The service writes it from this record, the game reads it through the same list.
#include <optional>
#include <vector>

#include "protocol/DateTime.h"
#include "protocol/Hubs.h"
#include "protocol/JsonRecord.h"
#include "protocol/Levelling.h"

namespace protocol {

struct OnMapUpdateResponse : LevellingPart {
  std::optional<std::vector<MapHubUpdateResult>> UpdatedHubs;
  std::optional<std::vector<InvadedHubData>> JoinedInvasions;
  std::optional<UtcTime> NextUpdateCall;  // when the client is to call "OnMapUpdate" again
  std::optional<UtcTime> SaveTime;
};

void Members(auto& visit, RecordOf<OnMapUpdateResponse> auto& r) {
  visit("UpdatedHubs", r.UpdatedHubs);
  visit("JoinedInvasions", r.JoinedInvasions);
  visit("NextUpdateCall", r.NextUpdateCall);
  visit("SaveTime", r.SaveTime);
  Members(visit, AsBase<LevellingPart>(r));
}
ORBITSNARE_JSON_RECORD(OnMapUpdateResponse)

}  // namespace protocol
