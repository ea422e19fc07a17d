// "OnHubInvasionStart": the player takes up the fight for a hub under attack; the hub is invaded
// and the player joins. "GetRewardForInvasion": the reward of a won invasion, paid once.
#include "RequestReader.h"
#include "rules/common/Levelling.h"
#include "rules/common/RuleError.h"
#include "rules/world/HubPush.h"
#include "rules/world/HubStates.h"
#include "rules/world/InvasionRewards.h"
#include "rules/world/PlayerInvasions.h"
#include "rules/world/PlayerPosition.h"
#include "rules/world/WorldFunctions.h"
#include "rules/world/WorldParams.h"

namespace server::rules::world {

json OnHubInvasionStart(CloudFunctionContext& context) {
  const std::string hubId = ReadHubId(context.Parameter(), "the hub ID");
  auto& player = context.Player();
  CheckWithinReach(player, *GeohashCentre(hubId), "the hub " + hubId);

  const UtcTime now = context.Now();
  HubStates states(context.World(), InvasionRules::Of(context.Title()));
  HubStatus status = states.At(hubId, now);
  const UtcTime saveTime = context.NextSaveTimeValue();
  if (status.state == HubState::UnderAttack) {
    status = states.StartInvasion(hubId, now);
    PublishHubUpdate(context, HubUpdate(status, now, saveTime));
  } else if (status.state != HubState::Invasion) {
    throw NotNow("the hub " + hubId + " is not under attack");
  }
  // A hub invaded already (another player started it, or this is a re-send) is joined as it is.
  PlayerInvasions invasions(player, states, now);
  invasions.Join(status);
  invasions.Save();
  return AnswerJson(HubUpdate(status, now, saveTime));
}

json GetRewardForInvasion(CloudFunctionContext& context) {
  const std::string hubId = ReadHubId(context.Parameter(), "the hub ID");
  const UtcTime now = context.Now();
  HubStates states(context.World(), InvasionRules::Of(context.Title()));
  PlayerInvasions invasions(context.Player(), states, now);
  LevellingPart levelling(context);
  for (const auto& won : invasions.TakeWon(hubId)) PayInvasion(context, levelling, won);
  invasions.Save();
  json answer = {{"SucessfulInvasions", AnswerJson(invasions.Records())}, {"SaveTime", context.NextSaveTime()}};
  levelling.WriteTo(answer);
  return answer;
}

}  // namespace server::rules::world
