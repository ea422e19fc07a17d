// One frame of the map: nine loaded tiles, 200 hubs with their colliders and invasion-area triggers,
// the hub registry, the avatar walking between fixes and the physics step. The aim is well under
// 1% of a 16.6 ms phone frame.
#include <benchmark/benchmark.h>

#include "Scripts/Map/HubManager.h"
#include "Scripts/Map/MapScene.h"
#include "Scripts/Map/MoveAvatar.h"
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

void BM_MapFrameWithNineTilesAndTwoHundredHubs(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Off);
  engine::Engine run;
  engine::SceneManager::Register("Bench", [](engine::Scene&) {});
  run.Boot("Bench");
  device::DeviceProfile phone;
  phone.permissions[device::permission::kFineLocation].granted = true;
  device::Device::Configure(phone);
  game::TutorialManager::Instance()->SetTutorialsEnabled(false);

  auto registry = engine::GameObject::Create("HubManager")->AddComponent<game::HubManager>();
  auto mapObject = engine::GameObject::Create("Map");
  auto location = mapObject->AddComponent<maptiles::LocationManager>();
  auto map = mapObject->AddComponent<maptiles::Map>();
  map->locationManager = location;
  map->dataSource = std::make_shared<BenchMapData>();
  map->poiTemplate = game::HubPoiTemplate();
  map->groundTemplate = game::TileGroundTemplate();
  auto player = engine::GameObject::Create("Avatar");
  player->SetTag("Player");
  auto avatar = player->AddComponent<game::MoveAvatar>();
  avatar->_goMap = map;
  avatar->_avatarFigure = player;
  device::LocationService::Start();
  run.RunFrames(6);
  // The filter's work: every point becomes a hub.
  for (auto& hub : engine::FindObjectsOfType<game::Hub>()) hub->Init(player);
  run.RunFrames(2);
  if (registry->AllHubs.size() != static_cast<std::size_t>(kHubs)) {
    state.SkipWithError("the map did not make 200 hubs");
    return;
  }
  for (auto _ : state) {
    // The avatar keeps walking so the figure moves every frame.
    avatar->Move(player->transform().position() + glm::vec3(1.0f, 0.0f, 0.0f));
    run.Frame();
  }
  state.counters["hubs"] = static_cast<double>(registry->AllHubs.size());
  state.counters["tiles"] = static_cast<double>(map->tiles().size());
}
BENCHMARK(BM_MapFrameWithNineTilesAndTwoHundredHubs)->Unit(benchmark::kMicrosecond);

}  // namespace
