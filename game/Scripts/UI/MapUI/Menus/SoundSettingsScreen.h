#pragma once
// The volume sliders of master, music and effects: each change is stored and applied at once, and
// the sliders show the stored volumes when the screen is enabled.
#include "engine/All.h"
#include "ui/Slider.h"

namespace game {

class SoundSettingsScreen : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<ui::Slider> _masterSlider;
  engine::Ref<ui::Slider> _musicSlider;
  engine::Ref<ui::Slider> _sfxSlider;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
