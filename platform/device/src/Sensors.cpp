#include "device/Sensors.h"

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

}  // namespace device
