#pragma once
// The game-information page: replays the tutorials from the starter pack on. Once the backend
// confirmed, the player's list no longer holds them, so they play again; a refusal is told.
#include "engine/All.h"

namespace game {

class GameInfoWindow : public engine::Component {
 public:
  static constexpr float POPUP_LIFETIME = 3.0f;

  void OnClick_ReplayTutorial();
};

}  // namespace game
