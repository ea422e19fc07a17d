#pragma once
// Feedback players are designer data on a controller's template and each may be left unset; every
// controller plays and stops them through these, which skip an unset one.
#include <memory>

#include "audio/FeedbackPlayer.h"

namespace game {

using FeedbackRef = std::shared_ptr<audio::FeedbackPlayer>;

inline void PlayFeedback(const FeedbackRef& feedback) {
  if (feedback) feedback->Play();
}

inline void StopFeedback(const FeedbackRef& feedback) {
  if (feedback) feedback->Stop();
}

}  // namespace game
