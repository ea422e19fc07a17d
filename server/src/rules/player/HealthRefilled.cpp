// "OnHealthRefilled": the heal room (the empty item reference) restores full health for free, but
// only for a player who visited a hub a short while ago, since the room sits in the hub; a potion
// heals its catalog "HealAmount", up to max HP, and is used up. A potion at full health is refused
// so that it is not wasted.
#include <chrono>

#include "rules/common/Catalog.h"
#include "rules/common/Inventory.h"
#include "rules/common/Levelling.h"
#include "rules/common/Params.h"
#include "rules/common/PlayerKeys.h"
#include "rules/common/RuleError.h"
#include "rules/common/Times.h"
#include "rules/player/PlayerFunctions.h"
#include "protocol/CloudFunctions.h"

namespace server::rules {

namespace {

constexpr auto kHealRoomVisitWindow = std::chrono::minutes(30);

void RequireRecentHubVisit(CloudFunctionContext& context) {
  const json visit = ReadState(context.Player(), keys::kLastHubVisit, json::object());
  const auto when = TextOf(visit, "Time");
  const auto time = when ? protocol::ParseIsoDateTime(*when) : std::nullopt;
  if (!time || context.Now() - *time > kHealRoomVisitWindow) throw NotNow("the heal room is in a hub: visit one first");
}

void DrinkPotion(CloudFunctionContext& context, const ItemReference& reference, LevellingPart& levelling) {
  const std::string& friendlyId = *reference.friendlyId;
  const auto item = FindCatalogItem(context.Title(), friendlyId);
  if (!item || item->kind != ItemKind::Potion) throw BadInput(friendlyId + " is not a potion");
  if (reference.amount != 1) throw BadInput("one potion is used at a time: \"Amount\" must be 1");
  auto& player = context.Player();
  auto stack = player.Stack(friendlyId);
  if (!stack || stack->amount < 1) throw NotFound("the player has no " + friendlyId);
  const double hp = static_cast<double>(levelling.Stats().CurrentHP);
  const double maxHp = static_cast<double>(levelling.Stats().MaxHP);
  if (hp >= maxHp) throw NotNow("health is full already");
  levelling.SetCurrentHp(hp + item->Number("HealAmount"));
  stack->amount -= 1;
  player.PutStack(*stack);
  if (stack->amount <= 0) {
    json equipped = ReadKey(player, keys::kEquippedItems);
    if (Unequip(equipped, friendlyId, 0)) WriteKey(player, keys::kEquippedItems, equipped);
  }
}

json HealthRefilled(CloudFunctionContext& context) {
  const ItemReference reference = ReadItemReference(context.Parameter(), "the parameter", true);
  LevellingPart levelling(context);
  if (!reference.friendlyId) {
    if (reference.amount != 0) throw BadInput("the heal room sends the empty item reference");
    RequireRecentHubVisit(context);
    levelling.SetCurrentHp(levelling.Stats().MaxHP);
  } else {
    DrinkPotion(context, reference, levelling);
  }
  json stored;
  levelling.WriteTo(stored);
  auto& player = context.Player();
  return {{"EquippedItems", ReadKey(player, keys::kEquippedItems)},
          {"SaveTime", context.NextSaveTime()},
          {"PlayerStats", stored["CurrentStats"]},
          {"PlayerInventorySizes", player.SizesView()},
          {"PlayerInventoryInstances", player.InstancesView()}};
}

}  // namespace

void RegisterHealthRefilled(CloudFunctionRegistry& registry) {
  registry.Register(protocol::fn::OnHealthRefilled.name, Rule(HealthRefilled));
}

}  // namespace server::rules
