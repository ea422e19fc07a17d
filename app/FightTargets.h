#pragma once
// The fight scene's objects by role, for the scenarios' taps and camera steps (docs/scenarios.md):
//   "nearest_spawn_beacon"  the spawn beacon placed during scanning nearest the camera
//   "alien"                 the alien the player fights, at the middle of its body
namespace app {

void RegisterFightTargets();

}  // namespace app
