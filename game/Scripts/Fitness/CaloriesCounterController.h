#pragma once
// Calories burned by walking, estimated from the steps and the player's height and weight: the step
// length gives the steps in a mile, the weight the calories of a mile.
namespace game {

class CaloriesCounterController {
 public:
  const float CALORIES_PER_MILE_CONSTANT = 0.57f;
  const float CONVERT_KIL_TO_POUNDS_CONSTANT = 2.2f;
  const float CONVERT_CM_TO_INCHES_CONSTANT = 2.54f;
  const float AVERAGE_STEP_LENGTH_NUMBER = 0.413f;
  const float CONVERT_INCHES_TO_FEET_CONSTANT = 12.0f;
  const float FEET_NUMBER_IN_MILE = 5280.0f;

  bool IsInitialized() const { return _isInitialized; }
  void Init(float heightCm, float weightKg);
  float GetCaloriesPerMile(float weightKg) const;
  float GetStepsNumberPerMile(float heightCm) const;
  float GetCaloriesPerStep(float heightCm, float weightKg) const;
  // -1 (with an error log) before Init.
  float GetCaloriesBurned(int steps) const;

 private:
  bool _isInitialized = false;
  float _caloriesPerStep = 0.0f;
};

}  // namespace game
