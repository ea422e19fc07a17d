#pragma once
// One plane met by the plane finder's centre ray: the framework's hit, its pose and the plane.
#include "ar/ARPlane.h"
#include "ar/ARRaycastManager.h"
#include "ar/Pose.h"
#include "engine/Ref.h"

namespace game {

struct ARHitResult {
  ARHitResult(const ar::ARRaycastHit& hitResult, const ar::Pose& hitResultPose, const engine::Ref<ar::ARPlane>& plane)
      : HitResult(hitResult), HitResultPose(hitResultPose), Plane(plane) {}

  ar::ARRaycastHit HitResult;
  ar::Pose HitResultPose;
  engine::Ref<ar::ARPlane> Plane;
};

}  // namespace game
