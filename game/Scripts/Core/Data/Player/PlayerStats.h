#pragma once
// The player's level, experience and health as the backend keeps them: the contract's record,
// which the service writes.
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "protocol/Levelling.h"

namespace game {

using protocol::PlayerStats;

}  // namespace game
