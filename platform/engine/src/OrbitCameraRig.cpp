/*
 * Turns axis input into a heading and a height on each late update and places the camera on a
 * circle around its centre, facing it.
 */
#include "engine/OrbitCameraRig.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

void OrbitCameraRig::LateUpdate() {
  const float dt = static_cast<float>(Time::deltaTime());
  xAxisValue += xAxisInputValue * xAxisMaxSpeed * dt;
  xAxisValue = std::fmod(xAxisValue, 360.0f);
  // fmod keeps the sign, so -30 becomes 330.
  if (xAxisValue < 0.0f) xAxisValue += 360.0f;
  yAxisValue = std::clamp(yAxisValue + yAxisInputValue * yAxisMaxSpeed * dt, 0.0f, 1.0f);
  if (!camera) return;
  camera->fieldOfView = verticalFov;
  const glm::vec3 centre = follow ? follow->transform().position() : transform().position();
  const float heading = glm::radians(xAxisValue);
  const float height = lowHeight + (highHeight - lowHeight) * yAxisValue;
  Transform& t = camera->transform();
  // At heading 0 the offset is (0, height, -radius), on the negative z side.
  t.SetPosition(centre + glm::vec3(-std::sin(heading) * radius, height, -std::cos(heading) * radius));
  t.LookAt(centre);
}

}  // namespace engine
