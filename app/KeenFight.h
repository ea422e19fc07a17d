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
//   - of the two guns, the one whose kind the run used in fewer fights first; the other, through its
//     HUD button, when the one at hand runs dry or cannot reach the alien.
// With nothing at hand that can harm the alien (for two minutes, or every gun dry) it runs away
// through the HUD's run-away button; the next round's loadout takes up what is left, or ends the
// session when nothing is. Without AR (the phone's lean walks the player) it steps towards an
// alien out of reach.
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

// This run's fights so far by the kinds of weapon used in them (keen::KindName -> fights), which
// the keen player's choice of weapons evens out.
const std::map<std::string, int>& KeenFightsPerKind();

void RegisterKeenFighter();

}  // namespace app
