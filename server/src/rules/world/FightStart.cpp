// "OnARSceneStart": the server chooses the alien of the fight that starts and keeps it as the
// player's one pending fight, with the equipment the end report may use; chargeable weapons are
// brought up to their charge of now, which the fight starts from.
// "OnARFightStart": the first spawn; the fight counts from now, by the server's clock.
#include <chrono>

#include "RequestReader.h"
#include "protocol/FightStart.h"

#include "rules/common/Catalog.h"
#include "rules/common/Inventory.h"
#include "rules/common/Levelling.h"
#include "rules/common/Params.h"
#include "rules/common/Payload.h"
#include "rules/common/PlayerKeys.h"
#include "rules/common/RuleError.h"
#include "rules/common/Times.h"
#include "rules/world/AlienChoice.h"
#include "rules/world/Encounters.h"
#include "rules/world/HubStates.h"
#include "rules/world/PendingFight.h"
#include "rules/world/PlayerPosition.h"
#include "rules/world/WorldFunctions.h"
#include "rules/world/WorldParams.h"

namespace server::rules::world {

namespace {

constexpr double kMaxHealth = 1'000'000.0;
// Time zones lie within these offsets from UTC.
constexpr auto kMaxUtcOffset = std::chrono::hours(14);

// The invasion the fight belongs to: the one the client names, while it runs near the player. A
// fight that starts just after the invasion ended is an ordinary fight.
std::optional<HubStatus> RunningInvasion(CloudFunctionContext& context, const std::optional<std::string>& hubId) {
  if (!hubId) return std::nullopt;
  HubStates states(context.World(), InvasionRules::Of(context.Title()));
  const HubStatus status = states.At(*hubId, context.Now());
  if (status.state != HubState::Invasion) return std::nullopt;
  const auto position = LastPosition(context.Player());
  if (position && DistanceMetres(position->point, *GeohashCentre(*hubId)) > kHubReachMetres) return std::nullopt;
  return status;
}

void BringChargesUpToNow(CloudFunctionContext& context) {
  auto& player = context.Player();
  for (auto instance : player.Instances()) {
    const auto item = FindCatalogItem(context.Title(), instance.friendlyId);
    if (!item || item->kind != ItemKind::Chargeable) continue;
    BringChargeUpToNow(instance, *item, context.Now());
    player.UpdateInstance(instance);
  }
}

}  // namespace

json OnARSceneStart(CloudFunctionContext& context) {
  const auto sent = ReadPayload<protocol::ARSceneStartData>(context.Parameter(), "ARSceneStartData");
  std::optional<std::string> invasionHub;
  if (sent.InvasionInfo) invasionHub = CheckInvasionHub(*sent.InvasionInfo, "ARSceneStartData.InvasionInfo");

  auto& player = context.Player();
  const auto invasion = RunningInvasion(context, invasionHub);
  const int level = LevellingPart(context).Stats().Level;
  const auto kind = ChooseAlien(context.Title(), invasion ? 3 : MaxTierForLevel(level));
  if (!kind) throw NotFound("the title has no alien to fight");

  PendingFight fight;
  fight.instanceId = NewAlienInstanceId(player);
  fight.friendlyId = kind->friendlyId;
  fight.tier = kind->tier;
  fight.scaling = RandomScaling(kind->scaling);
  if (invasion) {
    fight.invasionHub = invasion->hubId;
    fight.invasionId = invasion->invasionId;
  }
  fight.chosenAt = context.Now();
  fight.loadout = ReadKey(player, keys::kEquippedItems);
  SavePendingFight(player, fight);
  BringChargesUpToNow(context);

  protocol::OnARSceneStartResponse answer;
  answer.EquippedItems = ReadStored<protocol::EquippedItemTypes>(fight.loadout, keys::kEquippedItems);
  answer.NextAlienToFightWith = protocol::AlienInstance(
      fight.friendlyId, fight.instanceId, ReadStored<protocol::AlienScalingSlice>(fight.scaling, "PendingFight"));
  answer.PlayerInventoryInstances = player.InstancesRecord();
  answer.SaveTime = context.NextSaveTimeValue();
  return AnswerJson(answer);
}

json OnARFightStart(CloudFunctionContext& context) {
  const json& param = RequireObject(context.Parameter(), "ARFightStartData");
  ReadNumber(RequireMember(param, "StartHP", "ARFightStartData"), "ARFightStartData.StartHP", 0.0, kMaxHealth);
  const auto deviceTime = protocol::ParseIsoDateTimeAndOffset(TextMember(param, "FightStartTime", "ARFightStartData", 64));
  if (!deviceTime || deviceTime->offset > kMaxUtcOffset || deviceTime->offset < -kMaxUtcOffset)
    throw BadInput("\"ARFightStartData.FightStartTime\" must be an ISO 8601 date-time with an offset of at most 14 h");

  auto& player = context.Player();
  auto fight = LoadPendingFight(player);
  if (!fight) throw NotNow("no fight was chosen for the player: the scene start comes first");
  // A re-sent report keeps the first start.
  if (!fight->startedAt) {
    fight->startedAt = context.Now();
    SavePendingFight(player, *fight);
    json encountered = ReadKey(player, keys::kEncounteredAliens);
    CountEncounter(encountered, fight->friendlyId, Encounter::Met);
    WriteKey(player, keys::kEncounteredAliens, encountered);
  }
  // The device's time tells the player's time zone, which the fitness day follows.
  player.SetState(keys::kUtcOffsetMinutes, static_cast<int>(deviceTime->offset.count()));
  return json::object();
}

}  // namespace server::rules::world
