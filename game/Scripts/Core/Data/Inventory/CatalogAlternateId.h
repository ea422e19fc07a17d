#pragma once
// A backend alternate ID of a catalog item: the contract's record.
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "protocol/Results.h"

namespace game {

using protocol::CatalogAlternateId;

}  // namespace game
