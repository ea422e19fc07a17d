#pragma once
// Loot: an item drawn from the catalog by its "drop_rate" display property (the weight among all
// ownable items that have one) and granted.
#include <optional>

#include "protocol/Items.h"
#include "server/CloudFunctions.h"

namespace server::rules::world {

// The item reference of the drop; none when the catalog has nothing to drop or the player has no
// room for what was drawn.
std::optional<protocol::ItemInfo> GrantDrop(CloudFunctionContext& context);

}  // namespace server::rules::world
