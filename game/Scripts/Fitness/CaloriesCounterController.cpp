#include "Scripts/Fitness/CaloriesCounterController.h"

#include <cmath>

#include "engine/Log.h"

namespace game {

void CaloriesCounterController::Init(float heightCm, float weightKg) {
  _isInitialized = true;
  _caloriesPerStep = GetCaloriesPerStep(heightCm, weightKg);
}

float CaloriesCounterController::GetCaloriesPerMile(float weightKg) const {
  return CONVERT_KIL_TO_POUNDS_CONSTANT * weightKg * CALORIES_PER_MILE_CONSTANT;
}

float CaloriesCounterController::GetStepsNumberPerMile(float heightCm) const {
  const float stepLengthFeet =
      heightCm / CONVERT_CM_TO_INCHES_CONSTANT * AVERAGE_STEP_LENGTH_NUMBER / CONVERT_INCHES_TO_FEET_CONSTANT;
  return std::nearbyint(FEET_NUMBER_IN_MILE / stepLengthFeet);  // halves to even under the default mode
}

float CaloriesCounterController::GetCaloriesPerStep(float heightCm, float weightKg) const {
  const float stepsPerMile = GetStepsNumberPerMile(heightCm);
  // A height of 0 (no fitness info yet) would divide by an infinite step count: no calories then.
  if (!std::isfinite(stepsPerMile) || stepsPerMile <= 0.0f) return 0.0f;
  return GetCaloriesPerMile(weightKg) / stepsPerMile;
}

float CaloriesCounterController::GetCaloriesBurned(int steps) const {
  if (!_isInitialized) {
    engine::Log::Error("[Calories Counter] Calories counter is not initialized");
    return -1.0f;
  }
  return _caloriesPerStep * static_cast<float>(steps);
}

}  // namespace game
