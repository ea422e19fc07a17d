#pragma once
// The eye next to a password field: shows the password readable or hidden again.
#include <string>

#include "engine/All.h"
#include "ui/Image.h"
#include "ui/InputField.h"

namespace game {

class UIShowPassword : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<ui::InputField> _inputfield;
  engine::Ref<ui::Image> _eye;
  std::string _eyeOpenState, _eyeClosedState;

  void OnEyeClicked();

 protected:
  void OnEnable() override;
};

}  // namespace game
