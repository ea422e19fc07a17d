#include "device/Sensors.h"

#include <cmath>

#include "DeviceState.h"

namespace device {

using detail::State;

bool Sensors::compassEnabled() { return State().sensors.compassEnabled; }
void Sensors::SetCompassEnabled(bool enabled) { State().sensors.compassEnabled = enabled; }
double Sensors::trueHeading() { return State().sensors.compassEnabled ? State().sensors.heading : 0.0; }

bool Sensors::gyroSupported() { return State().sensors.gyroSupported; }
bool Sensors::gyroEnabled() { return State().sensors.gyroEnabled; }
void Sensors::SetGyroEnabled(bool enabled) { State().sensors.gyroEnabled = enabled && State().sensors.gyroSupported; }
glm::quat Sensors::gyroAttitude() { return gyroEnabled() ? State().sensors.attitude : glm::quat(1, 0, 0, 0); }
glm::vec3 Sensors::gyroRotationRateUnbiased() { return gyroEnabled() ? State().sensors.rotationRate : glm::vec3(0.0f); }

glm::vec3 Sensors::acceleration() { return State().sensors.acceleration; }

void Sensors::SetHeading(double degrees) { State().sensors.heading = detail::WrapDegrees(degrees); }
void Sensors::SetAttitude(const glm::quat& attitude) { State().sensors.attitude = glm::normalize(attitude); }
void Sensors::SetRotationRate(const glm::vec3& radiansPerSecond) { State().sensors.rotationRate = radiansPerSecond; }
void Sensors::SetAcceleration(const glm::vec3& g) { State().sensors.acceleration = g; }
void Sensors::PlayStream(std::vector<SensorSample> samples) {
  State().sensors.stream.assign(samples.begin(), samples.end());
}

glm::quat Sensors::AttitudeLookingWith(const glm::quat& view) {
  return glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)) * view *
         glm::angleAxis(glm::radians(-180.0f), glm::vec3(0, 0, 1));
}

glm::vec3 Sensors::AccelerationLeaning(Lean lean) {
  // Gravity in the phone's frame: x to the right, y up the screen, z out of it.
  const float across = std::sin(glm::radians(60.0f));
  const float down = -std::cos(glm::radians(60.0f));
  switch (lean) {
    case Lean::Upright: return {0.0f, -1.0f, 0.0f};
    case Lean::Forward: return {0.0f, down, -across};
    case Lean::Back: return {0.0f, down, across};
    case Lean::Left: return {-across, down, 0.0f};
    case Lean::Right: return {across, down, 0.0f};
  }
  return {0.0f, -1.0f, 0.0f};
}

}  // namespace device
