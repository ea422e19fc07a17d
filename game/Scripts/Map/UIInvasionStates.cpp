#include "Scripts/Map/UIInvasionStates.h"

namespace game {

void UIInvasionStates::SetState(HubState state) {
  for (const auto& [key, sprite] : _stateSprites) {
    if (key != state) continue;
    if (_imageToChange) _imageToChange->SetSprite(sprite);
    return;
  }
}

}  // namespace game
