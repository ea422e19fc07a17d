#include "Scripts/Units/Feedback/SoundAttacher.h"

#include "Scripts/Manager/SoundManager.h"

namespace game {

void SoundAttacher::Awake() { _assignedButton = GetComponent<ui::Button>(); }

void SoundAttacher::OnEnable() {
  if (_assignedButton) _assignedButton->onClick.Add(this, &SoundAttacher::PlaySound);
}

void SoundAttacher::OnDisable() {
  if (_assignedButton) _assignedButton->onClick.Remove(this, &SoundAttacher::PlaySound);
}

void SoundAttacher::PlaySound() { SoundManager::Instance()->PlayOneShotSFX(_friendlyID); }

}  // namespace game
