#include "Scripts/Fitness/StepCounterController.h"

#include "device/StepCounter.h"
#include "engine/Log.h"

namespace game {

int StepCounterController::GetValue() {
  if (!device::StepCounter::IsPresent() || !device::StepCounter::enabled()) {
    engine::Log::Error("[StepCounter] Cannot get value from Step counter!");
    return INVALID_VALUE;
  }
  return NormalizeValue(device::StepCounter::ReadValue());
}

int StepCounterController::NormalizeValue(int reading) {
  if (reading < 1 || _firstValueDetected) return reading - _initialStepsNum;
  _firstValueDetected = true;
  _initialStepsNum = reading <= MAX_FIRST_VAL_THRESHOLD ? 0 : reading;
  return reading - _initialStepsNum;
}

void StepCounterController::EnableStepCounter() {
  if (!IsStepCounterPresent()) return;
  device::StepCounter::Enable();
  _initialStepsNum = 0;
  _firstValueDetected = false;
}

void StepCounterController::DisableStepCounter() {
  if (IsStepCounterPresent()) device::StepCounter::Disable();
}

bool StepCounterController::IsStepCounterPresent() const { return device::StepCounter::IsPresent(); }

}  // namespace game
