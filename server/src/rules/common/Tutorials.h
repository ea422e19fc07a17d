#pragma once
// The client's TutorialID values the rules look at, and whether the player has played one (the
// read-only "TutorialsPlayed").
#include "protocol/Enumerations.h"
#include "server/PlayerStore.h"

namespace server::rules {

using Tutorial = protocol::TutorialID;

bool TutorialPlayed(const PlayerStore& player, Tutorial tutorial);

}  // namespace server::rules
