/*
 * Turns the avatar's animation changes into one arrival event per enable: OnEnable arms _starting,
 * and the first Idle state uses it up.
 */
#include "Scripts/Map/MapPlayerController.h"

namespace game {

void MapPlayerController::Awake() {
  _moveAvatar = GetComponent<MoveAvatar>();
  if (!_moveAvatar) engine::Log::Error("[MapPlayerController] Cannot get move avatar component!");
}

void MapPlayerController::OnEnable() {
  _starting = true;
  if (_moveAvatar)
    ListenWhileEnabled(
        _moveAvatar->OnAnimationStateChanged.Subscribe(this, &MapPlayerController::OnPlayerAvatarAnimationStateChange));
}

void MapPlayerController::OnPlayerAvatarAnimationStateChange(AvatarAnimationState state) {
  if (state != AvatarAnimationState::Idle || !_starting) return;
  // Cleared before the event goes out, so an Idle state raised by a listener cannot announce a
  // second arrival.
  _starting = false;
  OnFirstDestinationArrival.Invoke();
}

}  // namespace game
