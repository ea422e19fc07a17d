#include "Scripts/AR/FightScene.h"

#include "Scripts/AR/ARFightController.h"
#include "Scripts/AR/ARFightControllerTester.h"
#include "Scripts/AR/FightLog.h"
#include "Scripts/AR/ARGameCanvasController.h"
#include "Scripts/Units/FightLayers.h"
#include "Scripts/AR/ARPlaneFinder.h"
#include "Scripts/AR/ARToggler.h"
#include "Scripts/AR/FightScanningSetup.h"
#include "Scripts/AR/PlayerMovement.h"
#include "Scripts/AR/FightTemplates.h"
#include "Scripts/AR/GameStateTracker.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Units/Weapons/ProjectileFactory.h"
#include "Scripts/Scriptables/DesignerAsset.h"
#include "Scripts/Scriptables/Items/PotionItem.h"
#include "Scripts/Scriptables/PrefabDatabase.h"
#include "Scripts/UI/Loading/SceneCanvas.h"
#include "Scripts/UI/Popups/SimplePopup.h"
#include "Scripts/Units/Player/PlayerEntity.h"
#include "ar/ARCameraManager.h"
#include "ar/ARPoseDriver.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "physics/BoxCollider.h"
#include "physics/SphereCollider.h"

namespace game {

namespace {

constexpr float kEyeHeight = 1.4f;  // metres: where the camera stands until a pose moves it

engine::Ref<engine::GameObject> Marker(const std::string& tag, const engine::Ref<engine::GameObject>& parent = {}) {
  auto marker = engine::GameObject::Create(tag, parent);
  marker->SetTag(tag);
  return marker;
}

// Where the thrower holds its throwable, the plane its drags run on, and its path's three markers.
void AddThrowerMarkers(const engine::Ref<engine::GameObject>& camera, const engine::Ref<engine::GameObject>& webParent) {
  Marker("ThrowSlot", webParent)->transform().SetLocalPosition({0.0f, -0.25f, 0.5f});
  auto plane = Marker("PointerPlain", camera);
  plane->SetLayer(FightLayers::POINTER);
  plane->transform().SetLocalPosition({0.0f, 0.0f, 0.6f});
  auto box = plane->AddComponent<physics::BoxCollider>();
  box->SetSize({4.0f, 4.0f, 0.01f});
  box->SetIsTrigger(true);  // the throwables pass through it
  for (const char* tag : {"BezierStart", "BezierMid", "BezierEnd"}) Marker(tag);
}
constexpr float kNonAREyeRaise = 0.2f;  // the virtual room's eye stands a little higher

// The phone's camera carries the player's unit, so that everything the player fires leaves from
// the phone's point of view.
engine::Ref<PlayerEntity> AddPlayer(const FightTemplateNames& templates) {
  auto camera = engine::GameObject::Create("ARCamera");
  camera->SetTag("MainCamera");
  camera->SetLayer(FightLayers::PLAYER);
  camera->transform().SetPosition({0.0f, kEyeHeight, 0.0f});
  camera->AddComponent<engine::Camera>();
  camera->AddComponent<ar::ARPoseDriver>();
  camera->AddComponent<ar::ARCameraManager>();
  camera->AddComponent<physics::SphereCollider>()->SetRadius(0.3f);
  auto gunParent = engine::GameObject::Create("GunParent", camera);
  gunParent->transform().SetLocalPosition({0.15f, -0.15f, 0.2f});
  auto webParent = engine::GameObject::Create("WebParent", camera);
  auto player = camera->AddComponent<PlayerEntity>();
  player->_gunParent = &gunParent->transform();
  player->_webParent = &webParent->transform();
  player->_targetLayer = physics::LayerBit(FightLayers::ALIEN);
  player->ValidGunTemplates = templates.guns;
  player->ValidShields = templates.shields;
  player->ValidThrowables = templates.throwables;
  player->ThrowableGunPrefab = templates.thrower;
  AddThrowerMarkers(camera, webParent);
  const auto* storage = LocalDataStorage::Instance();
  if (storage && storage->ServerData && storage->ServerData->Catalog)
    for (const auto& definition : storage->ServerData->Catalog->CatalogItems)
      if (auto potion = std::dynamic_pointer_cast<const PotionItem>(definition)) player->ValidPotions.push_back(potion);
  return player;
}

void AddBulletPool() {
  auto pool = engine::GameObject::Create("ProjectileFactory")->AddComponent<ProjectileFactory>();
  for (const auto type : {PoolableBulletType::WaterGun, PoolableBulletType::ClawShot})
    pool->BulletTemplates[type] = BulletTemplateName(type);
}

// Without AR the camera walks the virtual room: the AR pose and plane parts rest, the movement runs.
void AddModeToggle(const engine::Ref<engine::GameObject>& camera, const FightScanning& scanning) {
  auto movement = camera->AddComponent<PlayerMovement>();
  movement->_environmentLayer = physics::LayerBit(FightLayers::ENVIRONMENT);
  movement->_alienLayer = physics::LayerBit(FightLayers::ALIEN);
  auto toggler = engine::GameObject::Create("ARToggler")->AddComponent<ARToggler>();
  toggler->_camera = camera->GetComponent<engine::Camera>();
  toggler->nonARCameraOffSet = kNonAREyeRaise;
  toggler->_arComponenets = {camera->GetComponent<ar::ARPoseDriver>(), camera->GetComponent<ar::ARCameraManager>(),
                             scanning.planeManager, scanning.planeFinder};
  toggler->_nonARComponents = {movement};
}

// What the fight controller drives: the scanning that says where the fight begins, the canvas,
// the aligner and the tracker; then the controller itself.
void AddFightControl(const FightTemplateNames& templates, const engine::Ref<engine::GameObject>& camera) {
  const FightScanning scanning = BuildFightScanning(camera, MakeSceneCanvas(SceneLoader::Scenes::ARScene));
  AddModeToggle(camera, scanning);
  engine::GameObject::Create("GameStateTracker")->AddComponent<GameStateTracker>();
  auto controller = engine::GameObject::Create("ARFightController")->AddComponent<ARFightController>();
  controller->_uiController = scanning.canvas;
  controller->_arScanningController = scanning.scanning;
  controller->_objectAligner = scanning.aligner;
  controller->_allSpawnableAliens = templates.aliens;
  controller->_tutorialAlien = ARFightController::TUTORIAL_ALIEN_FRIENLY_ID;
  scanning.canvas->_arFightController = controller;
  controller->gameObject().AddComponent<FightLog>()->_fightController = controller;
  // Made after the fight's parts, which it finds when it is created.
  engine::GameObject::Create("ARFightControllerTester")->AddComponent<ARFightControllerTester>()->PrefabDatabase =
      LoadDesignerAsset<PrefabDatabase>(PREFAB_DATABASE);
  if (const auto runAway = scanning.canvas->RunAwayRequestPage())
    if (const auto confirm = runAway->gameObject().Find("Panel/ConfirmButton"))
      confirm->GetComponent<ui::Button>()->onClick.Add(controller.Get(), &ARFightController::PlayerRunAway);
}

}  // namespace

void BuildFightScene(engine::Scene&) {
  const FightTemplateNames templates = RegisterFightTemplates();
  const auto player = AddPlayer(templates);
  AddBulletPool();
  AddFightControl(templates, engine::RefTo(&player->gameObject()));
}

}  // namespace game
