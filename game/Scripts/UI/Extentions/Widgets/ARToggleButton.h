#pragma once
// The AR choice: shown only on a device that supports AR; its state and the stored choice flip
// together.
#include "Scripts/UI/Extentions/Widgets/ToggleButton.h"

namespace game {

class ARToggleButton : public ToggleButton {
 public:
  void OnPressed(bool isOn);

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace game
