/*
 * Assembles the map scene in code: objects are created first, then their components are given
 * references to each other. The location manager feeds the map, the map feeds the avatar's
 * movement, and MapSceneManager receives the map, the location manager and the hub registry to run
 * them together.
 */
#include "Scripts/Map/MapScene.h"

#include "Scripts/Map/FollowTarget.h"
#include "Scripts/Map/Hub.h"
#include "Scripts/Map/HubManager.h"
#include "Scripts/Map/LocationRequester.h"
#include "Scripts/Map/MapSceneManager.h"
#include "Scripts/Map/MoveAvatar.h"
#include "Scripts/UI/Loading/SceneCanvas.h"
#include "Scripts/Units/Animation/PlayerAnimation.h"
#include "maptiles/Feature.h"

namespace game {

engine::Template HubPoiTemplate() {
  return {"Hub", [](engine::GameObject& root) {
            auto hub = root.AddComponent<Hub>();
            const auto feature = root.GetComponent<maptiles::Feature>();
            // A point of interest without a Feature, or with a kind other than "amenity=shelter",
            // becomes an ordinary hub.
            hub->HubType = feature && feature->kind == "amenity=shelter" ? HubType::Shelter : HubType::Hub;
            auto box = engine::GameObject::Create("InteractBox", engine::Ref<engine::GameObject>(&root));
            box->transform().SetLocalPosition({0.0f, Hub::HUB_COLLIDER_CENTER_NORMAL, 0.0f});
            hub->_interactBox = box;
          }};
}

void BuildMapScene(engine::Scene&) {
  auto canvas = MakeSceneCanvas(SceneLoader::Scenes::Map);
  auto inGameUI = engine::GameObject::Create("InGameUI", canvas);
  auto inGameCanvas = engine::GameObject::Create("InGameCanvas", inGameUI);
  // Stays hidden until MapSceneManager::OnMapStatusChanged shows it, once the map is ready and the
  // loading scene is being unloaded.
  inGameCanvas->SetActive(false);

  auto player = engine::GameObject::Create("Avatar");
  // MapSceneManager::Awake finds the avatar by this tag and later hands it to each hub's Init; a
  // changed tag would leave it without a player.
  player->SetTag("Player");
  auto mapObject = engine::GameObject::Create("Map");
  auto location = mapObject->AddComponent<maptiles::LocationManager>();
  mapObject->AddComponent<LocationRequester>();
  auto map = mapObject->AddComponent<maptiles::Map>();
  map->locationManager = location;
  map->poiTemplate = HubPoiTemplate();

  auto avatar = player->AddComponent<MoveAvatar>();
  avatar->_goMap = map;
  avatar->_avatarFigure = player;
  player->AddComponent<PlayerAnimation>()->_playerMovement = avatar;

  auto hubs = engine::GameObject::Create("HubManager")->AddComponent<HubManager>();

  auto manager = engine::GameObject::Create("MapSceneManager")->AddComponent<MapSceneManager>();
  manager->_inGameUI = inGameUI;
  manager->_inGameCanvas = inGameCanvas;
  // Awake multiplies out this map's tiles per side and Start subscribes to its tile loads, so
  // readiness depends on this reference.
  manager->_map = map;
  manager->_locationProvider = location;
  manager->_hubManager = hubs;
  manager->_visualSpawnPoint = inGameUI;
}

}  // namespace game
