// "OnMapUpdate": the states of the hubs around the player, now and then a new attack, the
// invasions the player joined (with the rewards of won ones nobody claimed), and when to ask again.
// "StartHubAttackTESTFUNCTION": an attack on demand, on the development title.
#include <algorithm>
#include <set>
#include <vector>

#include "RequestReader.h"
#include "protocol/MapUpdateAnswer.h"
#include "rules/common/Levelling.h"
#include "rules/common/Params.h"
#include "rules/common/Payload.h"
#include "rules/common/PlayerKeys.h"
#include "rules/common/RuleError.h"
#include "rules/common/Times.h"
#include "rules/world/HubPush.h"
#include "rules/world/HubStates.h"
#include "rules/world/InvasionRewards.h"
#include "rules/world/PlayerInvasions.h"
#include "rules/world/PlayerPosition.h"
#include "rules/world/Random.h"
#include "rules/common/Tutorials.h"
#include "rules/world/WorldFunctions.h"
#include "rules/world/WorldParams.h"

namespace server::rules::world {

namespace {

constexpr std::size_t kMaxListedHubs = 64;  // in one answer
// The next update is never asked for sooner than this, even when a hub changes state earlier.
constexpr auto kMinUpdateGap = std::chrono::seconds(5);
// A won invasion is left this long for the push path's "GetRewardForInvasion" before the map
// update pays it (the player may have missed the push).
constexpr auto kUnclaimedRewardDelay = std::chrono::minutes(2);
constexpr const char* kLastAttackCheck = "LastAttackCheck";

bool Active(const HubStatus& status) {
  return status.state == HubState::UnderAttack || status.state == HubState::Invasion;
}

// An attack is tried at most once per InvCheckInterval.Min, however often the client asks.
bool AttackCheckDue(CloudFunctionContext& context, const InvasionRules& rules) {
  const auto last = protocol::ParseIsoDateTime(ReadState(context.Player(), kLastAttackCheck, "").get<std::string>());
  if (last && context.Now() - *last < std::chrono::seconds(rules.checkMinSeconds)) return false;
  context.Player().SetState(kLastAttackCheck, protocol::FormatIsoDateTime(context.Now()));
  return true;
}

// Starts an attack on one Normal hub within the player's reach; the attacked hub's index. The limits
// count the hubs around the player: MaxHubsAttackedAtOnce those attacked or invaded,
// MaxHubsAttackedTotal those in any state but Normal (destroyed ones too).
std::optional<std::size_t> TryStartAttack(std::vector<HubStatus>& near, HubStates& states, const GeoPoint& player,
                                          const InvasionRules& rules, UtcTime now) {
  const auto active = std::count_if(near.begin(), near.end(), Active);
  const auto notNormal = std::count_if(near.begin(), near.end(), [](const auto& s) { return s.state != HubState::Normal; });
  if (active >= rules.maxHubsAttackedAtOnce || notNormal >= rules.maxHubsAttackedTotal || !Chance(rules.probability))
    return std::nullopt;
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < near.size(); ++i) {
    const auto centre = GeohashCentre(near[i].hubId);
    if (near[i].state == HubState::Normal && centre && DistanceMetres(*centre, player) <= kHubReachMetres)
      candidates.push_back(i);
  }
  if (candidates.empty()) return std::nullopt;
  const std::size_t chosen = candidates[static_cast<std::size_t>(UniformInt(0, static_cast<int>(candidates.size()) - 1))];
  near[chosen] = states.StartAttack(near[chosen].hubId, now);
  return chosen;
}

}  // namespace

json OnMapUpdate(CloudFunctionContext& context) {
  const auto sent = ReadPayload<protocol::MapUpdateInfo>(context.Parameter(), "MapUpdateInfo");
  const GeoPoint position = PointOf(sent.PlayerCoords);

  const UtcTime now = context.Now();
  const InvasionRules rules = InvasionRules::Of(context.Title());
  HubStates states(context.World(), rules);
  std::vector<HubStatus> near;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < sent.HubsNearPlayer.size(); ++i) {
    const std::string& id = CheckHubId(sent.HubsNearPlayer[i], "MapUpdateInfo.HubsNearPlayer[" + std::to_string(i) + "]");
    if (seen.insert(id).second) near.push_back(states.At(id, now));
  }
  auto& player = context.Player();
  RecordPosition(player, position, now);

  // Push batches are dropped on the client until these two tutorials are played, so an attack
  // before them would go unseen.
  std::optional<std::size_t> attacked;
  if (sent.TryStartHubAttack && TutorialPlayed(player, Tutorial::StarterPack) &&
      TutorialPlayed(player, Tutorial::FirstEquipScreen) && AttackCheckDue(context, rules))
    attacked = TryStartAttack(near, states, position, rules, now);

  const UtcTime saveTime = context.NextSaveTimeValue();
  LevellingPart levelling(context);
  PlayerInvasions invasions(player, states, now);
  for (const auto& won : invasions.TakeWonBy(now - kUnclaimedRewardDelay)) PayInvasion(context, levelling, won);
  invasions.Save();

  protocol::OnMapUpdateResponse answer;
  auto& updated = answer.UpdatedHubs.emplace();
  UtcTime nextCall = now + std::chrono::seconds(UniformInt(rules.checkMinSeconds, rules.checkMaxSeconds));
  for (std::size_t i = 0; i < near.size(); ++i) {
    if (near[i].state == HubState::Normal || updated.size() >= kMaxListedHubs) continue;
    auto entry = HubUpdate(near[i], now, saveTime);
    if (attacked == i) PublishHubUpdate(context, entry);
    updated.push_back(std::move(entry));
    nextCall = std::min(nextCall, *near[i].nextChange);
  }
  answer.JoinedInvasions = invasions.Records();
  answer.NextUpdateCall = std::max(nextCall, now + kMinUpdateGap);
  answer.SaveTime = saveTime;
  levelling.WriteTo(answer);
  return AnswerJson(answer);
}

json StartHubAttackTestFunction(CloudFunctionContext& context) {
  const std::string hubId = ReadHubId(context.Parameter(), "the hub ID");
  const UtcTime now = context.Now();
  HubStates states(context.World(), InvasionRules::Of(context.Title()));
  if (Active(states.At(hubId, now))) throw NotNow("the hub " + hubId + " is under attack or invaded already");
  const auto entry = HubUpdate(states.StartAttack(hubId, now), now, context.NextSaveTimeValue());
  PublishHubUpdate(context, entry);
  return {{"UpdatedHubs", json::array({AnswerJson(entry)})}};
}

}  // namespace server::rules::world
