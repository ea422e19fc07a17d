/*
 * Keeps a feedback effect below a followed object, at a height taken from the lowest plane
 * reported so far. Plane events lower that height and start the effect, the fight's start stops
 * it, and Update does the placing once a height is known.
 */
#include "Scripts/AR/ScanEffectController.h"

#include "Scripts/AR/ARScanningController.h"
#include "engine/GameObject.h"

namespace game {

// Null planes are skipped and the height never rises: centres at -1.2, -0.4 and -1.5 give -1.2,
// -1.2 and then -1.5.
void LowerFloorTo(std::optional<float>& floorHeight, const ARPlaneFinder::PlaneList& planes) {
  for (const auto& plane : planes) {
    if (!plane) continue;
    const float y = plane->center().y;
    if (!floorHeight || y < *floorHeight) floorHeight = y;
  }
}

// Subscriptions outlast a disable, so the listened references keep a second enable from adding the
// handlers twice. They also let OnDestroy unsubscribe from the very objects used here, even if the
// designer-set fields have changed.
void ScanEffectController::OnEnable() {
  if (_planeFinder && !_listenedFinder) {
    _planeFinder->OnPlaneAdded.Add(this, &ScanEffectController::OnPlanesAdded);
    _listenedFinder = _planeFinder;
  }
  if (_scanningController && !_listenedController) {
    _scanningController->OnStartFight.Add(this, &ScanEffectController::OnStartFight);
    _listenedController = _scanningController;
  }
  if (_scanFeedback) _scanFeedback->Stop();
}

void ScanEffectController::OnDestroy() {
  if (_listenedFinder) _listenedFinder->OnPlaneAdded.Remove(this, &ScanEffectController::OnPlanesAdded);
  if (_listenedController) _listenedController->OnStartFight.Remove(this, &ScanEffectController::OnStartFight);
  _listenedFinder = {};
  _listenedController = {};
}

void ScanEffectController::Update() {
  if (!_floorHeight || !_objToFolow) return;
  const glm::vec3 followed = _objToFolow->transform().position();
  transform().SetPosition({followed.x, *_floorHeight + _foorPlacementOffset, followed.z});
}

void ScanEffectController::OnPlanesAdded(const ARPlaneFinder::PlaneList& planes) {
  LowerFloorTo(_floorHeight, planes);
  SetEffectActive(true, false);
}

void ScanEffectController::OnStartFight(glm::vec3) {
  if (_scanFeedback) _scanFeedback->Stop();
}

void ScanEffectController::SetEffectActive(bool activate, bool) {
  if (!_scanFeedback) return;
  // Each batch of planes asks for the effect again; one already playing is left to run on.
  if (!activate) _scanFeedback->Stop();
  else if (!_scanFeedback->IsPlaying()) _scanFeedback->Play();
}

}  // namespace game
