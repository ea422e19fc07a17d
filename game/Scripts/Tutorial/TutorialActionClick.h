#pragma once
// The simplest step: its narrator text shows until the player taps anywhere.
#include "Scripts/Tutorial/TutorialAction.h"
#include "input/Finger.h"

namespace game {

class TutorialActionClick : public TutorialAction {
 public:
  void StartAction() override;
  void Exit() override;

 private:
  void OnFingerTap(const input::Finger& finger);

  engine::Connection _tap;
};

}  // namespace game
