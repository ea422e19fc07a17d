/*
 * Finds the avatar once on waking, then places this object at the offset each frame.
 */
#include "Scripts/Map/FollowTarget.h"

namespace game {

void FollowTarget::Awake() { _followTarget = engine::FindWithTag("Player"); }

void FollowTarget::Update() {
  if (_followTarget) transform().SetPosition(_followTarget->transform().position() + _offset);
}

}  // namespace game
