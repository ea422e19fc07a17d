#pragma once
// Whether the running fight uses augmented reality.
namespace game::FightMode {

// The scene flow's choice for this fight (it falls back to no AR when the session did not start),
// else the device's setting.
bool UsesAR();

}  // namespace game::FightMode
