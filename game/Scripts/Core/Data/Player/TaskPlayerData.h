#pragma once
// The player's tasks as the backend lists them: each task's state, kind, progress and rewards. The
// contract's records, which the service writes.
#include "Scripts/Core/Data/Aliens/AlienInstance.h"
#include "Scripts/Core/Data/Inventory/ItemInfo.h"
#include "Scripts/Core/Data/Player/TaskEnums.h"
#include "protocol/Tasks.h"

namespace game {

using protocol::ActiveTaskData;
using protocol::TaskPlayerData;
using protocol::TaskRewards;

}  // namespace game
