#include "rules/world/PlayerInvasions.h"

#include <algorithm>

#include "rules/common/PlayerKeys.h"
#include "rules/common/Times.h"

namespace server::rules::world {

using json = nlohmann::json;

namespace {

constexpr const char* kInvasionsKey = "Invasions";

}  // namespace

PlayerInvasions::PlayerInvasions(PlayerStore& player, const HubStates& hubs, UtcTime now) : _player(player), _hubs(hubs) {
  for (const auto& entry : ReadState(player, kInvasionsKey, json::array())) {
    if (!entry.is_object()) continue;
    const int id = entry.value("Invasion", 0);
    const auto record = _hubs.Invasion(id);
    // Gone, or ran out unwon: nothing left to show or claim.
    if (!record || (!record->won && record->end <= now)) continue;
    _joined.push_back({record->hubId, id, record->end, std::max(0, entry.value("AliensDefeated", 0))});
  }
}

JoinedInvasion* PlayerInvasions::Find(int invasionId) {
  const auto found = std::find_if(_joined.begin(), _joined.end(), [&](const auto& j) { return j.invasionId == invasionId; });
  return found == _joined.end() ? nullptr : &*found;
}

void PlayerInvasions::Join(const HubStatus& invasion) {
  if (Find(invasion.invasionId) || !invasion.nextChange) return;
  _joined.push_back({invasion.hubId, invasion.invasionId, *invasion.nextChange, 0});
}

void PlayerInvasions::AddDefeat(const HubStatus& invasion) {
  Join(invasion);
  if (auto* joined = Find(invasion.invasionId)) ++joined->aliensDefeated;
}

std::vector<JoinedInvasion> PlayerInvasions::TakeWonIf(
    const std::function<bool(const JoinedInvasion&, const InvasionRecord&)>& take) {
  std::vector<JoinedInvasion> taken, kept;
  for (const auto& joined : _joined) {
    const auto record = _hubs.Invasion(joined.invasionId);
    if (record && record->won && take(joined, *record)) taken.push_back(joined);
    else kept.push_back(joined);
  }
  _joined = std::move(kept);
  return taken;
}

std::vector<JoinedInvasion> PlayerInvasions::TakeWon(const std::string& hubId) {
  return TakeWonIf([&](const JoinedInvasion& joined, const InvasionRecord&) { return joined.hubId == hubId; });
}

std::vector<JoinedInvasion> PlayerInvasions::TakeWonBy(UtcTime wonBy) {
  return TakeWonIf([&](const JoinedInvasion&, const InvasionRecord& record) {
    return record.wonAt && *record.wonAt <= wonBy;
  });
}

std::vector<protocol::InvadedHubData> PlayerInvasions::Records() const {
  std::vector<protocol::InvadedHubData> list;
  for (const auto& joined : _joined) list.push_back({joined.hubId, joined.end, joined.aliensDefeated});
  return list;
}

void PlayerInvasions::Save() {
  json list = json::array();
  for (const auto& joined : _joined)
    list.push_back({{"Invasion", joined.invasionId}, {"AliensDefeated", joined.aliensDefeated}});
  _player.SetState(kInvasionsKey, list);
}

}  // namespace server::rules::world
