#pragma once
// Timing and limits of hub invasions ("InvasionsSetup"). The client reads only the three durations.
#include <optional>

#include "Scripts/Core/Data/Hubs/HubEnums.h"
#include "Scripts/Core/Data/Player/SizeConstrainsInt.h"

namespace game {

struct InvasionsSetup {
  float InvasionProbability = 0;                     // carried, not read
  std::optional<SizeConstrainsInt> InvCheckInterval;  // carried, not read
  int MaxHubsAttackedTotal = 0;                      // carried, not read
  int MaxHubsAttackedAtOnce = 0;                     // carried, not read
  int AttackedHubDuration = 0;                       // seconds a hub stays `UnderAttack`
  int InvasionDuration = 0;                          // seconds a hub stays in `Invasion`
  int DestroyedHubDuration = 0;                      // seconds a hub stays `Destroyed`
  int InvasionAliensToKill = 0;                      // carried, not read

  // Seconds the state lasts; -1, with an error log, for a state without a duration.
  int GetStateDuration(HubState state) const;
};

void Members(auto& visit, RecordOf<InvasionsSetup> auto& r) {
  visit("InvasionProbability", r.InvasionProbability);
  visit("InvCheckInterval", r.InvCheckInterval);
  visit("MaxHubsAttackedTotal", r.MaxHubsAttackedTotal);
  visit("MaxHubsAttackedAtOnce", r.MaxHubsAttackedAtOnce);
  visit("AttackedHubDuration", r.AttackedHubDuration);
  visit("InvasionDuration", r.InvasionDuration);
  visit("DestroyedHubDuration", r.DestroyedHubDuration);
  visit("InvasionAliensToKill", r.InvasionAliensToKill);
}
ORBITSNARE_JSON_RECORD(InvasionsSetup)

}  // namespace game
