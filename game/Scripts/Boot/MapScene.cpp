/*
 * Builds the map scene in code: camera, avatar with its sensors, map, ships, screens and managers,
 * wired by assigning references. BuildMapScene creates the objects once; the template functions
 * return builders that the map and the factories hold for ground, hubs, buildings, ships and tap
 * effects. Creation order follows the references, so an object is made before the first one that
 * points to it. Fields are filled after AddComponent returns, so a component cannot count on them
 * while it is being added.
 */
#include "Scripts/Boot/MapScene.h"

#include "Scripts/Core/Pooling/Factory/MapTapFactory.h"
#include "Scripts/Fitness/FitnessDataCounter.h"
#include "Scripts/Manager/EquipManager.h"
#include "Scripts/Manager/GameObjectToggler.h"
#include "Scripts/Map/BuildingInRangeCheck.h"
#include "Scripts/Map/CameraMovement.h"
#include "Scripts/Map/FollowTarget.h"
#include "Scripts/Map/Hub.h"
#include "Scripts/Map/HubBeamBillboard.h"
#include "Scripts/Map/HubBillboard.h"
#include "Scripts/Map/HubManager.h"
#include "Scripts/Map/InRangeChecker.h"
#include "Scripts/Map/InvasionChecker.h"
#include "Scripts/Map/LocationRequester.h"
#include "Scripts/Map/MapBuildingCollisions.h"
#include "Scripts/Map/MapLayers.h"
#include "Scripts/Map/MapPlayerController.h"
#include "Scripts/Map/MapSceneManager.h"
#include "Scripts/Map/MapVisualChanger.h"
#include "Scripts/Map/MoveAvatar.h"
#include "Scripts/Map/PlayerAnimation.h"
#include "Scripts/Map/PlayerInteraction.h"
#include "Scripts/Map/ShipFactory.h"
#include "Scripts/Map/SimpleObjectSpawner.h"
#include "Scripts/Map/SpaceshipSpawner.h"
#include "Scripts/Misc/Helper/Billboard.h"
#include "Scripts/UI/Loading/SceneCanvas.h"
#include "Scripts/UI/MapUI/Canvas/InGameCanvasLayout.h"
#include "Scripts/UI/MapUI/Canvas/LocationGateLayout.h"
#include "Scripts/Units/Feedback/HubFeedbackController.h"
#include "Scripts/Units/Feedback/PlayerFeedbackController.h"
#include "Scripts/Units/Feedback/SpaceshipFeedBackController.h"
#include "anim/Animator.h"
#include "engine/Camera.h"
#include "maptiles/Building.h"
#include "maptiles/Feature.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"
#include "ui/RectTransform.h"
#include "ui/UiObject.h"

