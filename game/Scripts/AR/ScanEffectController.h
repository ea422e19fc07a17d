#pragma once
// The scanning effect on the floor under the player while planes are being found; stopped when the
// fight starts.
#include <memory>
#include <optional>

#include "Scripts/AR/ARPlaneFinder.h"
#include "audio/FeedbackPlayer.h"
#include "engine/Component.h"

namespace game {

class ARScanningController;

class ScanEffectController : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<engine::GameObject> _objToFolow;
  std::shared_ptr<audio::FeedbackPlayer> _scanFeedback;
  engine::Ref<ARPlaneFinder> _planeFinder;
  engine::Ref<ARScanningController> _scanningController;
  float _foorPlacementOffset = -1.0f;

  // Starts the effect unless it plays already, or stops it; the second argument changes nothing.
  void SetEffectActive(bool activate, bool destroyAfterStop);
  const std::optional<float>& FloorHeight() const { return _floorHeight; }

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnPlanesAdded(const ARPlaneFinder::PlaneList& planes);
  void OnStartFight(glm::vec3 spawnPosition);

  std::optional<float> _floorHeight;
  engine::Ref<ARPlaneFinder> _listenedFinder;
  engine::Ref<ARScanningController> _listenedController;
};

// The lowest centre height among the planes, when it lies below the floor known so far.
void LowerFloorTo(std::optional<float>& floorHeight, const ARPlaneFinder::PlaneList& planes);

}  // namespace game
