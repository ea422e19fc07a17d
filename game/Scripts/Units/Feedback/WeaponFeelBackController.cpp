/*
 * Stops the shot and both reload feedbacks, skipping those left unset.
 */
#include "Scripts/Units/Feedback/WeaponFeelBackController.h"

namespace game {

void WeaponFeelBackController::StopAllFeedBacks() {
  StopFeedback(_shootFeedBack);
  StopFeedback(_reloadStartFeedBack);
  StopFeedback(_reloadEndFeedBack);
}

}  // namespace game
