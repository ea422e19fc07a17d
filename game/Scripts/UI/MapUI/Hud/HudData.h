#pragma once
// What the HUD reads from the in-memory mirror of the backend, and whether the player is logged in.
#include "Scripts/Core/Data/Local/ServerData.h"

namespace game::hud {

// The mirror, or nullptr before the data storage exists.
ServerData* Mirror();
bool PlayerLoggedIn();

}  // namespace game::hud
