#pragma once
// The design view runs on its own, without the game's scene flow that starts the AR session before a
// fight: this starts it once the device's AR check has ended, and stops it with the scene.
#include "engine/All.h"

namespace game {

class DesignViewARSession : public engine::Component {
 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine StartSession();
};

}  // namespace game
