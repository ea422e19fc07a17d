/*
 * Holds the four feedbacks of a shield and plays each on request. The setters fill the slots and
 * the play methods go through PlayFeedback, so a slot left empty is simply silent.
 */
#pragma once
// The shield's feedbacks: raised, lowered, a hit absorbed, broken.
#include "Scripts/Units/Feedback/FeedbackPlayers.h"
#include "engine/Component.h"

namespace game {

// Keeps no shield state: the caller decides which moment has come.
class ShieldFeedBackController : public engine::Component {
 public:
  const FeedbackRef& ActivateShieldFeedback() const { return _activateShieldFeedback; }
  // Taken by value and moved in, so the slot shares ownership of the player with any other holder;
  // passing null empties the slot.
  void ActivateShieldFeedback(FeedbackRef feedback) { _activateShieldFeedback = std::move(feedback); }
  const FeedbackRef& DeactivateShieldFeedback() const { return _deactivateShieldFeedback; }
  void DeactivateShieldFeedback(FeedbackRef feedback) { _deactivateShieldFeedback = std::move(feedback); }
  const FeedbackRef& OnBlockFeedBack() const { return _onBlockFeedBack; }
  void OnBlockFeedBack(FeedbackRef feedback) { _onBlockFeedBack = std::move(feedback); }
  const FeedbackRef& OnBreakFeedBack() const { return _onBreakFeedBack; }
  void OnBreakFeedBack(FeedbackRef feedback) { _onBreakFeedBack = std::move(feedback); }

  void PlayActivateShieldFeedBack() { PlayFeedback(_activateShieldFeedback); }
  void PlayDeactivateShieldFeedBack() { PlayFeedback(_deactivateShieldFeedback); }
  void PlayOnBlockFeedBack() { PlayFeedback(_onBlockFeedBack); }
  void PlayOnBreakFeedBack() { PlayFeedback(_onBreakFeedBack); }

 private:
  // Empty until a setter is called.
  FeedbackRef _activateShieldFeedback;
  FeedbackRef _deactivateShieldFeedback;
  FeedbackRef _onBlockFeedBack;
  FeedbackRef _onBreakFeedBack;
};

}  // namespace game
