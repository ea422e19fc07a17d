#include "rules/world/FightWear.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "rules/common/Catalog.h"
#include "rules/common/Inventory.h"
#include "rules/common/RuleError.h"

namespace server::rules::world {

using json = nlohmann::json;

namespace {

bool InGroup(const json& loadout, const char* group, const std::string& friendlyId, std::int64_t instanceId) {
  const auto slots = loadout.find(group);
  if (slots == loadout.end() || !slots->is_object() || !slots->contains("EquippedItemData")) return false;
  for (const auto& entry : (*slots)["EquippedItemData"])
    if (entry.is_object() && entry.value("FriendlyId", "") == friendlyId &&
        entry.value("InstanceId", std::int64_t{-1}) == instanceId)
      return true;
  return false;
}

CatalogEntry ItemOf(CloudFunctionContext& context, const std::string& friendlyId) {
  auto entry = FindCatalogItem(context.Title(), friendlyId);
  if (!entry) throw NotFound("the report names " + friendlyId + ", which is no item of the catalog");
  return *entry;
}

// Each friendly ID once, with the amounts of its entries added up.
std::map<std::string, int> ResourceTotals(const FightReport& report) {
  std::map<std::string, int> totals;
  for (const auto& used : report.resources) totals[used.friendlyId] += used.amount;
  return totals;
}

void SpendAmmo(CloudFunctionContext& context, const CatalogEntry& gun, int shots) {
  auto& player = context.Player();
  const double ammoType = gun.Number("AmmoType");
  for (auto stack : player.Stacks()) {
    const auto ammo = FindCatalogItem(context.Title(), stack.friendlyId);
    if (!ammo || ammo->kind != ItemKind::Ammo || ammo->Number("AmmoType", -1) != ammoType) continue;
    stack.amount -= std::min(shots, stack.amount);
    player.PutStack(stack);
    return;
  }
}

}  // namespace

void CheckFightUse(CloudFunctionContext& context, const FightReport& report, const json& loadout) {
  for (const auto& [friendlyId, amount] : ResourceTotals(report)) {
    const CatalogEntry item = ItemOf(context, friendlyId);
    if (item.kind != ItemKind::Potion && item.kind != ItemKind::Throwable)
      throw BadInput("the report uses " + friendlyId + " as a potion or throwable, which it is not");
    if (!InGroup(loadout, "EquippedItems", friendlyId, 0))
      throw BadInput("the report uses " + friendlyId + ", which was not equipped for the fight");
  }
  for (const auto& used : report.instances) {
    const CatalogEntry item = ItemOf(context, used.friendlyId);
    const auto owned = context.Player().Instance(used.instanceId);
    if (!owned || owned->friendlyId != used.friendlyId)
      throw NotFound("the report uses " + used.friendlyId + " " + std::to_string(used.instanceId) +
                     ", which the player does not own");
    if (item.kind != used.weaponType)
      throw BadInput("the report gives " + used.friendlyId + " the wrong kind " +
                     std::to_string(static_cast<int>(used.weaponType)));
    const char* group = item.kind == ItemKind::Shield ? "EquippedShields" : "EquippedWeapons";
    if (!InGroup(loadout, group, used.friendlyId, used.instanceId))
      throw BadInput("the report uses " + used.friendlyId + " " + std::to_string(used.instanceId) +
                     ", which was not equipped for the fight");
  }
}

FightUse ApplyFightUse(CloudFunctionContext& context, const FightReport& report, json& equipped) {
  auto& player = context.Player();
  FightUse use;
  for (const auto& [friendlyId, amount] : ResourceTotals(report)) {
    const CatalogEntry item = ItemOf(context, friendlyId);
    auto stack = player.Stack(friendlyId);
    const int spent = stack ? std::min(amount, stack->amount) : 0;
    if (spent <= 0) continue;
    stack->amount -= spent;
    player.PutStack(*stack);
    if (stack->amount <= 0) Unequip(equipped, friendlyId, std::nullopt);
    use.inventoryChanged = true;
    if (item.kind == ItemKind::Potion) use.healing += spent * item.Number("HealAmount");
    if (item.kind == ItemKind::Throwable && item.Number("CatchChance") > 0) use.webThrown = true;
    if (item.kind == ItemKind::Throwable && item.Number("Damage") > 0) use.damageDealt = true;
  }
  for (const auto& used : report.instances) {
    const CatalogEntry item = ItemOf(context, used.friendlyId);
    auto instance = player.Instance(used.instanceId);
    if (!instance) continue;  // worn out by an earlier entry of the same report
    double wear = used.usages;
    switch (item.kind) {
      case ItemKind::Projectile: SpendAmmo(context, item, used.usages); break;
      case ItemKind::Chargeable:
        SpendCharge(*instance, item, used.chargeUsed * item.Number("DepleteRate"), context.Now());
        wear = used.chargeUsed;
        break;
      case ItemKind::Shield: wear = used.shieldDurabilityTaken; break;
      default: break;
    }
    if (item.kind != ItemKind::Shield && (used.usages > 0 || used.chargeUsed > 0)) use.damageDealt = true;
    use.inventoryChanged = true;
    // An item without a durability does not wear.
    if (item.Number("MaxDurability") > 0) instance->durability -= wear;
    if (instance->durability <= 0 && item.Number("MaxDurability") > 0) {
      player.RemoveInstance(instance->instanceId);
      Unequip(equipped, used.friendlyId, instance->instanceId);
      use.deletedItems.emplace_back(false, 1, used.friendlyId, item.catalogId,
                                    std::vector<int>{static_cast<int>(instance->instanceId)});
    } else {
      player.UpdateInstance(*instance);
    }
  }
  return use;
}

}  // namespace server::rules::world