namespace game {

namespace {

constexpr float kInvasionAreaRadius = 25.0f;  // metres around a hub in which ships invade it
constexpr float kBillboardHeight = 9.0f;      // metres: the state board floats over the hub
constexpr float kBuildingHeight = 12.0f;      // metres: the boxes stand for blocks of a few storeys
constexpr float kBuildingShadeRadius = 30.0f;  // the shading sensor: full up to 10 m, none past 30 m
constexpr float kBuildingFeelRadius = 0.5f;    // the avatar's own footprint, for the building it stands in

// The map's effects are played on the silent device under these clip names.
FeedbackRef Effect(const char* name, double length = 0.0, bool loop = false) {
  return audio::FeedbackPlayer::Create({name, length, loop}, audio::Track::Sfx);
}

// Runs once per hub built, so a hub gets its own set of players. The idle loop and both invasion
// effects repeat; the others play through once.
void AddHubFeedbacks(engine::GameObject& root, Hub& hub) {
  auto feedback = root.AddComponent<HubFeedbackController>();
  feedback->_highlightFeedbackDay = Effect("Fx/Hub/HighlightDay", 1.0);
  feedback->_highlightFeedbackNight = Effect("Fx/Hub/HighlightNight", 1.0);
  feedback->_idleFeedback = Effect("Fx/Hub/Idle", 1.0);
  feedback->_idleLoopFeedback = Effect("Fx/Hub/IdleLoop", 4.0, true);
  feedback->_inRangeAttackFeedback = Effect("Fx/Hub/AttackNear", 2.0);
  feedback->_outOfRangeAttackFeedback = Effect("Fx/Hub/AttackFar", 2.0);
  feedback->_inRangeInvasionFeedback = Effect("Fx/Hub/InvasionNear", 3.0, true);
  feedback->_outOfRangeInvasionFeedback = Effect("Fx/Hub/InvasionFar", 3.0, true);
  feedback->_destroyedFeedback = Effect("Fx/Hub/Destroyed", 2.0);
  feedback->_inRangeFeedback = Effect("Fx/Hub/InRange", 0.5);
  feedback->_outOfRangeFeedback = Effect("Fx/Hub/OutOfRange", 0.5);
  hub._feedbackController = feedback;
}

// The highlight and the idle sound repeat. Landing and leaving have length 4 for both effect and
// sound, which keeps each pair in step.
void AddSpaceshipFeedbacks(engine::GameObject& root, Spaceship& ship) {
  auto feedback = root.AddComponent<SpaceshipFeedBackController>();
  feedback->_playHighlightFeedBack = Effect("Fx/Ship/Highlight", 1.0, true);
  feedback->_playSpawnFeedback = Effect("Fx/Ship/Land", 4.0);
  feedback->_playDespawnFeedback = Effect("Fx/Ship/Leave", 4.0);
  feedback->_idleSound = Effect("Sfx/Ship/Idle", 3.0, true);
  feedback->_spawnSound = Effect("Sfx/Ship/Land", 4.0);
  feedback->_despawnSound = Effect("Sfx/Ship/Leave", 4.0);
  ship._feedbackController = feedback;
}

}  // namespace

namespace {

// The state board over a hub near the player (its countdown and the aliens left), turned to the
// camera, and the beam that shows the hub's state from afar.
void AddHubBillboards(Hub& hub) {
  const engine::Ref<engine::GameObject> self(&hub.gameObject());
  auto board = ui::CreateUiObject("Billboard", self);
  // Local to the hub, so the board keeps its height of 9 m over the hub wherever the hub stands.
  board->transform().SetLocalPosition({0.0f, kBillboardHeight, 0.0f});
  board->AddComponent<Billboard>();
  auto near = board->AddComponent<HubBillboard>();
  // Makes one object that carries both the timer and the text it is given, as a child of the
  // board.
  const auto timer = [&](const char* name) {
    auto object = ui::CreateUiObject(name, board);
    auto display = object->AddComponent<TimerDisplay>();
    display->_timerText = object->AddComponent<ui::Text>();
    return display;
  };
  near->_underAttackTimerDisplay = timer("AttackTimer");
  near->_underInvasionTimerDisplay = timer("InvasionTimer");
  near->_invasionAliensRemaining = ui::CreateUiObject("AliensRemaining", board)->AddComponent<ui::Text>();
  hub._billboard = near;

  auto beamObject = ui::CreateUiObject("Beam", self);
  auto beam = beamObject->AddComponent<HubBeamBillboard>();
  // GetComponent relies on CreateUiObject having put a RectTransform on the object; the fill below
  // needs an Image as well, so that one is added.
  beam->_bottomPartBeam = ui::CreateUiObject("Bottom", beamObject)->GetComponent<ui::RectTransform>();
  beam->_upperPartBeam = ui::CreateUiObject("Upper", beamObject)->GetComponent<ui::RectTransform>();
  beam->_invasionTimeFill = ui::CreateUiObject("Fill", beamObject)->AddComponent<ui::Image>();
  hub._beamBillboard = beam;
}

}  // namespace

// The builder runs on a root supplied by the map for a point of interest. It reads the Feature
// component, so that has to be on the root before the builder runs.
engine::Template HubPoiTemplate() {
  return {"Hub", [](engine::GameObject& root) {
            auto hub = root.AddComponent<Hub>();
            const auto feature = root.GetComponent<maptiles::Feature>();
            // A root without a feature falls back to an ordinary hub; the kind amenity=shelter is
            // what makes a shelter.
            hub->HubType = feature && feature->kind == "amenity=shelter" ? HubType::Shelter : HubType::Hub;
            const engine::Ref<engine::GameObject> self(&root);
            // The tap target is the hub's one solid collider; taps find the hub above it.
            auto box = engine::GameObject::Create("InteractBox", self);
            // Tag and layer sit on this child rather than on the root, because the child holds the
            // collider that a tap hits.
            box->SetTag("HubPoi");
            box->SetLayer(MapLayers::INTERACTABLE);
            box->transform().SetLocalPosition({0.0f, Hub::HUB_COLLIDER_CENTER_NORMAL, 0.0f});
            // Around the centre set above, the box reaches 3.5 m up and down and 3 m to each side.
            box->AddComponent<physics::BoxCollider>()->SetSize({6.0f, 7.0f, 6.0f});
            hub->_interactBox = box;
            AddHubBillboards(*hub);
            auto area = engine::GameObject::Create("InvasionArea", self);
            area->SetTag("InvasionArea");
            area->SetLayer(MapLayers::INVASION_AREA);
            auto trigger = area->AddComponent<physics::SphereCollider>();
            // A trigger reports overlaps without pushing, so bodies can pass into the area.
            trigger->SetIsTrigger(true);
            // At scale one, a ship's 3 m sphere starts to overlap this area when the centres are
            // less than 28 m apart.
            trigger->SetRadius(kInvasionAreaRadius);
            AddHubFeedbacks(root, *hub);
          }};
}

engine::Template SpaceshipTemplate() {
  return {"Spaceship", [](engine::GameObject& root) {
            root.SetTag("Alien");
            root.SetLayer(MapLayers::INTERACTABLE);
            root.AddComponent<physics::SphereCollider>()->SetRadius(3.0f);
            // Kinematic, so the ship is placed by code and neither gravity nor contacts move it.
            root.AddComponent<physics::Rigidbody>()->isKinematic = true;
            AddSpaceshipFeedbacks(root, *root.AddComponent<Spaceship>());
          }};
}

engine::Template BuildingTemplate() {
  return {"building", [](engine::GameObject& root) {
            root.SetLayer(MapLayers::BUILDING);
            auto box = root.AddComponent<physics::BoxCollider>();
            const auto building = root.GetComponent<maptiles::Building>();
            // Without an outline the box keeps its default size and centre, and front() is not
            // called on an empty list.
            if (!building || building->outline().empty()) return;
            // Both bounds start at the first corner; starting at zero would stretch a distant
            // building's box to the world origin.
            glm::dvec2 lo = building->outline().front(), hi = lo;
            for (const auto& corner : building->outline()) {
              lo = glm::min(lo, corner);
              hi = glm::max(hi, corner);
            }
            // The outline is in world metres; the box sits on the ground over its bounds.
            const glm::dvec2 mid = (lo + hi) * 0.5;
            const glm::vec3 at = root.transform().position();
            // The collider's centre is local, so the root's position is taken off; this holds
            // while the root is neither turned nor scaled. The outline's y is the world's z.
            // Corners from x 100 to 120 and y 40 to 50 with the root at (90, 0, 30) give centre
            // (20, 6, 15) and size (20, 12, 10).
            box->SetCenter({static_cast<float>(mid.x) - at.x, kBuildingHeight / 2.0f, static_cast<float>(mid.y) - at.z});
            box->SetSize({static_cast<float>(hi.x - lo.x), kBuildingHeight, static_cast<float>(hi.y - lo.y)});
          }};
}

engine::Template MapTapTemplate() {
  return {"MapTap", [](engine::GameObject& root) {
            auto particle = root.AddComponent<engine::ParticleSystem>();
            particle->duration = 0.5f;
            root.AddComponent<PoolableMapTap>()->_particle = particle;
          }};
}

// The avatar's sensors: each its own kinematic body, so that each hears only its own contacts.
void AddAvatarSensors(const engine::Ref<engine::GameObject>& player) {
  auto interactor = engine::GameObject::Create("Interactor", player);
  interactor->SetTag("Interactor");
  interactor->SetLayer(MapLayers::PLAYER);
  interactor->AddComponent<physics::Rigidbody>()->isKinematic = true;
  auto range = interactor->AddComponent<physics::SphereCollider>();
  // No radius is set here, unlike for the other three sensors; the checker is given the collider
  // below.
  range->SetIsTrigger(true);
  auto interaction = interactor->AddComponent<PlayerInteraction>();
  interaction->_playerPosition = player;
  auto checker = interactor->AddComponent<InRangeChecker>();
  checker->_collider = range;
  checker->_interaction = interaction;
  // The interaction and the range checker refer to each other, so both are added first and then
  // linked in both directions.
  interaction->_inRangeChecker = checker;

  auto invasion = engine::GameObject::Create("InvasionSensor", player);
  invasion->SetLayer(MapLayers::PLAYER);
  invasion->AddComponent<physics::Rigidbody>()->isKinematic = true;
  auto point = invasion->AddComponent<physics::SphereCollider>();
  // Against the hub's 25 m invasion area at scale one, the overlap begins when the centres are
  // less than 25.5 m apart.
  point->SetRadius(0.5f);
  point->SetIsTrigger(true);
  invasion->AddComponent<InvasionChecker>();

  // Buildings: shaded by distance, and the one the avatar stands in flattened.
  auto shade = engine::GameObject::Create("BuildingRangeSensor", player);
  shade->SetLayer(MapLayers::PLAYER);
  shade->AddComponent<physics::Rigidbody>()->isKinematic = true;
  auto shadeSphere = shade->AddComponent<physics::SphereCollider>();
  shadeSphere->SetRadius(kBuildingShadeRadius);
  shadeSphere->SetIsTrigger(true);
  auto shading = shade->AddComponent<BuildingInRangeCheck>();
  // The sensor's own sphere and the avatar are handed over, so the shading can work from the
  // avatar's position and this range.
  shading->_collider = shadeSphere;
  shading->player = player;
  auto feel = engine::GameObject::Create("BuildingSensor", player);
  feel->SetLayer(MapLayers::PLAYER);
  feel->AddComponent<physics::Rigidbody>()->isKinematic = true;
  auto feelSphere = feel->AddComponent<physics::SphereCollider>();
  feelSphere->SetRadius(kBuildingFeelRadius);
  feelSphere->SetIsTrigger(true);
  feel->AddComponent<MapBuildingCollisions>();

  // Created without a parent, so the tap effects do not move along when the avatar walks on.
  auto taps = engine::GameObject::Create("MapTaps");
  auto factory = taps->AddComponent<MapTapFactory>();
  factory->_poolSize = 3;
  factory->_defaultParent = taps;
  factory->_objectPrefabs.push_back({MapTapTemplate(), {}});
  auto spawner = taps->AddComponent<MapTapSpawner>();
  spawner->_interactionScript = interaction;
  spawner->_factory = factory;
}

engine::Template TileGroundTemplate() {
  // The map scales the ground to its tile; the box is a unit square a decimetre thick.
  return {"ground", [](engine::GameObject& root) {
            root.SetLayer(MapLayers::GROUND);
            auto box = root.AddComponent<physics::BoxCollider>();
            box->SetSize({1.0f, 0.1f, 1.0f});
            // Lowering the centre by half the thickness puts the box between y -0.1 and 0, so its
            // top face is the ground level. Scaling the ground to its tile leaves that face at 0.
            box->SetCenter({0.0f, -0.05f, 0.0f});
          }};
}

void BuildMapScene(engine::Scene&) {
  // The canvas comes first, as the in-game screens are placed under it and the location gate is
  // built on it.
  auto canvas = MakeSceneCanvas(SceneLoader::Scenes::Map);
  auto inGameUI = engine::GameObject::Create("InGameUI", canvas);
  auto inGameCanvas = BuildInGameCanvas(inGameUI);

  auto cameraObject = engine::GameObject::Create("MapCamera");
  cameraObject->SetTag("MainCamera");
  // Being 60 m up and 60 m back gives a view down at 45 degrees, about 85 m from the origin.
  cameraObject->transform().SetPosition({0.0f, 60.0f, -60.0f});
  cameraObject->transform().LookAt({0.0f, 0.0f, 0.0f});
  auto camera = cameraObject->AddComponent<engine::Camera>();
  auto rig = cameraObject->AddComponent<engine::OrbitCameraRig>();
  rig->camera = camera;

  // The avatar's object is made here, but its MoveAvatar waits until the map exists, since it
  // needs the map reference.
  auto player = engine::GameObject::Create("Avatar");
  player->SetTag("Player");
  auto mapObject = engine::GameObject::Create("Map");
  auto location = mapObject->AddComponent<maptiles::LocationManager>();
  BuildLocationGate(canvas, mapObject->AddComponent<LocationRequester>());
  auto map = mapObject->AddComponent<maptiles::Map>();
  // The map, the fitness counter and the scene manager share this one location manager, so they
  // work from the same source of positions.
  map->locationManager = location;
  map->poiTemplate = HubPoiTemplate();
  map->groundTemplate = TileGroundTemplate();
  map->buildingTemplate = BuildingTemplate();

  auto avatar = player->AddComponent<MoveAvatar>();
  avatar->_goMap = map;
  avatar->_avatarFigure = player;
  auto animator = player->AddComponent<anim::Animator>();
  animator->LoadController("Animations/Avatar");
  auto animation = player->AddComponent<PlayerAnimation>();
  animation->_animator = animator;
  animation->_playerMovement = avatar;

  player->AddComponent<MapPlayerController>();
  auto levelUp = player->AddComponent<PlayerFeedbackController>();
  levelUp->_levelUpFeedBack = Effect("Fx/Avatar/LevelUp", 2.0);
  // Set before CameraMovement is added, so the rig already has its target by then.
  rig->follow = player;
  cameraObject->AddComponent<CameraMovement>();
  AddAvatarSensors(player);
  mapObject->AddComponent<MapVisualChanger>();

  auto ships = engine::GameObject::Create("ShipFactory");
  auto shipFactory = ships->AddComponent<ShipFactory>();
  shipFactory->_poolSize = 12;
  shipFactory->_defaultParent = ships;
  shipFactory->_objectPrefabs.push_back({SpaceshipTemplate(), {}});
  auto spawner = engine::GameObject::Create("SpaceshipSpawner");
  spawner->AddComponent<SpaceshipSpawner>()->_shipFactory = shipFactory;

  auto hubs = engine::GameObject::Create("HubManager")->AddComponent<HubManager>();
  // The only client code that changes the equipped lists; the inventory screens reach it by event.
  engine::GameObject::Create("EquipManager")->AddComponent<EquipManager>();

  auto focusNotification = engine::GameObject::Create("OnFocusNotification", inGameUI);
  auto counter = engine::GameObject::Create("FitnessDataCounter")->AddComponent<FitnessDataCounter>();
  counter->_locationProvider = location;
  counter->OnFocusNotification = focusNotification;

  auto manager = engine::GameObject::Create("MapSceneManager")->AddComponent<MapSceneManager>();
  manager->_inGameUI = inGameUI;
  manager->_camera = camera;
  // BuildInGameCanvas hands back a component while the manager keeps an object, so the object
  // behind the component is taken.
  manager->_inGameCanvas = engine::RefTo(&inGameCanvas->gameObject());
  manager->_map = map;
  manager->_locationProvider = location;
  manager->_hubManager = hubs;
  manager->_visualSpawnPoint = inGameUI;
  manager->_feedbackController = levelUp;

  // Hidden while a fight is on show: the map's screens would catch the fight's touches, and its
  // camera, avatar and ships have nothing to do there; the spawner pauses (idle ships wait, the
  // others go back to the pool) and starts again on the return.
  auto toggler = engine::GameObject::Create("MapObjectsToggler")->AddComponent<GameObjectToggler>();
  // The sensors are children of the avatar and the in-game UI is under the canvas, so they go with
  // their parents. The map, the hub manager, the fitness counter and the tap effects are not
  // listed, and this toggler leaves them alone.
  toggler->_ObjectsToToggle = {canvas, cameraObject, player, ships, spawner};
}

}  // namespace game
