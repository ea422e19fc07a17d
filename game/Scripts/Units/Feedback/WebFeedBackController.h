#pragma once
// The web's end feedbacks: the alien caught, or the alien breaking free.
#include "Scripts/Units/Feedback/ThrowableFeedBackController.h"

namespace game {

class WebFeedBackController : public ThrowableFeedBackController {
 public:
  FeedbackRef _onCaptureFeedBack;  // designer-set
  FeedbackRef _onBreakFeedBack;    // designer-set

  void PlayCaptureFeedBack() { PlayFeedback(_onCaptureFeedBack); }
  void PlayBreakFeedBack() { PlayFeedback(_onBreakFeedBack); }
};

}  // namespace game
