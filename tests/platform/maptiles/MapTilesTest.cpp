// The map's tiles around the location: how many, how they load over frames, what they hold, and
// what happens when the walker crosses into another tile.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "device/Device.h"
#include "device/LocationService.h"
#include "engine/All.h"
#include "maptiles/Building.h"
#include "maptiles/Feature.h"
#include "maptiles/Map.h"

namespace {

// Each tile holds two points and a building, except the tiles a test says fail.
class FixtureData final : public maptiles::MapDataSource {
 public:
  // Read afresh on each Load. A test fills it before it starts the location, because a tile
  // already loaded is not asked for again.
  std::vector<maptiles::TileKey> failing;
  // Gives either data or an error text, not both; the empty optional is what marks a failed load.
  maptiles::TileLoad Load(const maptiles::TileKey& key) const override {
    if (std::find(failing.begin(), failing.end(), key) != failing.end()) return {std::nullopt, "no data here"};
    const auto box = key.Bounds();
    // Everything is placed from the middle of the tile, so it stays well inside the bounds
    // whatever the key.
    const double lat = (box.minLatitude + box.maxLatitude) / 2, lon = (box.minLongitude + box.maxLongitude) / 2;
    maptiles::TileData data;
    data.pois.push_back({"First " + key.Name(), {lat, lon, 0, 0}, "amenity=cafe"});
    data.pois.push_back({"", {lat + 0.0002, lon, 0, 0}, "shop=bakery"});
    // Four corners with the first not repeated at the end, starting at the tile's middle and
    // reaching 0.0002 degrees east and 0.0001 north, about 15.4 m by 11.1 m at this latitude.
    data.buildings.push_back({"Hall", {{lat, lon, 0, 0}, {lat, lon + 0.0002, 0, 0}, {lat + 0.0001, lon + 0.0002, 0, 0}, {lat + 0.0001, lon, 0, 0}}});
    return {std::move(data), {}};
  }
  std::string Describe() const override { return "fixture"; }
};

class MapTilesTest : public ::testing::Test {
 protected:
  // The engine has to be booted before objects are created. The map gets its location manager, its
  // data and its listeners here while no location is running yet, so the counters also see the
  // first tile and the first origin.
  void SetUp() override {
    engine::SceneManager::Register("Boot", [](engine::Scene&) {});
    eng.Boot("Boot");
    device::DeviceProfile phone;
    // Granted up front, so that starting the location does not depend on an answer to a permission
    // request.
    phone.permissions[device::permission::kFineLocation].granted = true;
    device::Device::Configure(phone);
    auto object = engine::GameObject::Create("Map");
    location = object->AddComponent<maptiles::LocationManager>();
    map = object->AddComponent<maptiles::Map>();
    map->locationManager = location;
    map->dataSource = data;
    // Counts loads by tile key, so that a test can tell a tile loaded twice from two different
    // tiles.
    map->OnTileLoad.Connect([this](maptiles::MapTile& tile) { loadsOf[tile.key()]++; });
    map->OnOriginSet.Connect([this](const maptiles::Coordinates&) { ++origins; });
  }

  // Kept out of SetUp so that a test can change the data first. The three frames give the service
  // time to report and the map time to make its tiles, but not to finish them: a tile needs three
  // more frames after the one that creates it.
  void StartLocation() {
    device::LocationService::Start();
    eng.RunFrames(3);
  }

  std::vector<maptiles::TileKey> Keys() const {
    std::vector<maptiles::TileKey> keys;
    for (const auto& tile : map->tiles()) keys.push_back(tile->key());
    return keys;
  }

