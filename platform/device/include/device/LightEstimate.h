#pragma once
// What the camera tells of the scene's light in one frame.
namespace device {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;
};

struct LightEstimate {
  Color mainLightColor;
  float mainLightBrightness = 0.0f;

  // White light of the given brightness: every colour channel and the brightness are that value.
  static LightEstimate Grey(float brightness);
};

}  // namespace device
