#include "StepSensor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"

namespace device::detail {

void StepSensor::Reset(const StepCounterProfile& profile) {
  _present = profile.present;
  _enabled = false;
  _steps = profile.steps;
  _stride = profile.stride;
  _metresNotCounted = 0.0;
}

void StepSensor::Enable() {
  if (!_present) {
    engine::Log::Warning("[Device] This phone has no step counter");
    return;
  }
  _enabled = true;
}

int StepSensor::Read(bool reaching) const {
  if (!_present || !_enabled || !reaching) return 0;
  return _steps;
}

void StepSensor::Add(int steps) {
  if (steps < 0) {
    engine::Log::Error("[Device] A step count only grows; refused " + std::to_string(steps) + " steps");
    return;
  }
  // Readings are ints: the count stops at the largest one rather than wrap round.
  _steps = static_cast<int>(std::min<std::int64_t>(std::int64_t{_steps} + steps, std::numeric_limits<int>::max()));
}

void StepSensor::Walk(double metres) {
  if (_stride <= 0.0 || !(metres > 0.0)) return;
  _metresNotCounted += metres;
  const double steps = std::floor(_metresNotCounted / _stride);
  _metresNotCounted -= steps * _stride;
  Add(static_cast<int>(std::min(steps, static_cast<double>(std::numeric_limits<int>::max()))));
}

}  // namespace device::detail
