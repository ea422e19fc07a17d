#pragma once
// The invasions a player took part in, as the client's InvadedHubs list shows them: each running
// invasion the player joined, and each won one whose reward the player has not claimed yet.
// Invasions that ran out unwon drop out of the list.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "protocol/Hubs.h"
#include "rules/world/HubStates.h"
#include "server/PlayerStore.h"

namespace server::rules::world {

struct JoinedInvasion {
  std::string hubId;
  int invasionId = 0;
  UtcTime end;
  int aliensDefeated = 0;
};

class PlayerInvasions {
 public:
  // Loads the list and drops what is no longer in it.
  PlayerInvasions(PlayerStore& player, const HubStates& hubs, UtcTime now);

  // The player joins the running invasion (once).
  void Join(const HubStatus& invasion);
  // The player defeated one of its aliens; joins first when needed.
  void AddDefeat(const HubStatus& invasion);
  // Takes won invasions out of the list, for the caller to pay: those of that hub, or all those
  // won at or before `wonBy`.
  std::vector<JoinedInvasion> TakeWon(const std::string& hubId);
  std::vector<JoinedInvasion> TakeWonBy(UtcTime wonBy);

  // The list as the client reads it.
  std::vector<protocol::InvadedHubData> Records() const;
  void Save();

 private:
  JoinedInvasion* Find(int invasionId);
  std::vector<JoinedInvasion> TakeWonIf(const std::function<bool(const JoinedInvasion&, const InvasionRecord&)>& take);

  PlayerStore& _player;
  const HubStates& _hubs;
  std::vector<JoinedInvasion> _joined;
};

}  // namespace server::rules::world
