/*
 * Shows a number and picks the background by it: 0 or less takes index 0, 1 or more index 1.
 */
#include "Scripts/UI/MapUI/Hub/TierSlotCounter.h"

namespace game {

void TierSlotCounter::Init(int number) {
  if (_numberText) _numberText->SetText(std::to_string(number));
  const std::size_t index = number < 1 ? 0 : 1;
  if (_counterBackground && index < _counterBackgrounds.size()) _counterBackground->SetSprite(_counterBackgrounds[index]);
}

}  // namespace game
