#pragma once
// The map avatar's level-up feedback. The map camera also takes this component's object as the
// avatar's place.
#include "Scripts/Units/Feedback/FeedbackPlayers.h"
#include "engine/Component.h"

namespace game {

class PlayerFeedbackController : public engine::Component {
 public:
  FeedbackRef _levelUpFeedBack;  // designer-set

  void PlayLevelUpFeedBack() { PlayFeedback(_levelUpFeedBack); }
};

}  // namespace game
