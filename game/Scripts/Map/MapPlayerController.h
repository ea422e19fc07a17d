#pragma once
// The avatar's news for the map: the first time it comes to rest after each enable, and the
// invasion areas it walks into and out of.
#include "Scripts/Map/MoveAvatar.h"
#include "engine/All.h"

namespace game {

class Hub;

class MapPlayerController : public engine::Component {
 public:
  engine::Event<> OnFirstDestinationArrival;
  engine::Event<bool, engine::Ref<Hub>> OnInvasionAreaInteraction;

  void NotifyPlayerInvasionInteraction(bool inTheArea, const engine::Ref<Hub>& hub) {
    OnInvasionAreaInteraction.Invoke(inTheArea, hub);
  }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnPlayerAvatarAnimationStateChange(AvatarAnimationState state);
  engine::Ref<MoveAvatar> _moveAvatar;
  bool _starting = false;
};

}  // namespace game
