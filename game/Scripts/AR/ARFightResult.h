#pragma once
// The report of a fight's end ("OnARSceneEnd"): the contract's record, which the service reads
// through the same list.
#include "Scripts/AR/PlayerStateRecord.h"
#include "Scripts/Core/Data/Aliens/AlienInstance.h"
#include "Scripts/Core/Data/Hubs/InvasionInfo.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "engine/Time.h"
#include "protocol/FightReport.h"

namespace game {

using protocol::ARFightResult;

}  // namespace game
