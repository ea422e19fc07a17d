#pragma once
// The state of the title's hubs, shared by all its players. An attack holds a hub UnderAttack for
// AttackedHubDuration; an invasion started meanwhile holds it in Invasion for InvasionDuration
// with InvasionAliensToKill aliens to defeat. A phase that runs out leaves the hub Destroyed for
// DestroyedHubDuration, then Normal: the same timed transitions the client makes by itself, so
// they need no push. Defeating the last alien wins the invasion and the hub is Normal at once.
//
// Stored in the world store: "Hub/<hub ID>" for a hub whose attack or invasion is not over,
// "Invasion/<ID>" for every invasion (whether it was won, for its rewards), "NextInvasionId".
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "protocol/Enumerations.h"
#include "protocol/Hubs.h"
#include "rules/world/WorldTitleData.h"
#include "server/Clock.h"
#include "server/WorldStore.h"

namespace server::rules::world {

using HubState = protocol::HubState;

struct HubStatus {
  std::string hubId;
  HubState state = HubState::Normal;
  std::optional<UtcTime> nextChange;  // when the state ends; none when Normal
  std::optional<int> aliensRemain;    // Invasion, and 0 for an invasion just won
  int invasionId = 0;                 // Invasion only
};

struct InvasionRecord {
  int id = 0;
  std::string hubId;
  UtcTime end;
  bool won = false;
  std::optional<UtcTime> wonAt;
};

class HubStates {
 public:
  HubStates(WorldStore& world, InvasionRules rules) : _world(world), _rules(rules) {}

  HubStatus At(const std::string& hubId, UtcTime now) const;

  // Any state: the hub is UnderAttack from now on.
  HubStatus StartAttack(const std::string& hubId, UtcTime now);
  // Only for a hub UnderAttack (the caller checks).
  HubStatus StartInvasion(const std::string& hubId, UtcTime now);
  // One alien of the hub's running invasion defeated. At the last one the invasion is won: the
  // status is Normal with 0 aliens remaining.
  HubStatus DefeatAlien(const HubStatus& running, UtcTime now);

  std::optional<InvasionRecord> Invasion(int id) const;

 private:
  WorldStore& _world;
  InvasionRules _rules;
};

// The hub's state as the client reads it. A Normal hub carries `now` as its NextStateChange (the
// client wants every entry to have one).
protocol::MapHubUpdateResult HubUpdate(const HubStatus& status, UtcTime now, UtcTime saveTime);

}  // namespace server::rules::world
