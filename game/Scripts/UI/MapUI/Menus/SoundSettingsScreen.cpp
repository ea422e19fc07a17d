/*
 * Ties each slider to its SoundManager volume setter while the screen is enabled.
 */
#include "Scripts/UI/MapUI/Menus/SoundSettingsScreen.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Manager/SoundManager.h"

namespace game {

void SoundSettingsScreen::OnEnable() {
  // All three stored volumes are copied into the table before a slider is touched, so setting one
  // slider cannot alter the value meant for another.
  const PersistentData& stored = LocalDataStorage::Instance()->PersistentData;
  const struct {
    const engine::Ref<ui::Slider>& slider;
    void (*apply)(float);
    float volume;
  } sliders[] = {{_masterSlider, &SoundManager::SetMasterTrackVolume, stored.MasterVolume()},
                 {_musicSlider, &SoundManager::SetMusicTrackVolume, stored.MusicVolume()},
                 {_sfxSlider, &SoundManager::SetSfxTrackVolume, stored.SfxVolume()}};
  for (const auto& entry : sliders) {
    if (!entry.slider) continue;
    entry.slider->onValueChanged.Add(entry.apply);
    entry.slider->SetValue(entry.volume);
  }
}

void SoundSettingsScreen::OnDisable() {
  // Without this, each new enabling would add the setters once more.
  for (const auto& slider : {_masterSlider, _musicSlider, _sfxSlider})
    if (slider) slider->onValueChanged.Clear();
}

}  // namespace game
