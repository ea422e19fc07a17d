#pragma once
// A thrown item's hit feedback (the grenade's explosion).
#include "Scripts/Units/Feedback/FeedbackPlayers.h"
#include "engine/Component.h"

namespace game {

class ThrowableFeedBackController : public engine::Component {
 public:
  FeedbackRef _onHitFeedBack;  // designer-set

  void PlayOnHitFeedBack() { PlayFeedback(_onHitFeedBack); }
};

}  // namespace game
