// "OnInventoryUpdated": the inventory screens closed after a change. The client's instances and
// sizes are never taken as truth; of them only the favourite marks of the items it says it changed
// are read (set to the sent value, so a repeated call changes nothing more). Every new mark is
// cleared, as the client does right after sending, and the equipment is kept to what is allowed.
#include <set>
#include <unordered_map>
#include <utility>

#include "rules/common/Catalog.h"
#include "rules/common/Params.h"
#include "rules/common/PlayerKeys.h"
#include "rules/common/RuleError.h"
#include "rules/player/Equipment.h"
#include "rules/player/PlayerFunctions.h"
#include "protocol/CloudFunctions.h"

namespace server::rules {

namespace {

constexpr std::size_t kMaxFavourites = 200;

struct FavouriteChange {
  std::string friendlyId;
  std::optional<std::int64_t> instanceId;  // none for a stack
  bool favourite = false;
};

const json* ListIn(const json* record, const char* name) {
  if (!record || !record->is_object()) return nullptr;
  const json* list = FindMember(*record, name);
  return list && list->is_array() ? list : nullptr;
}

// The favourite marks of the client's copy, by friendly ID and instance ID (none for a stack),
// read in one pass so that each change is a look-up however large the copy is.
using MarkKey = std::pair<std::string, std::optional<std::int64_t>>;
struct MarkKeyHash {
  std::size_t operator()(const MarkKey& key) const {
    return std::hash<std::string>()(key.first) ^ (std::hash<std::int64_t>()(key.second.value_or(-1)) * 31);
  }
};
using SentMarks = std::unordered_map<MarkKey, bool, MarkKeyHash>;

SentMarks ReadSentMarks(const json* instances, const json* sizes) {
  SentMarks marks;
  // The first mark sent for an item counts, as a search from the front would find it.
  if (const json* spaces = ListIn(sizes, "StackablesSpaces"))
    for (const auto& space : *spaces) {
      const auto friendlyId = TextOf(space, "FriendlyId");
      const auto mark = BoolOf(space, "Favourite");
      if (friendlyId && mark) marks.try_emplace({*friendlyId, std::nullopt}, *mark);
    }
  if (const json* items = ListIn(instances, "Items"))
    for (const auto& record : *items) {
      const json* list = ListIn(&record, "Instances");
      const auto friendlyId = TextOf(record, "FriendlyId");
      if (!list || !friendlyId) continue;
      for (const auto& instance : *list) {
        const auto id = IntOf(instance, "InstanceID");
        const auto mark = BoolOf(instance, "Favourite");
        if (id && mark) marks.try_emplace({*friendlyId, *id}, *mark);
      }
    }
  return marks;
}

std::vector<FavouriteChange> ReadFavourites(CloudFunctionContext& context, const json& parameter) {
  std::vector<FavouriteChange> changes;
  const json* list = FindMember(parameter, "FavouriteItemsChanged");
  if (!list || list->is_null()) return changes;
  RequireArray(*list, "FavouriteItemsChanged", kMaxFavourites);
  const SentMarks marks =
      ReadSentMarks(FindMember(parameter, "PlayerInventoryInstances"), FindMember(parameter, "PlayerInventorySizes"));
  auto& player = context.Player();
  // An item or instance named twice is read and changed once.
  std::set<MarkKey> seen;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string at = "FavouriteItemsChanged[" + std::to_string(i) + "]";
    const ItemReference reference = ReadItemReference((*list)[i], at);
    const std::string& friendlyId = *reference.friendlyId;
    const auto item = FindCatalogItem(context.Title(), friendlyId);
    if (!item || !item->Ownable()) throw NotFound(at + ": there is no item " + friendlyId);
    std::vector<std::optional<std::int64_t>> targets;
    if (item->Stackable()) {
      if (!seen.insert({friendlyId, std::nullopt}).second) continue;
      if (!player.Stack(friendlyId)) throw NotFound(at + ": the player has no " + friendlyId);
      targets.push_back(std::nullopt);
    } else {
      if (reference.instanceIds.empty()) throw BadInput(at + ": an instance item needs its \"InstancesIds\"");
      for (const int id : reference.instanceIds) {
        if (!seen.insert({friendlyId, id}).second) continue;
        const auto instance = player.Instance(id);
        if (!instance || instance->friendlyId != friendlyId)
          throw NotFound(at + ": the player has no " + friendlyId + " with instance ID " + std::to_string(id));
        targets.push_back(id);
      }
    }
    for (const auto& target : targets) {
      const auto mark = marks.find({friendlyId, target});
      if (mark == marks.end()) throw BadInput(at + ": the sent inventory does not hold the favourite mark of " + friendlyId);
      changes.push_back({friendlyId, target, mark->second});
    }
  }
  return changes;
}

void ClearNewMarks(PlayerStore& player) {
  for (auto instance : player.Instances())
    if (instance.isNew) {
      instance.isNew = false;
      player.UpdateInstance(instance);
    }
  for (auto stack : player.Stacks())
    if (stack.isNew) {
      stack.isNew = false;
      player.PutStack(stack);
    }
}

void Apply(PlayerStore& player, const FavouriteChange& change) {
  if (change.instanceId) {
    auto instance = *player.Instance(*change.instanceId);
    instance.favourite = change.favourite;
    player.UpdateInstance(instance);
  } else {
    auto stack = *player.Stack(change.friendlyId);
    stack.favourite = change.favourite;
    player.PutStack(stack);
  }
}

json InventoryUpdated(CloudFunctionContext& context) {
  const json& parameter = RequireObject(context.Parameter(), "the parameter");
  const json& requestedEquipment = RequireMember(parameter, "EquippedItems", "the parameter");
  const auto favourites = ReadFavourites(context, parameter);
  const json equipped = AllowedEquipment(context, requestedEquipment);

  auto& player = context.Player();
  ClearNewMarks(player);
  for (const auto& change : favourites) Apply(player, change);
  WriteKey(player, keys::kEquippedItems, equipped);
  return {{"EquippedItems", equipped},
          {"PlayerInventoryInstances", player.InstancesView()},
          {"PlayerInventorySizes", player.SizesView()},
          {"SaveTime", context.NextSaveTime()}};
}

}  // namespace

void RegisterInventoryUpdated(CloudFunctionRegistry& registry) {
  registry.Register(protocol::fn::OnInventoryUpdated.name, Rule(InventoryUpdated));
}

}  // namespace server::rules
