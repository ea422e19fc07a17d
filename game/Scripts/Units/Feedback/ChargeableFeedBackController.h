#pragma once
// The beam gun's feedbacks: those of every gun, the charged-again idle feedback and the firing sound,
// which runs for as long as the beam is on.
#include "Scripts/Units/Feedback/WeaponFeelBackController.h"

namespace game {

class ChargeableFeedBackController : public WeaponFeelBackController {
 public:
  FeedbackRef IdleFeedBack;  // designer-set
  FeedbackRef _audio;        // designer-set: the beam's firing sound, a looping clip

  void PlayIdleFeedBack() { PlayFeedback(IdleFeedBack); }
  // Firing starts the sound unless it already plays; not firing stops it only when it plays.
  void PlayShootSoundFeedBack(bool isFiring);
};

}  // namespace game
