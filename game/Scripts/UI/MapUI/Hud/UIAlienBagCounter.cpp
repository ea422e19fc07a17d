/*
 * Shows the size of the caught-alien list, first from the mirror when enabled and then from each
 * list-changed event.
 */
#include "Scripts/UI/MapUI/Hud/UIAlienBagCounter.h"

#include <string>

#include "Scripts/Core/Events/DataEvents.h"
#include "Scripts/UI/MapUI/Hud/HudData.h"

namespace game {

void UIAlienBagCounter::SetCaughtAliensCount(const std::vector<AlienInstance>& aliens) {
  if (_aliensCaughtText) _aliensCaughtText->SetText(std::to_string(aliens.size()));
}

void UIAlienBagCounter::OnEnable() {
  ServerData* mirror = hud::Mirror();
  // Without a mirror or a stored list an empty one stands in, so the text reads "0".
  SetCaughtAliensCount(mirror && mirror->Player.CaughtAliens() ? *mirror->Player.CaughtAliens()
                                                               : std::vector<AlienInstance>{});
  ListenWhileEnabled(DataEvents::OnCaughtAliensListChanged().Subscribe(this, &UIAlienBagCounter::SetCaughtAliensCount));
}

}  // namespace game
