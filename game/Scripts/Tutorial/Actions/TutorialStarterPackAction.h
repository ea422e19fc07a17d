#pragma once
// The starter pack's step: asks the backend for the pack, and once it is granted any tap closes the
// reward screen. A failed request shows the error pop-up; a tap on it asks again, a few times, and
// then the tutorial is left unrecorded so that the next start of the map offers it again.
#include "Scripts/Tutorial/TutorialAction.h"
#include "backend/BackendError.h"
#include "input/Finger.h"
#include "ui/RectTransform.h"

namespace game {

class TutorialStarterPackAction : public TutorialAction {
 public:
  static constexpr int MAX_REWARD_ATTEMPTS = 3;
  static constexpr float ERROR_POPUP_LIFETIME = 3.0f;  // the last error's pop-up, once the tutorial has gone

  // Designer-set.
  engine::Ref<ui::RectTransform> OnTapAnimation;

  void StartAction() override;
  void Exit() override;

 private:
  void ObtainStarterPack();
  void OnSuccesfullyObtained();
  void OnError(const backend::BackendError& error);
  void OnFingerTap(const input::Finger& finger);
  void RetryAfterError();

  engine::Connection _tap;
  int _attempts = 0;
};

}  // namespace game
