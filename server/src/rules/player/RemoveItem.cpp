// "RemoveItemFromInventory": the player throws items away from the transfer screen. A stack loses
// 1 to all it holds (its instance IDs are ignored: the client sends [0]); an instance item loses
// the owned instances named. What is removed is unequipped. Everything is checked before anything
// changes, so a list with one bad entry removes nothing.
#include <set>

#include "rules/common/Catalog.h"
#include "rules/common/Inventory.h"
#include "rules/common/Params.h"
#include "rules/common/PlayerKeys.h"
#include "rules/common/RuleError.h"
#include "rules/player/PlayerFunctions.h"
#include "protocol/CloudFunctions.h"

namespace server::rules {

namespace {

constexpr std::size_t kMaxEntries = 50;

struct Removal {
  std::string friendlyId;
  int stackAmount = 0;                  // a stack's
  std::vector<std::int64_t> instances;  // an instance item's
};

Removal Checked(CloudFunctionContext& context, const json& entry, const std::string& at,
                std::set<std::int64_t>& seenInstances) {
  const ItemReference reference = ReadItemReference(entry, at);
  const std::string& friendlyId = *reference.friendlyId;
  const auto item = FindCatalogItem(context.Title(), friendlyId);
  if (!item || !item->Ownable()) throw NotFound(at + ": there is no item " + friendlyId);
  if (reference.stackable != item->Stackable())
    throw BadInput(at + ": " + friendlyId + (item->Stackable() ? " is" : " is not") + " stackable");
  auto& player = context.Player();
  Removal removal{friendlyId, 0, {}};
  if (item->Stackable()) {
    const auto stack = player.Stack(friendlyId);
    const int owned = stack ? stack->amount : 0;
    if (reference.amount < 1 || reference.amount > owned)
      throw BadInput(at + ": \"Amount\" must be from 1 to the " + std::to_string(owned) + " owned");
    removal.stackAmount = reference.amount;
    return removal;
  }
  if (reference.instanceIds.empty()) throw BadInput(at + ": an instance item needs its \"InstancesIds\"");
  for (const int id : reference.instanceIds) {
    const auto instance = player.Instance(id);
    if (!instance || instance->friendlyId != friendlyId)
      throw NotFound(at + ": the player has no " + friendlyId + " with instance ID " + std::to_string(id));
    if (!seenInstances.insert(id).second) throw BadInput(at + ": instance " + std::to_string(id) + " is named twice");
    removal.instances.push_back(id);
  }
  return removal;
}

json RemoveItem(CloudFunctionContext& context) {
  const json& list = RequireArray(context.Parameter(), "the parameter", kMaxEntries);
  if (list.empty()) throw BadInput("the parameter must name the items to remove");
  std::vector<Removal> removals;
  std::set<std::int64_t> seenInstances;
  std::map<std::string, int> stackTotals;  // the same stack named twice must still fit what is owned
  for (std::size_t i = 0; i < list.size(); ++i) {
    removals.push_back(Checked(context, list[i], "[" + std::to_string(i) + "]", seenInstances));
    const Removal& removal = removals.back();
    if (removal.stackAmount > 0 &&
        (stackTotals[removal.friendlyId] += removal.stackAmount) > context.Player().Stack(removal.friendlyId)->amount)
      throw BadInput("[" + std::to_string(i) + "]: more " + removal.friendlyId + " than owned");
  }

  auto& player = context.Player();
  json equipped = ReadKey(player, keys::kEquippedItems);
  for (const auto& removal : removals) {
    if (removal.stackAmount > 0) {
      auto stack = *player.Stack(removal.friendlyId);
      stack.amount -= removal.stackAmount;
      player.PutStack(stack);
      if (stack.amount <= 0) Unequip(equipped, removal.friendlyId, 0);
    }
    for (const auto id : removal.instances) {
      player.RemoveInstance(id);
      Unequip(equipped, removal.friendlyId, id);
    }
  }
  WriteKey(player, keys::kEquippedItems, equipped);
  return {{"EquippedItems", equipped},
          {"InventoryInstances", player.InstancesView()},
          {"InventorySizes", player.SizesView()},
          {"SaveTime", context.NextSaveTime()}};
}

}  // namespace

void RegisterRemoveItem(CloudFunctionRegistry& registry) {
  registry.Register(protocol::fn::RemoveItemFromInventory.name, Rule(RemoveItem));
}

}  // namespace server::rules
