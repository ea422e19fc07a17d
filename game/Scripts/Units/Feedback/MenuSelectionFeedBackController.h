#pragma once
// The map's radial menu opening and closing.
#include "Scripts/Units/Feedback/FeedbackPlayers.h"
#include "engine/Component.h"

namespace game {

class MenuSelectionFeedBackController : public engine::Component {
 public:
  FeedbackRef _openMenuFeedBack;   // designer-set
  FeedbackRef _closeMenuFeedBack;  // designer-set

  void PlayOpenFeedBack() { PlayFeedback(_openMenuFeedBack); }
  void PlayerCloseFeedBack() { PlayFeedback(_closeMenuFeedBack); }
};

}  // namespace game
