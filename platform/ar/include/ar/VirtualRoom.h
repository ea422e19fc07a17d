#pragma once
// The simulated world the AR device looks at: the planes it will detect, each with the times it
// appears, grows and is removed; the path the phone's camera takes; and how bright the room is over
// time. Times are seconds the AR session has been tracking. Read from JSON (content/AR/Rooms/<name>);
// see docs/architecture.md for the format.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "ar/PlaneAlignment.h"
#include "ar/Pose.h"

namespace ar {

struct PlaneGrowth {
  double at = 0.0;
  glm::vec2 size{0.0f};  // the plane's full width and length from then on
};

struct RoomPlane {
  TrackableId id = 0;
  PlaneAlignment alignment = PlaneAlignment::HorizontalUp;
  glm::vec3 center{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};  // unit
  glm::vec2 size{1.0f};                // full width (along the plane's x) and length (its z)
  double appearsAt = 0.0;
  std::vector<PlaneGrowth> grows;      // by time
  std::optional<double> removedAt;

  bool PresentAt(double t) const { return t >= appearsAt && (!removedAt || t < *removedAt); }
  glm::vec2 SizeAt(double t) const;
};

struct CameraKey {
  double at = 0.0;
  Pose pose;
};

struct BrightnessKey {
  double at = 0.0;
  float brightness = 0.0f;
};

struct VirtualRoom {
  std::vector<RoomPlane> planes;  // by ID
  std::vector<CameraKey> camera;  // by time; poses between keys are interpolated
  bool cameraLoops = false;       // the path starts over after its last key
  std::vector<BrightnessKey> brightness;  // by time; none: the camera estimates no light

  Pose CameraAt(double t) const;
  std::optional<float> BrightnessAt(double t) const;
};

struct RoomLoad {
  std::optional<VirtualRoom> room;
  std::string error;
};

RoomLoad ParseRoom(const std::string& name, const std::string& jsonText);
RoomLoad LoadRoom(const std::string& path);  // from the content folder, "AR/Rooms/Default"

}  // namespace ar
