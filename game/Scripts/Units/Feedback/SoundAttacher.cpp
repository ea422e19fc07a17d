/*
 * Finds the object's button in Awake, then subscribes on enable; without a button nothing is
 * subscribed and no sound plays.
 */
#include "Scripts/Units/Feedback/SoundAttacher.h"

#include "Scripts/Manager/SoundManager.h"

namespace game {

void SoundAttacher::Awake() { _assignedButton = GetComponent<ui::Button>(); }

void SoundAttacher::OnEnable() {
  if (_assignedButton) ListenWhileEnabled(_assignedButton->onClick.Subscribe(this, &SoundAttacher::PlaySound));
}

void SoundAttacher::PlaySound() { SoundManager::Instance()->PlayOneShotSFX(_friendlyID); }

}  // namespace game
