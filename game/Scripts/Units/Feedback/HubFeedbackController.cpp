/*
 * Chooses a hub's effects from its state, the player's range and the time of day. A range change
 * first replays the state effects that depend on range, then adds the range effects themselves.
 */
#include "Scripts/Units/Feedback/HubFeedbackController.h"

namespace game {

void HubFeedbackController::SetLoopFeedback(bool play) {
  if (!_idleLoopFeedback) return;
  if (!play) {
    _idleLoopFeedback->Stop();
    return;
  }
  // The loop is initialised before each start; stopping needs no such step.
  _idleLoopFeedback->Initialise();
  _idleLoopFeedback->Play();
}

void HubFeedbackController::SetStateVisual(bool inRange, HubState state) {
  switch (state) {
    case HubState::Normal:
      PlayFeedback(_idleFeedback);
      break;
    case HubState::UnderAttack:
      PlayFeedback(inRange ? _inRangeAttackFeedback : _outOfRangeAttackFeedback);
      break;
    case HubState::Invasion:
      // The two invasion loops swap; they never play together.
      StopFeedback(inRange ? _outOfRangeInvasionFeedback : _inRangeInvasionFeedback);
      PlayFeedback(inRange ? _inRangeInvasionFeedback : _outOfRangeInvasionFeedback);
      break;
    case HubState::Destroyed:
      PlayFeedback(_destroyedFeedback);
      break;
    default:
      break;
  }
}

void HubFeedbackController::SetInRangeVisual(bool inRange, bool isDay, HubState state) {
  // Only these two states have separate effects for in and out of range, so the others are not
  // replayed when the range changes.
  if (state == HubState::UnderAttack || state == HubState::Invasion) SetStateVisual(inRange, state);
  if (inRange) {
    PlayFeedback(isDay ? _highlightFeedbackDay : _highlightFeedbackNight);
    PlayFeedback(_inRangeFeedback);
  } else {
    PlayFeedback(_outOfRangeFeedback);
  }
}

}  // namespace game
