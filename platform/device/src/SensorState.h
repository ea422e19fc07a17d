#pragma once
// The motion sensors during one run.
#include <deque>
#include <optional>

#include "device/DeviceProfile.h"
#include "device/LocationService.h"
#include "device/Sensors.h"

namespace device::detail {

struct SensorState {
  static constexpr double kTurningDistance = 0.5;  // metres a walker moves before the heading turns

  void Reset(const SensorsProfile& profile);
  // Plays the stream's next sample, then turns the heading along the walk's latest step.
  void Advance(const std::optional<LocationFix>& fix);

  bool gyroSupported = true;
  bool compassEnabled = false;
  bool gyroEnabled = false;
  double heading = 0.0;
  glm::quat attitude{1, 0, 0, 0};
  glm::vec3 rotationRate{0.0f};
  glm::vec3 acceleration{0.0f, 0.0f, -1.0f};
  std::deque<SensorSample> stream;

 private:
  std::optional<LocationFix> _lastPlace;  // where the heading last turned
};

// Degrees in [0, 360).
double WrapDegrees(double degrees);

}  // namespace device::detail