  // Declared first and therefore destroyed last, after the references to its objects below.
  engine::Engine eng;
  std::shared_ptr<FixtureData> data = std::make_shared<FixtureData>();
  engine::Ref<maptiles::LocationManager> location;
  engine::Ref<maptiles::Map> map;
  std::map<maptiles::TileKey, int> loadsOf;
  int origins = 0;
};

// Starts the service by hand and runs a single frame, because StartLocation would run past the
// first status.
TEST_F(MapTilesTest, NineTilesGoCreatedDownloadedLoadedDoneAndEachLoadsOnce) {
  device::LocationService::Start();
  eng.RunFrames(1);  // the service settles and reports the phone's fixed point
  // The centre tile and its eight neighbours, a block of 3 x 3.
  ASSERT_EQ(map->tiles().size(), 9u);
  const maptiles::TileKey centre = *map->centreTile();
  EXPECT_EQ(centre, maptiles::TileKey::Of(46.05, 14.505, 17));
  std::vector<maptiles::TileStatus> seen;
  auto tile = map->tiles().front();
  for (int i = 0; i < 4; ++i) {
    // The status is read before the frame runs, so the first entry is what the creating frame left
    // behind and each later one shows the effect of a single frame.
    seen.push_back(tile->status());
    eng.RunFrames(1);
  }
  EXPECT_EQ(seen, (std::vector<maptiles::TileStatus>{maptiles::TileStatus::Created, maptiles::TileStatus::Downloaded,
                                                    maptiles::TileStatus::Loaded, maptiles::TileStatus::Done}));
  // Further frames give a repeated load or a second origin the chance to show up in the counters.
  eng.RunFrames(5);
  EXPECT_EQ(loadsOf.size(), 9u);
  for (const auto& [key, count] : loadsOf) EXPECT_EQ(count, 1) << key.Name();
  EXPECT_EQ(origins, 1);
}

// StartLocation's three frames and these three are enough for a tile to reach Done, which takes
// four. The tile's object then has its children in a fixed order: ground, points, buildings.
TEST_F(MapTilesTest, ATileHoldsGroundPointsOfInterestInOrderAndBuildings) {
  StartLocation();
  eng.RunFrames(3);
  // Found by key, so the test does not rely on the order in which the map keeps its tiles.
  const auto& centre = *std::find_if(map->tiles().begin(), map->tiles().end(),
                                     [&](const auto& t) { return t->key() == *map->centreTile(); });
  auto& root = centre->gameObject();
  ASSERT_EQ(root.childCount(), 3);
  EXPECT_EQ(root.GetChild(0)->name(), "ground");
  EXPECT_EQ(root.GetChild(0)->tag(), "Tile");
  auto pois = root.GetChild(1);
  EXPECT_EQ(pois->name(), "poi_label");
  ASSERT_EQ(pois->childCount(), 2);
  EXPECT_EQ(pois->GetChild(0)->GetComponent<maptiles::Feature>()->name, "First " + centre->key().Name());
  EXPECT_EQ(pois->GetChild(1)->GetComponent<maptiles::Feature>()->name, "") << "an unnamed point keeps its empty name";
  // The second point lies 0.0002° (about 22 m) north of the first.
  EXPECT_NEAR(pois->GetChild(1)->transform().position().z - pois->GetChild(0)->transform().position().z, 22.2, 0.1);
  auto building = root.GetChild(2)->GetChild(0)->GetComponent<maptiles::Building>();
  ASSERT_TRUE(building);
  // Width times height of the Hall, about 171 square metres.
  EXPECT_NEAR(building->Area(), 15.4 * 11.1, 2.0);
  // The tile's middle plus half the Hall's height and half its width, which is the centre of the
  // Hall.
  const auto inside = map->ToWorld({centre->key().Bounds().minLatitude + (centre->key().Bounds().maxLatitude - centre->key().Bounds().minLatitude) / 2 + 0.00005,
                                    centre->key().Bounds().minLongitude + (centre->key().Bounds().maxLongitude - centre->key().Bounds().minLongitude) / 2 + 0.0001, 0, 0});
  EXPECT_TRUE(building->Contains(inside));
  EXPECT_TRUE(centre->Contains(inside));
  building->SetFloat("_Flatten", 0.5f);
  EXPECT_EQ(building->GetFloat("_Flatten"), 0.5f);
}

// The load event fires for the failed tile too, so all nine keys are counted and a listener
// waiting for every tile does not wait forever. The tile keeps the source's error text and gets no
// child objects, not even the ground.
TEST_F(MapTilesTest, ATileWithoutDataEndsInErrorAndStillCountsAsLoaded) {
  data->failing = {maptiles::TileKey::Of(46.05, 14.505, 17).Offset(1, 1)};
  StartLocation();
  eng.RunFrames(3);
  EXPECT_EQ(loadsOf.size(), 9u);
  const auto failed = std::find_if(map->tiles().begin(), map->tiles().end(),
                                   [&](const auto& t) { return t->key() == data->failing[0]; });
  ASSERT_NE(failed, map->tiles().end());
  EXPECT_EQ((*failed)->status(), maptiles::TileStatus::Error);
  EXPECT_EQ((*failed)->error(), "no data here");
  EXPECT_EQ((*failed)->gameObject().childCount(), 0);
}

// Also once every tile is done and frames have nothing to step: the new row still loads.
TEST_F(MapTilesTest, CrossingATileBorderLoadsTheNewRowAndDestroysTheFarOne) {
  StartLocation();
  eng.RunFrames(6);
  for (const auto& tile : map->tiles()) EXPECT_EQ(tile->status(), maptiles::TileStatus::Done);
  const auto before = *map->centreTile();
  // The western neighbour. With the centre one column further east the block spans columns 0 to +2
  // from the old centre, so column -1 drops out.
  const auto far = before.Offset(-1, 0);
  const auto farTile = *std::find_if(map->tiles().begin(), map->tiles().end(), [&](const auto& t) { return t->key() == far; });
  // Taken while the tile still exists; the reference turns false once its object is destroyed,
  // which is checked below.
  auto farPoi = farTile->gameObject().GetChild(1)->GetChild(0);
  // The walker steps into the tile east of the centre.
  device::DeviceProfile phone = device::Device::profile();
  const auto east = before.Offset(1, 0).Bounds();
  phone.location.latitude = (east.minLatitude + east.maxLatitude) / 2;
  // Just inside the western edge, about 8 m past the border, so the smallest crossing is enough to
  // move the centre.
  phone.location.longitude = east.minLongitude + 0.0001;
  phone.permissions[device::permission::kFineLocation].granted = true;
  device::Device::Configure(phone);
  StartLocation();
  EXPECT_EQ(*map->centreTile(), before.Offset(1, 0));
  EXPECT_EQ(map->tiles().size(), 9u);
  const auto keys = Keys();
  EXPECT_EQ(std::count(keys.begin(), keys.end(), before.Offset(2, 0)), 1);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), far), 0);
  EXPECT_FALSE(farPoi) << "a destroyed tile takes its points of interest with it";
  eng.RunFrames(6);
  // The first nine keys and the three of the new column; the six tiles that stay add no new key.
  EXPECT_EQ(loadsOf.size(), 12u);
  for (const auto& tile : map->tiles()) EXPECT_EQ(tile->status(), maptiles::TileStatus::Done);
  EXPECT_EQ(origins, 1) << "the origin stays where the first fix put it";
}

}  // namespace
