/*
 * Ends its step at the first finger tap after StartAction; Exit drops the subscription so later
 * taps are not heard.
 */
#include "Scripts/Tutorial/TutorialActionClick.h"

#include "input/Touch.h"

namespace game {

void TutorialActionClick::StartAction() { _tap = input::Touch::OnFingerTap().Subscribe(this, &TutorialActionClick::OnFingerTap); }

void TutorialActionClick::Exit() { _tap.Disconnect(); }

void TutorialActionClick::OnFingerTap(const input::Finger&) { OnActionFinishedInvoke(); }

}  // namespace game
