/*
 * Matches the firing sound to the trigger state, so repeated calls neither restart nor re-stop it.
 */
#include "Scripts/Units/Feedback/ChargeableFeedBackController.h"

namespace game {

void ChargeableFeedBackController::PlayShootSoundFeedBack(bool isFiring) {
  if (!_audio) return;
  if (isFiring && !_audio->IsPlaying())
    _audio->Play();
  else if (!isFiring && _audio->IsPlaying())
    _audio->Stop();
}

}  // namespace game
