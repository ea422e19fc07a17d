/*
 * Holds a beacon's opening and scanning feedbacks and starts them on request; the scan can also be
 * stopped. Both slots may be empty, in which case the calls do nothing.
 */
#pragma once
// The AR spawn beacon's opening and its scanning loop.
#include "Scripts/Units/Feedback/FeedbackPlayers.h"
#include "engine/Component.h"

namespace game {

class SpawnBeconFeedBackController : public engine::Component {
 public:
  const FeedbackRef& ScanFeedBack() const { return _scanFeedBack; }
  // Replacing the feedback does not stop the old one, so stop a running scan first.
  void ScanFeedBack(FeedbackRef feedback) { _scanFeedBack = std::move(feedback); }
  const FeedbackRef& OpenFeedBack() const { return _openFeedBack; }
  void OpenFeedBack(FeedbackRef feedback) { _openFeedBack = std::move(feedback); }

  void PlayOpenFeedBack() { PlayFeedback(_openFeedBack); }
  void PlayScanningFeedBack() { PlayFeedback(_scanFeedBack); }
  void StopScanningFeedBack() { StopFeedback(_scanFeedBack); }

 private:
  FeedbackRef _scanFeedBack;
  FeedbackRef _openFeedBack;
};

}  // namespace game
