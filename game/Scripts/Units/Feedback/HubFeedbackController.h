#pragma once
// A map hub's effects: the idle loop while the hub is shown, one effect per state (in and out of the
// player's range) and the range highlight by day or by night.
#include "Scripts/Core/Data/Hubs/HubEnums.h"
#include "Scripts/Units/Feedback/FeedbackPlayers.h"
#include "engine/Component.h"

namespace game {

class HubFeedbackController : public engine::Component {
 public:
  // Designer-set.
  FeedbackRef _highlightFeedbackDay;
  FeedbackRef _highlightFeedbackNight;
  FeedbackRef _idleFeedback;
  FeedbackRef _idleLoopFeedback;
  FeedbackRef _inRangeAttackFeedback;
  FeedbackRef _outOfRangeAttackFeedback;
  FeedbackRef _inRangeInvasionFeedback;
  FeedbackRef _outOfRangeInvasionFeedback;
  FeedbackRef _destroyedFeedback;
  FeedbackRef _inRangeFeedback;
  FeedbackRef _outOfRangeFeedback;

  void SetLoopFeedback(bool play);
  void SetStateVisual(bool inRange, HubState state);
  void SetInRangeVisual(bool inRange, bool isDay, HubState state);
};

}  // namespace game
