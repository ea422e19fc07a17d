#pragma once
// Remembers the lowest plane seen and sets the ground plane down under the spawn position when the
// fight starts, so that thrown items and falls end on the floor.
#include <optional>

#include "Scripts/AR/ARPlaneFinder.h"
#include "engine/Component.h"
#include "engine/Template.h"

namespace game {

class ARScanningController;

class ARGroundBaseGroundPlane : public engine::Component {
 public:
  // Designer-set.
  engine::Template _groundPlanePrefab;
  engine::Ref<ARPlaneFinder> _planeFinder;
  engine::Ref<ARScanningController> _scanningController;

  const std::optional<float>& FloorHeight() const { return _floorHeight; }
  const engine::Ref<engine::GameObject>& GroundPlane() const { return _groundPlane; }

 protected:
  void OnEnable() override;

 private:
  void OnPlanesAdded(const ARPlaneFinder::PlaneList& planes);
  void OnStartFight(glm::vec3 spawnPosition);

  std::optional<float> _floorHeight;
  engine::Ref<engine::GameObject> _groundPlane;
};

}  // namespace game
