#pragma once
// A small map for taps, range and spaceships: the avatar (player controller, range sphere,
// invasion checker, kinematic body) at the origin, a camera looking straight down at it, a ground
// box tagged "Tile", a ship pool, and hubs made on demand with their tap box and invasion area.
#include "game/tutorial/StubTutorial.h"
#include <string>

#include "Scripts/Input/PlayerInputManager.h"
#include "input/Devices.h"
#include "Scripts/Map/Hub.h"
#include "Scripts/Map/InRangeChecker.h"
#include "Scripts/Map/InvasionChecker.h"
#include "Scripts/Map/MapLayers.h"
#include "Scripts/Map/MapPlayerController.h"
#include "Scripts/Map/PlayerInteraction.h"
#include "Scripts/Map/ShipFactory.h"
#include "Scripts/Map/SpaceshipSpawner.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "helpers/EngineTest.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"

namespace maptest {

inline engine::Template ShipTemplate() {
  return {"Spaceship", [](engine::GameObject& root) {
            root.SetTag("Alien");
            root.SetLayer(game::MapLayers::INTERACTABLE);
            root.AddComponent<physics::SphereCollider>()->SetRadius(1.0f);
            root.AddComponent<physics::Rigidbody>()->isKinematic = true;
            root.AddComponent<game::Spaceship>();
          }};
}

class MapInteractionTest : public EngineTest {
 protected:
  MapInteractionTest() {
    BootEmpty();
    game::TutorialManager::Instance()->SetTutorialsEnabled(false);
    inputManager = game::PlayerInputManager::Instance();

    auto cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 100, 0});
    cameraObject->transform().SetEulerAngles({90, 0, 0});  // down, screen up is north (+z)
    camera = cameraObject->AddComponent<engine::Camera>();

    auto ground = engine::GameObject::Create("ground");
    ground->SetTag("Tile");
    ground->SetLayer(game::MapLayers::GROUND);
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<physics::BoxCollider>()->SetSize({500, 1, 500});

    avatar = engine::GameObject::Create("Avatar");
    avatar->SetTag("Player");
    avatar->SetLayer(game::MapLayers::PLAYER);
    moveAvatar = avatar->AddComponent<game::MoveAvatar>();
    controller = avatar->AddComponent<game::MapPlayerController>();
    avatar->AddComponent<physics::Rigidbody>()->isKinematic = true;
    auto range = avatar->AddComponent<physics::SphereCollider>();
    range->SetIsTrigger(true);
    interaction = avatar->AddComponent<game::PlayerInteraction>();
    rangeChecker = avatar->AddComponent<game::InRangeChecker>();
    rangeChecker->_collider = range;
    rangeChecker->_interaction = interaction;
    interaction->_inRangeChecker = rangeChecker;
    interaction->_playerPosition = avatar;
    auto sensor = engine::GameObject::Create("InvasionSensor", avatar);
    auto point = sensor->AddComponent<physics::SphereCollider>();
    point->SetRadius(0.1f);
    point->SetIsTrigger(true);
    // A body of its own, so that the range checker above does not hear the sensor's contacts.
    sensor->AddComponent<physics::Rigidbody>()->isKinematic = true;
    invasionChecker = sensor->AddComponent<game::InvasionChecker>();

    auto factoryObject = engine::GameObject::Create("ShipFactory");
    factory = factoryObject->AddComponent<game::ShipFactory>();
    factory->_poolSize = 12;
    factory->_defaultParent = factoryObject;
    factory->_objectPrefabs.push_back({ShipTemplate(), {}});
    Step();
  }

  // A hub at (x, z): its tap box tagged "HubPoi" and an invasion area of that radius.
  engine::Ref<game::Hub> MakeHub(const std::string& name, float x, float z, float areaRadius = 8.0f) {
    auto go = engine::GameObject::Create(name);
    go->transform().SetPosition({x, 0, z});
    auto hub = go->AddComponent<game::Hub>();
    auto box = engine::GameObject::Create("InteractBox", go);
    box->SetTag("HubPoi");
    box->SetLayer(game::MapLayers::INTERACTABLE);
    box->transform().SetLocalPosition({0, 1, 0});
    box->AddComponent<physics::BoxCollider>()->SetSize({2, 2, 2});
    auto area = engine::GameObject::Create("InvasionArea", go);
    area->SetTag("InvasionArea");
    area->SetLayer(game::MapLayers::INVASION_AREA);
    auto trigger = area->AddComponent<physics::SphereCollider>();
    trigger->SetRadius(areaRadius);
    trigger->SetIsTrigger(true);
    return hub;
  }
  engine::Ref<game::Spaceship> MakeShip(float x, float z) {
    return factory->SpawnShip(game::PoolableMapEntity::Ship, {x, 0, z}, glm::quat(1, 0, 0, 0));
  }
  // A quick tap at the screen point over a world point.
  void TapAt(const glm::vec3& world) {
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    input::Devices::TouchDown(7, {screen.x, screen.y});
    Step(2);
    input::Devices::TouchUp(7);
    Step(2);
  }
  // The first tutorials are on and unplayed, with templates to be made (without one they could
  // never play and would hold nothing back).
  static void PendFirstTutorials() {
    auto* tutorials = game::TutorialManager::Instance();
    tutorials->SetTutorialsEnabled(true);
    for (const auto id : {game::TutorialID::StarterPack, game::TutorialID::FirstEquipScreen})
      tutorials->TutorialList.push_back(StubTutorial(id));
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine->Frame(0.02);
  }
  void Seconds(double s) { Step(static_cast<int>(s / 0.02 + 0.5)); }
  void MoveAvatarTo(float x, float z) { avatar->transform().SetPosition({x, 0, z}); }

  game::PlayerInputManager* inputManager = nullptr;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::GameObject> avatar;
  engine::Ref<game::MoveAvatar> moveAvatar;
  engine::Ref<game::MapPlayerController> controller;
  engine::Ref<game::PlayerInteraction> interaction;
  engine::Ref<game::InRangeChecker> rangeChecker;
  engine::Ref<game::InvasionChecker> invasionChecker;
  engine::Ref<game::ShipFactory> factory;
};

}  // namespace maptest
