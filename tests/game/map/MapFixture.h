#pragma once
// The map scene as the game builds it, against the embedded service with a signed-up player, map
// data a test lays out tile by tile, and "OnMapUpdate" played by a test double.
#include <functional>
#include <map>

#include "game/backend_manager/SentCalls.h"
#include "protocol/DateTime.h"
#include "Scripts/Boot/MapScene.h"
#include "Scripts/Core/Playfab/PlayfabAuthenticator.h"
#include "Scripts/Map/HubManager.h"
#include "Scripts/Map/MapSceneManager.h"
#include "Scripts/UI/Screens/ScreenManager.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "device/PermissionNames.h"
#include "game/backend_manager/ManagerFixture.h"
#include "maptiles/MapData.h"

// The points of interest of each tile as the test sets them; tiles not named are empty.
class LaidOutMapData final : public maptiles::MapDataSource {
 public:
  std::map<maptiles::TileKey, std::vector<maptiles::PoiData>> pois;
  std::vector<maptiles::TileKey> failing;
  maptiles::TileLoad Load(const maptiles::TileKey& key) const override {
    if (std::find(failing.begin(), failing.end(), key) != failing.end()) return {std::nullopt, "the tile server is down"};
    maptiles::TileData data;
    if (const auto it = pois.find(key); it != pois.end()) data.pois = it->second;
    return {std::move(data), {}};
  }
  std::string Describe() const override { return "laid out"; }
};

class MapTest : public ManagerTest {
 protected:
  static constexpr double kLatitude = 46.0493;  // well inside the old town's tile
  static constexpr double kLongitude = 14.5060;
  static constexpr double kMetresPerDegree = 111195.0;

  void SetUp() override {
    ManagerTest::SetUp();
    device::DeviceProfile phone;
    phone.androidId = kAndroidId;
    phone.permissions[device::permission::kFineLocation].granted = true;
    phone.location.latitude = kLatitude;
    phone.location.longitude = kLongitude;
    device::Device::Configure(phone);
    Outcome out;
    game::PlayfabAuthenticator auth;
    auth.RegisterUser(kEmail, kPassword, [&](const backend::RegisterPlayFabUserResult&) { ++out.successes; }, out.error());
    ASSERT_TRUE(Until([&] { return out.done(); }));
    ASSERT_EQ(out.successes, 1);
    game::TutorialManager::Instance()->SetTutorialsEnabled(false);
    game::ScreenManager::Instance();  // made by the first scene's canvas, before the map as in the game
    Answer(game::PlayFabManager::FUNC_MAP_UPDATE, [this](server::CloudFunctionContext& ctx) -> std::optional<nlohmann::json> {
      ++mapUpdates;
      parameters.push_back(ctx.Parameter());
      if (mapAnswer) return mapAnswer(ctx);
      return Answered({}, engine::Time::UtcNow() + std::chrono::seconds(60));
    });
  }

  // An "OnMapUpdate" answer listing these hub states.
  nlohmann::json Answered(nlohmann::json hubs, std::optional<engine::UtcTime> nextUpdateCall) {
    nlohmann::json answer = {{"UpdatedHubs", hubs}, {"JoinedInvasions", nlohmann::json::array()},
                             {"SaveTime", protocol::FormatIsoDateTime(engine::Time::UtcNow() + std::chrono::microseconds(++saves))}};
    answer["UpdatedHubs"] = hubs.is_null() ? nlohmann::json::array() : hubs;
    if (nextUpdateCall) answer["NextUpdateCall"] = protocol::FormatIsoDateTime(*nextUpdateCall);
    return answer;
  }

  static maptiles::TileKey Centre() { return maptiles::TileKey::Of(kLatitude, kLongitude, 17); }
  // A point that many metres north and east of the phone.
  static maptiles::Coordinates Near(double north, double east = 0) {
    return {kLatitude + north / kMetresPerDegree, kLongitude + east / (kMetresPerDegree * 0.6938), 0, 0};
  }

  void LoadMap() {
    maptiles::MapData::Use(data);
    engine::SceneManager::Register("Map", game::BuildMapScene);
    engine::SceneManager::LoadSceneAsync("Map", engine::LoadSceneMode::Additive);
    ASSERT_TRUE(Until(
        [&] {
          manager = engine::FindObjectOfType<game::MapSceneManager>();
          return static_cast<bool>(manager);
        },
        2));
    hubs = engine::FindObjectOfType<game::HubManager>();
  }
  // Loads the map and waits until it is ready.
  void OpenMap() {
    LoadMap();
    ASSERT_TRUE(Until([&] { return manager->MapInitialized(); }, 10));
  }
  std::vector<std::string> HubNames() const {
    std::vector<std::string> names;
    for (const auto& hub : hubs->AllHubs) names.push_back(hub->Info.Name);
    std::sort(names.begin(), names.end());
    return names;
  }

  std::shared_ptr<LaidOutMapData> data = std::make_shared<LaidOutMapData>();
  std::function<std::optional<nlohmann::json>(server::CloudFunctionContext&)> mapAnswer;
  std::vector<nlohmann::json> parameters;
  int mapUpdates = 0;
  int saves = 0;
  engine::Ref<game::MapSceneManager> manager;
  engine::Ref<game::HubManager> hubs;
};
