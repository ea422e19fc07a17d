/*
 * Keeps a floor height through scanning and, once the fight starts, sets an instance of the ground
 * prefab at that height. In AR added planes feed the height; otherwise it is 0 from the moment of
 * enabling.
 */
#include "Scripts/AR/ARGroundBaseGroundPlane.h"

#include "Scripts/AR/ARScanningController.h"
#include "Scripts/AR/FightMode.h"
#include "Scripts/AR/ScanEffectController.h"
#include "engine/GameObject.h"

namespace game {

void ARGroundBaseGroundPlane::OnEnable() {
  if (FightMode::UsesAR()) {
    if (_planeFinder)
      ListenWhileEnabled(_planeFinder->OnPlaneAdded.Subscribe(this, &ARGroundBaseGroundPlane::OnPlanesAdded));
  } else {
    _floorHeight = 0.0f;
  }
  if (_scanningController)
    ListenWhileEnabled(_scanningController->OnStartFight.Subscribe(this, &ARGroundBaseGroundPlane::OnStartFight));
}

void ARGroundBaseGroundPlane::OnPlanesAdded(const ARPlaneFinder::PlaneList& planes) { LowerFloorTo(_floorHeight, planes); }

void ARGroundBaseGroundPlane::OnStartFight(glm::vec3 spawnPosition) {
  // Tests for an unset height, not for zero, so a floor at 0 is kept; the fallback makes the
  // dereference below valid.
  if (!_floorHeight) _floorHeight = -1.0f;
  if (!_groundPlanePrefab) return;
  _groundPlane = engine::Instantiate(_groundPlanePrefab);
  if (!_groundPlane) return;
  _groundPlane->transform().SetPosition({spawnPosition.x, *_floorHeight, spawnPosition.z});
  _groundPlane->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace game
