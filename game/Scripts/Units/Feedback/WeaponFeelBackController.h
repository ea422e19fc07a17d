/*
 * Keeps three feedback slots, for the shot and for the start and end of a reload, and plays them
 * when told to. One call stops all three.
 */
#pragma once
// A gun's shot and reload feedbacks, played by the gun at those moments.
#include "Scripts/Units/Feedback/FeedbackPlayers.h"
#include "engine/Component.h"

namespace game {

// A base for guns with further feedbacks; those a subclass adds are outside StopAllFeedBacks,
// which is not virtual.
class WeaponFeelBackController : public engine::Component {
 public:
  const FeedbackRef& ShootFeedBack() const { return _shootFeedBack; }
  // Takes shared ownership; null leaves the slot silent.
  void ShootFeedBack(FeedbackRef feedback) { _shootFeedBack = std::move(feedback); }
  const FeedbackRef& ReloadStartFeedBack() const { return _reloadStartFeedBack; }
  void ReloadStartFeedBack(FeedbackRef feedback) { _reloadStartFeedBack = std::move(feedback); }
  const FeedbackRef& ReloadEndFeedBack() const { return _reloadEndFeedBack; }
  void ReloadEndFeedBack(FeedbackRef feedback) { _reloadEndFeedBack = std::move(feedback); }

  void PlayShootFeedBack() { PlayFeedback(_shootFeedBack); }
  void PlayReloadStartFeedBack() { PlayFeedback(_reloadStartFeedBack); }
  void PlayReloadEndFeedBack() { PlayFeedback(_reloadEndFeedBack); }
  void StopAllFeedBacks();

 private:
  FeedbackRef _shootFeedBack;
  FeedbackRef _reloadStartFeedBack;
  FeedbackRef _reloadEndFeedBack;
};

}  // namespace game
