#pragma once
// The scripted tutorials, sent and stored as integers.
#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "protocol/Enumerations.h"

namespace game {

using TutorialID = protocol::TutorialID;

}  // namespace game
