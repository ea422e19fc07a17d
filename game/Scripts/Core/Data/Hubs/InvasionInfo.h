#pragma once
// The invasion that a fight belongs to: the contract's record, which the service reads too.
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "protocol/Aliens.h"

namespace game {

using protocol::InvasionInfo;

}  // namespace game
