#pragma once
// The player's items as the rules change them. The store holds the truth (stacks and instances);
// what the client gets back are item references (ItemInfo) and the store's derived views.
//
// Limits come from the player's "InventorySizes".InventoryTypeSizes (the title's
// "DefaultInventorySizes" until the account has its own): per kind, Slots.Max is how many
// instances (for stackable kinds: how many different stacks) the player may hold, Spaces.Max how
// many one stack may hold. A grant stops at a limit and reports only what it granted.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "protocol/Items.h"
#include "rules/common/Catalog.h"
#include "server/CloudFunctions.h"

namespace server::rules {

struct KindLimits {
  int slots = 0;       // Slots.Max
  int stackSpace = 0;  // Spaces.Max
};
KindLimits LimitsOf(CloudFunctionContext& context, ItemKind kind);

// Grants `amount` of the item and answers the item reference of what was granted: a stack's amount
// added, or the new instances with their IDs. None when nothing was granted (an unknown or
// unownable item, a full stack, no free slot, amount 0). The new things are marked new.
std::optional<protocol::ItemInfo> GrantItem(CloudFunctionContext& context, const std::string& friendlyId, int amount);

// Drops every equipped entry of the friendly ID (and that instance ID, when given) from an
// EquippedItemTypes. True when something was dropped.
bool Unequip(nlohmann::json& equipped, const std::string& friendlyId, std::optional<std::int64_t> instanceId);

// Chargeable weapons. TimeEnd is when the weapon is full; the charge at any time follows from it:
// MaxCharge - seconds left x RechargeRate (the client shows the same).
void BringChargeUpToNow(InstanceRecord& instance, const CatalogEntry& item, UtcTime now);
// Spends charge points as of now and moves TimeEnd to when the weapon is full again.
void SpendCharge(InstanceRecord& instance, const CatalogEntry& item, double points, UtcTime now);

}  // namespace server::rules
