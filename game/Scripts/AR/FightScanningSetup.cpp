/*
 * Assembles the scanning half of a fight by creating game objects, adding components and giving
 * each one references to the others. The build runs from the bottom up: first the origin with its
 * plane finder, then the scanning controller and its helpers, then the ground plane and scan
 * effect, which refer to both, and the canvas last. A part has to exist before it is assigned to
 * another, so the order of these steps matters. The returned struct hands the caller the
 * references for wiring up the rest of the fight.
 */
#include "Scripts/AR/FightScanningSetup.h"

#include "Scripts/AR/ARGameCanvasController.h"
#include "Scripts/AR/ARGroundBaseGroundPlane.h"
#include "Scripts/AR/ARObjectAligner.h"
#include "Scripts/AR/ARPlaneFinder.h"
#include "Scripts/AR/ARScanningController.h"
#include "Scripts/AR/ARSpawnChooser.h"
#include "Scripts/AR/ARSpawnPlacer.h"
#include "Scripts/AR/FightCanvasLayout.h"
#include "Scripts/AR/ScanEffectController.h"
#include "Scripts/Scriptables/DesignerAsset.h"
#include "Scripts/Units/FightLayers.h"
#include "ar/ARRaycastManager.h"
#include "engine/Camera.h"
#include "physics/BoxCollider.h"

namespace game {

namespace {

// A wide floor slab under the fight, for whatever falls or is thrown.
engine::Template GroundPlaneTemplate() {
  return {"GroundPlane", [](engine::GameObject& root) {
            root.SetLayer(FightLayers::PLANES);
            auto slab = root.AddComponent<physics::BoxCollider>();
            slab->SetSize(glm::vec3(40.0f, 0.02f, 40.0f));
            // The slab is 0.02 high and centred 0.01 below the root, so its top face lies at -0.01
            // + 0.02 / 2 = 0, level with the object's origin.
            slab->SetCenter(glm::vec3(0.0f, -0.01f, 0.0f));
          }};
}

}  // namespace

FightScanning BuildFightScanning(const engine::Ref<engine::GameObject>& camera, const engine::Ref<engine::GameObject>& canvas) {
  FightScanning parts;
  // Without a camera object this stays an empty reference, and the plane finder and the aligner
  // receive it as such.
  const auto cameraComponent = camera ? camera->GetComponent<engine::Camera>() : engine::Ref<engine::Camera>{};

  parts.xrOrigin = engine::GameObject::Create("XR Origin");
  parts.planeManager = parts.xrOrigin->AddComponent<ar::ARPlaneManager>();
  parts.xrOrigin->AddComponent<ar::ARRaycastManager>();
  parts.planeFinder = parts.xrOrigin->AddComponent<ARPlaneFinder>();
  parts.planeFinder->_camera = cameraComponent;
  parts.planeFinder->_validPlaneSettings = LoadDesignerAsset<ValidPlaneCheck>("Settings/ValidPlaneCheck");

  auto scanningObject = engine::GameObject::Create("ScanningController");
  parts.placer = scanningObject->AddComponent<ARSpawnPlacer>();
  parts.placer->_spawnLayerCheck = FightLayers::BEACON_CHECK_MASK;
  parts.placer->_player = camera;
  parts.placer->_spawndistance = 5.0f;
  parts.chooser = scanningObject->AddComponent<ARSpawnChooser>();
  parts.chooser->_interactLayer = FightLayers::BEACON_INTERACT_MASK;
  parts.aligner = scanningObject->AddComponent<ARObjectAligner>();
  parts.aligner->_camera = cameraComponent;
  parts.scanning = scanningObject->AddComponent<ARScanningController>();
  parts.scanning->_planeManager = parts.planeManager;
  parts.scanning->_planeFinder = parts.planeFinder;
  parts.scanning->_spawnPlacer = parts.placer;
  parts.scanning->_spawnChooser = parts.chooser;
  parts.scanning->_objectAligner = parts.aligner;

  parts.groundPlane = engine::GameObject::Create("GroundBase")->AddComponent<ARGroundBaseGroundPlane>();
  parts.groundPlane->_groundPlanePrefab = GroundPlaneTemplate();
  parts.groundPlane->_planeFinder = parts.planeFinder;
  parts.groundPlane->_scanningController = parts.scanning;

  parts.scanEffect = engine::GameObject::Create("ScanEffect")->AddComponent<ScanEffectController>();
  parts.scanEffect->_objToFolow = camera;
  parts.scanEffect->_scanFeedback = audio::FeedbackPlayer::Create({"Fx/Scan/Floor", 2.0, true}, audio::Track::Sfx);
  parts.scanEffect->_planeFinder = parts.planeFinder;
  parts.scanEffect->_scanningController = parts.scanning;

  parts.canvas = BuildFightCanvas(canvas, parts.scanning, parts.scanEffect);
  // Canvas and controller refer to each other. The canvas is built from the controller, so this
  // direction can be set only now.
  parts.scanning->_canvasController = parts.canvas;
  return parts;
}

}  // namespace game
