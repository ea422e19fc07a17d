#pragma once
// Gives the button of its own object a click sound: the effect of that identifier, played through
// the sound manager while the component is enabled.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Button.h"

namespace game {

class SoundAttacher : public engine::Component {
 public:
  std::string _friendlyID = "button_default";  // designer-set
  engine::Ref<ui::Button> _assignedButton;

  void PlaySound();

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace game
