#pragma once
// The fight scene's scanning side as designed: the AR origin with plane detection and the plane
// finder, the scanning controller with the beacon placer, chooser and aligner, the ground plane,
// the scan effect and the fight canvas, wired to the player's camera.
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace ar {
class ARPlaneManager;
}

namespace game {

class ARGameCanvasController;
class ARGroundBaseGroundPlane;
class ARObjectAligner;
class ARPlaneFinder;
class ARScanningController;
class ARSpawnChooser;
class ARSpawnPlacer;
class ScanEffectController;

struct FightScanning {
  engine::Ref<engine::GameObject> xrOrigin;
  engine::Ref<ar::ARPlaneManager> planeManager;
  engine::Ref<ARPlaneFinder> planeFinder;
  engine::Ref<ARScanningController> scanning;
  engine::Ref<ARSpawnPlacer> placer;
  engine::Ref<ARSpawnChooser> chooser;
  engine::Ref<ARObjectAligner> aligner;
  engine::Ref<ARGroundBaseGroundPlane> groundPlane;
  engine::Ref<ScanEffectController> scanEffect;
  engine::Ref<ARGameCanvasController> canvas;
};

// camera: the player's camera object ("MainCamera"); canvas: the fight canvas's object.
FightScanning BuildFightScanning(const engine::Ref<engine::GameObject>& camera,
                                 const engine::Ref<engine::GameObject>& canvas);

}  // namespace game
