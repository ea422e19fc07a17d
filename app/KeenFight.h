#pragma once
// The keen player inside a fight, offered to the scenarios as the player "keen_fighter" (the step
// {"do": "play", "player": "keen_fighter"}): from the moment the fight's HUD shows until its end
// page, it plays as a keen player would, through the screen only (taps, holds, swipes, flicks and
// the HUD's buttons):
//   - each fight is drawn, from the session's seeded random source, to end in a catch or a kill
//     (a catch only with a web in the gallery): a catch weakens the alien, then throws webs at it;
//   - the shield goes up (a swipe right) while the alien's shot is in the air, and down after;
//   - a potion from the gallery when health runs low;
//   - a grenade from the gallery once a fight, when one is equipped;
//   - the other gun, through its HUD button, when the one at hand runs dry or cannot reach the alien.
// With nothing left that can harm the alien it stops, saying so; the scenario's next step decides.
#include <map>
#include <string>

#include "engine/Event.h"

namespace app {

// One fight as the keen player played it.
struct KeenFightReport {
  std::map<std::string, int> kindsUsed;  // weapon kind (keen::KindName) -> uses in the fight
  int potionsDrunk = 0;
  int shieldRaises = 0;
  int websThrown = 0;
  int grenadesThrown = 0;
};

// Raised at each fight's end page.
engine::Event<const KeenFightReport&>& OnKeenFightOver();

void RegisterKeenFighter();

}  // namespace app
