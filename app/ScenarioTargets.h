#pragma once
// The map's objects by role, for the scenarios' taps (docs/scenarios.md):
//   "ship_nearest_avatar"  the spaceship nearest the avatar, whatever its stage
//   "idle_ship_in_range"   the nearest spaceship in the player's reach that can be tapped
//   "hub"                  the hub of that "name" (its map feature's name)
//   "hub_in_range"         the nearest hub in the player's reach, or the one of that "name"
//   "tutorial_playing"     the running tutorial of that "name" (a TutorialID), for skip_unless
//   "tutorial_not_played"  while the tutorials are on, the one of that "name" not yet played
//   "hub_to_visit"         the hub a round visits (to offload, heal or take a task), walked to
//   "jail_takes_aliens"    the open hub's jail has room for the bag's aliens, for skip_unless
//   "task_to_take"         a hub is open and the player may take another task, for skip_unless
//   "task_to_claim"        one of the player's tasks is complete, for skip_unless
// and the set-up that the first tutorial does, for a session with the tutorials off:
//   "starter_pack"         the starter pack handed to the player (once per account, as the tutorial's)
#include <string>
#include <vector>

namespace app {

void RegisterMapTargets();
// One line per role (what it names now, or what it misses), then per hub on the map (its name, its
// distance from the avatar, its state, whether it is in range) and per spaceship: for --list-world.
std::vector<std::string> WorldListing();
void RegisterTutorialSetups();

}  // namespace app
