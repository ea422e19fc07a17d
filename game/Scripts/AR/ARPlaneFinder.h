#pragma once
// Casts one ray a frame from the screen centre against the detected planes, counts the distinct
// planes it has met (horizontal and vertical) and publishes the first valid plane under the centre.
#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

#include "Scripts/AR/ARHitResult.h"
#include "Scripts/Scriptables/ValidPlaneCheck.h"
#include "ar/ARPlaneManager.h"
#include "ar/ARRaycastManager.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace game {

class ARPlaneFinder : public engine::Component {
 public:
  using PlaneList = std::vector<engine::Ref<ar::ARPlane>>;

  // Designer-set; the managers default to the ones on this object.
  engine::Ref<ar::ARPlaneManager> _planeManager;
  engine::Ref<ar::ARRaycastManager> _raycastManager;
  ar::TrackableType _trackingType = ar::TrackableType::PlaneWithinPolygon;
  engine::Ref<engine::Camera> _camera;
  ValidPlaneCheck _validPlaneSettings;

  std::vector<ARHitResult> SeenPlanes;

  int SeenHorizontal() const { return _seenHorizontal; }
  int SeenVertical() const { return _seenVertical; }
  const engine::Ref<engine::GameObject>& CurrentValidPlaneInView() const { return _currentValidPlaneInView; }
  const glm::vec3& CurrentValidPlaneLookPosition() const { return _currentValidPlaneLookPosition; }
  float CurrentValidPlaneSize() const { return _currentValidPlaneSize; }
  float CurrentValidDistanceFromPlayer() const { return _currentValidDistanceFromPlayer; }

  // Hides every tracked plane and stops detection.
  void DisablePlaneVisualsAndStopTracking();
  void UpdateAlignmentCount(ar::PlaneAlignment alignment, int delta);

  engine::Event<const PlaneList&> OnPlaneAdded;
  engine::Event<const PlaneList&> OnPlaneRemoved;
  engine::Event<const PlaneList&> OnPlaneUpdated;

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void AddSeenPlanes(const std::vector<ARHitResult>& results);
  void ClearCurrentPlane();
  void OnPlanesChanged(const ar::ARPlanesChangedEventArgs& changes);
  void TakeManagersFromObject();

  int _seenHorizontal = 0;
  int _seenVertical = 0;
  engine::Ref<engine::GameObject> _currentValidPlaneInView;
  glm::vec3 _currentValidPlaneLookPosition{0.0f};
  float _currentValidPlaneSize = 0.0f;
  float _currentValidDistanceFromPlayer = 0.0f;
  int _cameraHeight = 0;
  int _cameraWidth = 0;
  glm::vec2 _cameraMidPoint{0.0f};
  std::vector<ar::ARRaycastHit> _hits;
};

}  // namespace game
