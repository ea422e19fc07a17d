#pragma once
// What a fight used up, applied to the player's items: potions and throwables from their stacks,
// ammunition by the gun's own ammunition type, wear on guns (one durability point per use or per
// second of beam) and shields (the durability the report says they lost), and the charge a beam
// spent. An item worn to nothing is removed, unequipped and listed as destroyed. Every item the
// report names must have been equipped when the fight was chosen; amounts stop at what the
// player holds.
#include <nlohmann/json.hpp>
#include <vector>

#include "protocol/Items.h"

#include "rules/world/FightReport.h"
#include "server/CloudFunctions.h"

namespace server::rules::world {

struct FightUse {
  std::vector<protocol::ItemInfo> deletedItems;
  bool inventoryChanged = false;
  double healing = 0.0;       // HealAmount of every potion drunk
  bool webThrown = false;     // a throwable that can catch (CatchChance > 0)
  bool damageDealt = false;   // a weapon fired, swung or thrown
};

// Refuses (before changing anything) an item that was not equipped or is not the player's.
void CheckFightUse(CloudFunctionContext& context, const FightReport& report, const nlohmann::json& loadout);
// Applies the use; `equipped` (EquippedItemTypes) loses what is gone.
FightUse ApplyFightUse(CloudFunctionContext& context, const FightReport& report, nlohmann::json& equipped);

}  // namespace server::rules::world
