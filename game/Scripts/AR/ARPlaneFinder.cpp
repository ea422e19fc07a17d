/*
 * Keeps two records from the AR managers. The ray in Update adds the planes it meets to SeenPlanes
 * and picks the current valid plane, while the manager's change event is passed on to listeners
 * and takes removed planes out of SeenPlanes. A plane that was detected but has not been under the
 * screen centre is therefore not counted.
 */
#include "Scripts/AR/ARPlaneFinder.h"

#include "Scripts/Misc/CustomClassExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"

namespace game {

namespace {

bool IsHorizontal(ar::PlaneAlignment a) {
  return a == ar::PlaneAlignment::HorizontalUp || a == ar::PlaneAlignment::HorizontalDown;
}

}  // namespace

// Fills in just the managers left unset, so designer-set ones win. OnEnable needs this before it
// can subscribe, and calling it again from Start is harmless.
void ARPlaneFinder::TakeManagersFromObject() {
  if (!_raycastManager) _raycastManager = GetComponent<ar::ARRaycastManager>();
  if (!_planeManager) _planeManager = GetComponent<ar::ARPlaneManager>();
}

void ARPlaneFinder::OnEnable() {
  TakeManagersFromObject();
  if (_planeManager) ListenWhileEnabled(_planeManager->planesChanged.Subscribe(this, &ARPlaneFinder::OnPlanesChanged));
}

void ARPlaneFinder::Start() {
  // The camera fills the screen, so its pixel size is the screen's.
  _cameraWidth = static_cast<int>(engine::Screen::width());
  _cameraHeight = static_cast<int>(engine::Screen::height());
  _cameraMidPoint = glm::vec2(static_cast<float>(_cameraWidth) * 0.5f, static_cast<float>(_cameraHeight) * 0.5f);
  TakeManagersFromObject();
}

void ARPlaneFinder::Update() {
  if (!_camera || !_raycastManager || !_planeManager) {
    engine::Log::Debug(
        "[PlaneManager] Session is not valid -> check to see if _camera, _raycastManager, or _planeManager is "
        "Assigned");
    return;
  }
  _raycastManager->Raycast(_camera->ScreenPointToRay(_cameraMidPoint), _hits, _trackingType);
  std::vector<ARHitResult> results;
  // A hit whose plane the manager no longer knows is dropped here, so later steps can dereference
  // Plane.
  for (const auto& hit : _hits)
    if (auto plane = _planeManager->GetPlane(hit.trackableId)) results.emplace_back(hit, hit.pose, plane);
  if (results.empty()) {
    ClearCurrentPlane();
    return;
  }
  // Runs before the validity check: a plane too small or too far to be valid still counts as seen.
  AddSeenPlanes(results);
  for (const auto& result : results) {
    const float area = CustomClassExtensions::GetARPlaneArea(*result.Plane);
    if (!_validPlaneSettings.IsValid(result.Plane->alignment(), area, result.HitResult.distance)) continue;
    // The first valid result in hit order wins and ends the search; the four values are set
    // together so that they describe the same plane.
    _currentValidPlaneInView = engine::RefTo(&result.Plane->gameObject());
    _currentValidPlaneLookPosition = result.HitResultPose.position;
    _currentValidPlaneSize = area;
    _currentValidDistanceFromPlayer = result.HitResult.distance;
    return;
  }
  ClearCurrentPlane();
}

void ARPlaneFinder::ClearCurrentPlane() {
  _currentValidPlaneInView = {};
  _currentValidPlaneLookPosition = glm::vec3(0.0f);
  _currentValidPlaneSize = 0.0f;
  _currentValidDistanceFromPlayer = 0.0f;
}

// Planes are told apart by trackable id, so one that stays under the centre for 60 frames is
// stored and counted once.
void ARPlaneFinder::AddSeenPlanes(const std::vector<ARHitResult>& results) {
  for (const auto& result : results) {
    const auto id = result.HitResult.trackableId;
    const bool known = std::ranges::any_of(SeenPlanes, [id](const ARHitResult& r) { return r.HitResult.trackableId == id; });
    if (known) continue;
    SeenPlanes.push_back(result);
    UpdateAlignmentCount(result.Plane->alignment(), 1);
  }
}

// Both horizontal alignments share one counter. Other alignments change neither, though such
// planes still enter SeenPlanes.
void ARPlaneFinder::UpdateAlignmentCount(ar::PlaneAlignment alignment, int delta) {
  if (alignment == ar::PlaneAlignment::Vertical) _seenVertical += delta;
  else if (IsHorizontal(alignment)) _seenHorizontal += delta;
}

void ARPlaneFinder::OnPlanesChanged(const ar::ARPlanesChangedEventArgs& changes) {
  if (!changes.added.empty()) OnPlaneAdded.Invoke(changes.added);
  if (!changes.removed.empty()) {
    // Listeners are told before the clean-up below, so during this event SeenPlanes and the
    // counters still include the removed planes.
    OnPlaneRemoved.Invoke(changes.removed);
    // Walks backwards so that an erase does not shift entries still to be visited; the index is
    // signed because the loop ends by going below zero.
    for (auto i = static_cast<std::ptrdiff_t>(SeenPlanes.size()) - 1; i >= 0; --i) {
      const auto& entry = SeenPlanes[static_cast<std::size_t>(i)];
      const bool removed = std::ranges::any_of(changes.removed, [&](const engine::Ref<ar::ARPlane>& p) {
        return p && p->trackableId() == entry.HitResult.trackableId;
      });
      if (!removed) continue;
      // The plane's own alignment is gone with it only at the end of the frame, so it is still readable.
      const auto alignment = entry.Plane ? entry.Plane->alignment() : ar::PlaneAlignment::None;
      // The count is corrected before the erase, which invalidates the entry reference.
      UpdateAlignmentCount(alignment, -1);
      SeenPlanes.erase(SeenPlanes.begin() + i);
    }
  }
  if (!changes.updated.empty()) OnPlaneUpdated.Invoke(changes.updated);
}

void ARPlaneFinder::DisablePlaneVisualsAndStopTracking() {
  if (!_planeManager) return;
  for (const auto& plane : _planeManager->trackables())
    if (plane) plane->gameObject().SetActive(false);
  _planeManager->SetEnabled(false);
}

}  // namespace game
