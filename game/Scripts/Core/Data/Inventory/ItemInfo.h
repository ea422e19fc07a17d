#pragma once
// The item reference exchanged with the backend: the contract's record, which the service
// reads too.
#include "Scripts/Core/Data/Inventory/CatalogAlternateId.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "protocol/Items.h"

namespace game {

using protocol::ItemInfo;

}  // namespace game
