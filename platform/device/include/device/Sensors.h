#pragma once
// The phone's motion sensors: the compass's true heading, the gyroscope's attitude and unbiased
// rotation rate (when the phone has one and it is enabled), and the accelerometer. They start from
// the device profile; tests and scenarios set values or play a stream of one sample per frame, and
// while a walk plays the heading follows the walking direction. All change in the input phase.
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace device {

// One frame of a scripted stream; what it leaves out keeps its value.
struct SensorSample {
  std::optional<double> heading;
  std::optional<glm::quat> attitude;
  std::optional<glm::vec3> rotationRate;  // radians per second
  std::optional<glm::vec3> acceleration;  // g
};

class Sensors {
 public:
  Sensors() = delete;

  static bool compassEnabled();
  static void SetCompassEnabled(bool enabled);
  static double trueHeading();  // degrees in [0, 360); 0 while the compass is off

  static bool gyroSupported();
  static bool gyroEnabled();
  static void SetGyroEnabled(bool enabled);  // nothing on a phone without one
  static glm::quat gyroAttitude();           // identity while off
  static glm::vec3 gyroRotationRateUnbiased();  // zero while off

  static glm::vec3 acceleration();

  // Scripting.
  static void SetHeading(double degrees);
  static void SetAttitude(const glm::quat& attitude);
  static void SetRotationRate(const glm::vec3& radiansPerSecond);
  static void SetAcceleration(const glm::vec3& g);
  // Replaces any stream still playing; its samples apply one a frame from the next frame on.
  static void PlayStream(std::vector<SensorSample> samples);

  // The attitude the gyroscope reads while the phone's back camera looks with this rotation in a
  // scene (y up, z ahead, as the engine's transforms turn). The attitude is in the sensor's own
  // frame: a scene reads it back as a quarter turn about x, times the attitude, times half a turn
  // about z.
  static glm::quat AttitudeLookingWith(const glm::quat& view);
  // The accelerometer of a phone held upright, screen to the player, and of one leaned 60 degrees
  // from there: top away (forward), top towards the player (back), or to a side.
  enum class Lean { Upright, Forward, Back, Left, Right };
  static glm::vec3 AccelerationLeaning(Lean lean);
};

}  // namespace device
