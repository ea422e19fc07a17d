#pragma once
// An orbit camera rig around a target: the horizontal axis value is the orbit's heading in degrees
// (the camera stands south of the target at 0 and looks north), the vertical axis value from 0
// (low) to 1 (high) its height; per-axis input values turn it while they are non-zero. The lens's
// field of view is handed to the camera.
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {

class OrbitCameraRig : public Component {
 public:
  Ref<GameObject> follow;
  Ref<Camera> camera;  // on this object or another; moved by the rig
  float radius = 30.0f;
  float lowHeight = 10.0f;
  float highHeight = 60.0f;
  float xAxisMaxSpeed = 300.0f;  // degrees per second at input 1
  float yAxisMaxSpeed = 2.0f;    // of the 0..1 range per second at input 1

  float xAxisValue = 0.0f;
  float yAxisValue = 0.5f;
  float xAxisInputValue = 0.0f;
  float yAxisInputValue = 0.0f;
  float verticalFov = 60.0f;

 protected:
  void LateUpdate() override;
};

}  // namespace engine
