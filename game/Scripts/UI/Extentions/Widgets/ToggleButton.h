#pragma once
// An on/off image button: a press flips it, shows the state's sprite and tells the new state.
#include "engine/All.h"
#include "Scripts/Scriptables/UICombatButtonSettings.h"
#include "ui/Image.h"
#include "ui/PointerEvents.h"

namespace game {

class ToggleButton : public engine::Component, public ui::IPointerDownHandler {
 public:
  // Designer-set.
  UIToggleSettings _settings;
  engine::Ref<ui::Image> _toiggleImage;

  engine::Event<bool> onClickAction;

  bool IsOn() const { return _isOn; }
  // Sets the state without redrawing.
  void SetIsOn(bool value) { _isOn = value; }
  void ToggleState(bool state);

  void OnPointerDown(ui::PointerEventData& data) override;

 private:
  bool _isOn = false;
};

}  // namespace game
