#pragma once
// Reads the phone's step sensor, whose count only grows since the phone booted, as steps since the
// sensor was enabled: a first reading above MAX_FIRST_VAL_THRESHOLD is taken as the zero point, a
// smaller one as steps already walked.
namespace game {

class StepCounterController {
 public:
  static constexpr int MAX_FIRST_VAL_THRESHOLD = 30;
  static constexpr int INVALID_VALUE = -1;

  // INVALID_VALUE (with an error log) when there is no sensor or it is not enabled.
  int GetValue();
  int NormalizeValue(int reading);
  void EnableStepCounter();
  void DisableStepCounter();
  bool IsStepCounterPresent() const;

 private:
  bool _firstValueDetected = false;
  int _initialStepsNum = 0;
};

}  // namespace game
