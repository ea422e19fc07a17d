// One frame of the map: nine loaded tiles, 200 hubs with their colliders and invasion-area triggers,
// the hub registry, the avatar walking between fixes and the physics step; then the same with the
// avatar's sensors (range, invasion, buildings, taps) and twelve pooled ships landing, idling and
// leaving. The aim is well under 1% of a 16.6 ms phone frame.
#include <benchmark/benchmark.h>

#include "Scripts/Boot/MapScene.h"
#include "Scripts/Map/HubManager.h"
#include "Scripts/Map/MapPlayerController.h"
#include "Scripts/Map/MoveAvatar.h"
#include "Scripts/Map/ShipFactory.h"
#include "Scripts/Map/SpaceshipSpawner.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "device/Device.h"
#include "device/LocationService.h"
#include "device/PermissionNames.h"
#include "engine/All.h"
#include "maptiles/Map.h"

namespace {

constexpr int kHubs = 200;

// 200 named points spread over the nine tiles around the old town, none closer than the filter's.
class BenchMapData final : public maptiles::MapDataSource {
 public:
  maptiles::TileLoad Load(const maptiles::TileKey& key) const override {
    const auto centre = maptiles::TileKey::Of(46.05, 14.505, 17);
    const int index = (key.y - centre.y + 1) * 3 + (key.x - centre.x + 1);
    const int count = kHubs / 9 + (index < kHubs % 9 ? 1 : 0);
    const auto box = key.Bounds();
    maptiles::TileData data;
    for (int i = 0; i < count; ++i) {
      const double fx = 0.1 + 0.8 * ((i % 5) + 0.5) / 5.0, fz = 0.1 + 0.8 * ((i / 5) + 0.5) / 5.0;
      data.pois.push_back({"Hub " + key.Name() + " " + std::to_string(i),
                           {box.minLatitude + (box.maxLatitude - box.minLatitude) * fz,
                            box.minLongitude + (box.maxLongitude - box.minLongitude) * fx, 0, 0},
                           "amenity=cafe"});
    }
    return {std::move(data), {}};
  }
  std::string Describe() const override { return "bench"; }
};

// The map of 200 hubs with the avatar at its centre; with ships, also the avatar's sensors and a
// spawner that keeps twelve ships coming and going.
struct MapBench {
  engine::Engine run;
  engine::Ref<game::HubManager> registry;
  engine::Ref<maptiles::Map> map;
  engine::Ref<engine::GameObject> player;
  engine::Ref<game::MoveAvatar> avatar;
  engine::Ref<game::SpaceshipSpawner> spawner;

  explicit MapBench(bool withShips) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Off);
    engine::SceneManager::Register("Bench", [](engine::Scene&) {});
    run.Boot("Bench");
    device::DeviceProfile phone;
    phone.permissions[device::permission::kFineLocation].granted = true;
    device::Device::Configure(phone);
    game::TutorialManager::Instance()->SetTutorialsEnabled(false);

    registry = engine::GameObject::Create("HubManager")->AddComponent<game::HubManager>();
    auto mapObject = engine::GameObject::Create("Map");
    auto location = mapObject->AddComponent<maptiles::LocationManager>();
    map = mapObject->AddComponent<maptiles::Map>();
    map->locationManager = location;
    map->dataSource = std::make_shared<BenchMapData>();
    map->poiTemplate = game::HubPoiTemplate();
    map->groundTemplate = game::TileGroundTemplate();
    player = engine::GameObject::Create("Avatar");
    player->SetTag("Player");
    avatar = player->AddComponent<game::MoveAvatar>();
    avatar->_goMap = map;
    avatar->_avatarFigure = player;
    if (withShips) {
      player->AddComponent<game::MapPlayerController>();
      game::AddAvatarSensors(player);
      auto ships = engine::GameObject::Create("ShipFactory");
      auto factory = ships->AddComponent<game::ShipFactory>();
      factory->_poolSize = 12;
      factory->_defaultParent = ships;
      factory->_objectPrefabs.push_back({game::SpaceshipTemplate(), {}});
      spawner = engine::GameObject::Create("SpaceshipSpawner")->AddComponent<game::SpaceshipSpawner>();
      spawner->_shipFactory = factory;
      spawner->_initialNumberOfSpaceships = 12;
      spawner->_minNumberOfSpaceships = 12;  // every ship that leaves is replaced at the next check
      // The avatar stands in a hub's invasion area, where ships land exactly 10 m off the hub on
      // each axis: four spots. A wider ring around the hub lets twelve in.
      spawner->_maxSpawnDistanceHub = 30;
    }
    device::LocationService::Start();
    run.RunFrames(6);
    // The filter's work: every point becomes a hub.
    for (auto& hub : engine::FindObjectsOfType<game::Hub>()) hub->Init(player);
    run.RunFrames(2);
    if (spawner) spawner->StartInitialSpawn();
  }
};

void RunMapFrames(benchmark::State& state, MapBench& bench) {
  if (bench.registry->AllHubs.size() != static_cast<std::size_t>(kHubs)) {
    state.SkipWithError("the map did not make 200 hubs");
    return;
  }
  double ships = 0;
  std::int64_t frames = 0;
  const glm::vec3 start = bench.player->transform().position();
  for (auto _ : state) {
    // The avatar keeps walking to and fro about its place, so the figure moves every frame.
    bench.avatar->Move(start + glm::vec3(frames % 2 == 0 ? 1.0f : -1.0f, 0.0f, 0.0f));
    bench.run.Frame();
    if (bench.spawner) ships += static_cast<double>(bench.spawner->_spawnedSpaceships.size());
    ++frames;
  }
  state.counters["hubs"] = static_cast<double>(bench.registry->AllHubs.size());
  state.counters["tiles"] = static_cast<double>(bench.map->tiles().size());
  if (bench.spawner && frames > 0) state.counters["ships_mean"] = ships / static_cast<double>(frames);
}

void BM_MapFrameWithNineTilesAndTwoHundredHubs(benchmark::State& state) {
  MapBench bench(false);
  RunMapFrames(state, bench);
}
BENCHMARK(BM_MapFrameWithNineTilesAndTwoHundredHubs)->Unit(benchmark::kMicrosecond);

// Twelve ships landing (4 s), idling (10 to 20 s) and leaving (4 s), replaced as they go, over the
// same map; at a 60 Hz frame the run covers several ship lives.
void BM_MapFrameWithTwelveShipsAndTwoHundredHubs(benchmark::State& state) {
  MapBench bench(true);
  RunMapFrames(state, bench);
}
BENCHMARK(BM_MapFrameWithTwelveShipsAndTwoHundredHubs)->Unit(benchmark::kMicrosecond)->MinTime(5.0);

}  // namespace
