// "OnARSceneEnd": the end report of the fight the server chose. It is accepted only for that
// fight's alien; a catch needs a web thrown and a kill a weapon used, and only a started fight can
// be won or lost. A catch keeps the alien and a kill pays its XP (what the end page promised); a
// death costs the last caught alien and the XP of the level reached, and the player comes back
// with part of their health. Items are used up as the report says, within what was equipped and
// owned. A win in an invasion counts down the hub's aliens. The combat tutorial's own report pays
// its alien once per account, and only to a player who has not played that tutorial yet.
#include <algorithm>

#include "RequestReader.h"
#include "rules/common/Aliens.h"
#include "rules/common/Levelling.h"
#include "rules/common/PlayerKeys.h"
#include "rules/common/RuleError.h"
#include "rules/common/Tasks.h"
#include "rules/common/Tutorials.h"
#include "rules/world/AlienChoice.h"
#include "rules/world/Encounters.h"
#include "rules/world/FightReport.h"
#include "rules/world/FightWear.h"
#include "rules/world/HubPush.h"
#include "rules/world/HubStates.h"
#include "rules/world/PendingFight.h"
#include "rules/world/PlayerInvasions.h"
#include "rules/world/WorldFunctions.h"
#include "rules/world/WorldTitleData.h"

namespace server::rules::world {

namespace {

// The instance ID the client gives aliens the server did not hand out (the tutorial's).
constexpr int kClientAlienId = -9999;
// A player killed in a fight comes back with this share of their maximum health.
constexpr double kRevivedHealthShare = 0.25;

bool Won(FightResult result) { return result == FightResult::ALIEN_CAUGHT || result == FightResult::ALIEN_KILLED; }

// Everything the client replaces after a fight, as it stands.
struct AfterFight {
  json caught;
  json encountered;
  json equipped;
  std::vector<protocol::ItemInfo> deleted;
};

json EndAnswer(LevellingPart& levelling, AfterFight after, const PlayerInvasions& invasions, UtcTime saveTime) {
  json answer = {{"CaughtAliens", std::move(after.caught)},
                 {"EquippedItemTypes", std::move(after.equipped)},
                 {"DeletedItems", AnswerJson(after.deleted)},
                 {"EncounteredAliens", std::move(after.encountered)},
                 {"InvadedHubs", AnswerJson(invasions.Records())},
                 {"SaveTime", protocol::FormatIsoDateTime(saveTime)}};
  levelling.WriteTo(answer);
  return answer;
}

AfterFight AsStored(const PlayerStore& player) {
  return {ReadKey(player, keys::kCaughtAliens), ReadKey(player, keys::kEncounteredAliens),
          ReadKey(player, keys::kEquippedItems), {}};
}

// The answer to a report of what happened already (a re-send after a time-out, or the tutorial's
// report again): the state as it is, nothing paid.
json Unchanged(CloudFunctionContext& context, const HubStates& states) {
  LevellingPart levelling(context);
  const PlayerInvasions invasions(context.Player(), states, context.Now());
  return EndAnswer(levelling, AsStored(context.Player()), invasions, context.NextSaveTimeValue());
}

double ClampedHealth(double reported, const LevellingPart& levelling, double healing) {
  const double server = static_cast<double>(levelling.Stats().CurrentHP);
  const double max = static_cast<double>(levelling.Stats().MaxHP);
  return std::clamp(reported, 0.0, std::min(max, server + healing));
}

json TutorialFightEnd(CloudFunctionContext& context, const FightReport& report, const HubStates& states) {
  if (report.result != FightResult::ALIEN_CAUGHT || report.alien.instanceId != kClientAlienId ||
      report.alien.friendlyId != kTutorialReportedAlien)
    throw BadInput("a tutorial report must be the catch of " + std::string(kTutorialReportedAlien) + " " +
                   std::to_string(kClientAlienId));
  auto& player = context.Player();
  // A re-send after a lost answer: the state as it stands, nothing paid again.
  if (ReadState(player, keys::kTutorialFightPaid, false).get<bool>()) return Unchanged(context, states);
  if (TutorialPlayed(player, Tutorial::Combat))
    throw NotNow("the player has played the combat tutorial already: there is no tutorial fight to report");

  // The end page showed the XP of the alien the tutorial spawned; the player keeps the other.
  const auto shown = FindAlienKind(context.Title(), kTutorialAlien);
  const auto kept = FindAlienKind(context.Title(), kTutorialReportedAlien);
  LevellingPart levelling(context);
  levelling.SetCurrentHp(ClampedHealth(report.health, levelling, 0.0));
  levelling.AddExperience(AlienXp::Of(context.Title()).ForCatch(shown ? shown->tier : kept ? kept->tier : 1));
  json bag = ReadKey(player, keys::kCaughtAliens);
  bag.push_back(AlienInstanceJson(NewAlienInstanceId(player), kTutorialReportedAlien, json::object()));
  WriteKey(player, keys::kCaughtAliens, bag);
  json encountered = ReadKey(player, keys::kEncounteredAliens);
  CountEncounter(encountered, kTutorialReportedAlien, Encounter::Met);
  CountEncounter(encountered, kTutorialReportedAlien, Encounter::Caught);
  WriteKey(player, keys::kEncounteredAliens, encountered);
  player.SetState(keys::kTutorialFightPaid, true);
  // The scene's own pending fight is over with the tutorial.
  if (const auto pending = LoadPendingFight(player)) EndPendingFight(player, *pending, static_cast<int>(report.result));

  const PlayerInvasions invasions(player, states, context.Now());
  return EndAnswer(levelling, AsStored(player), invasions, context.NextSaveTimeValue());
}

void CheckAgainstFight(const FightReport& report, const PendingFight& fight, const FightUse* use) {
  if (report.result != FightResult::PLAYER_RUNAWAY && !fight.startedAt)
    throw NotNow("the fight was never started, so it cannot have been won or lost");
  if (!use) return;
  if (report.result == FightResult::ALIEN_CAUGHT && !use->webThrown)
    throw BadInput("a catch needs a web thrown, and the report throws none");
  if (report.result == FightResult::ALIEN_KILLED && !use->damageDealt)
    throw BadInput("a kill needs a weapon used, and the report uses none");
}

}  // namespace

json OnARSceneEnd(CloudFunctionContext& context) {
  const FightReport report = ReadFightReport(context.Parameter());
  auto& player = context.Player();
  const UtcTime now = context.Now();
  HubStates states(context.World(), InvasionRules::Of(context.Title()));
  if (report.tutorialFight) return TutorialFightEnd(context, report, states);

  const auto fight = LoadPendingFight(player);
  const bool forThisFight =
      fight && fight->instanceId == report.alien.instanceId && fight->friendlyId == report.alien.friendlyId;
  if (!forThisFight) {
    if (EndedAlready(player, report.alien.instanceId, report.alien.friendlyId, static_cast<int>(report.result)))
      return Unchanged(context, states);
    throw BadInput("the report is not of the fight the server chose: " + report.alien.friendlyId + " " +
                   std::to_string(report.alien.instanceId));
  }
  CheckAgainstFight(report, *fight, nullptr);
  CheckFightUse(context, report, fight->loadout);

  json equipped = ReadKey(player, keys::kEquippedItems);
  const FightUse use = ApplyFightUse(context, report, equipped);
  // What the use shows can still refuse the report: a refused call saves nothing of it.
  CheckAgainstFight(report, *fight, &use);
  const UtcTime saveTime = context.NextSaveTimeValue();

  LevellingPart levelling(context);
  if (use.inventoryChanged) levelling.InventoryChanged();
  json bag = ReadKey(player, keys::kCaughtAliens);
  json encountered = ReadKey(player, keys::kEncounteredAliens);
  const AlienXp xp = AlienXp::Of(context.Title());
  switch (report.result) {
    case FightResult::ALIEN_CAUGHT:
      bag.push_back(AlienInstanceJson(fight->instanceId, fight->friendlyId, fight->scaling));
      CountEncounter(encountered, fight->friendlyId, Encounter::Caught);
      levelling.SetCurrentHp(ClampedHealth(report.health, levelling, use.healing));
      levelling.AddExperience(xp.ForCatch(fight->tier));
      break;
    case FightResult::ALIEN_KILLED:
      CountEncounter(encountered, fight->friendlyId, Encounter::Killed);
      levelling.SetCurrentHp(ClampedHealth(report.health, levelling, use.healing));
      levelling.AddExperience(xp.ForKill(fight->tier));
      break;
    case FightResult::PLAYER_KILLED:
      if (!bag.empty()) bag.erase(bag.end() - 1);
      levelling.SetTotalXp(levelling.Stats().PrevLevelXP);
      levelling.SetCurrentHp(static_cast<double>(levelling.Stats().MaxHP) * kRevivedHealthShare);
      break;
    case FightResult::PLAYER_RUNAWAY:
      levelling.SetCurrentHp(ClampedHealth(report.health, levelling, use.healing));
      break;
  }
  WriteKey(player, keys::kCaughtAliens, bag);
  WriteKey(player, keys::kEncounteredAliens, encountered);
  WriteKey(player, keys::kEquippedItems, equipped);

  PlayerInvasions invasions(player, states, now);
  bool inInvasion = false;
  if (Won(report.result) && fight->invasionHub) {
    const HubStatus hub = states.At(*fight->invasionHub, now);
    if (hub.state == HubState::Invasion && hub.invasionId == fight->invasionId) {
      inInvasion = true;
      invasions.AddDefeat(hub);
      PublishHubUpdate(context, HubUpdate(states.DefeatAlien(hub, now), now, saveTime));
    }
  }
  invasions.Save();
  if (Won(report.result)) {
    const TaskEvent event = report.result == FightResult::ALIEN_CAUGHT ? TaskEvent::AlienCaught : TaskEvent::AlienKilled;
    if (ProgressTasks(player, {event, fight->tier, 1, inInvasion})) levelling.TasksChanged();
  }
  EndPendingFight(player, *fight, static_cast<int>(report.result));
  return EndAnswer(levelling, {std::move(bag), std::move(encountered), std::move(equipped), use.deletedItems},
                   invasions, saveTime);
}

}  // namespace server::rules::world
