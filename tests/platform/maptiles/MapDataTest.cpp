// The map's two data sources: the generator and OpenStreetMap files.
#include <string>
#include <ostream>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "maptiles/GeneratedMapData.h"
#include "maptiles/OsmFileMapData.h"

namespace {

const std::string kFixture = std::string(ORBITSNARE_CONTENT_DIR) + "/Map/old-town.osm";
const maptiles::TileKey kOldTown{17, 70817, 46604};

TEST(GeneratedMapData, IsTheSameForTheSameTileAndHasTheOdditiesOfRealData) {
  const maptiles::GeneratedMapData source;
  const auto first = source.Load(kOldTown);
  const auto again = source.Load(kOldTown);
  ASSERT_TRUE(first.data && again.data);
  ASSERT_EQ(first.data->pois.size(), again.data->pois.size());
  for (std::size_t i = 0; i < first.data->pois.size(); ++i) {
    EXPECT_EQ(first.data->pois[i].name, again.data->pois[i].name);
    EXPECT_EQ(first.data->pois[i].coordinates.latitude, again.data->pois[i].coordinates.latitude);
    EXPECT_TRUE(kOldTown.Bounds().Holds(first.data->pois[i].coordinates.latitude, first.data->pois[i].coordinates.longitude));
  }
  // Over a block of tiles: unnamed points, one name twice in a tile, and buildings everywhere.
  int unnamed = 0, repeatedNames = 0;
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy) {
      const auto tile = source.Load(kOldTown.Offset(dx, dy));
      std::set<std::string> names;
      for (const auto& poi : tile.data->pois) {
        if (poi.name.empty()) ++unnamed;
        else if (!names.insert(poi.name).second) ++repeatedNames;
      }
      EXPECT_GE(tile.data->buildings.size(), 3u);
    }
  EXPECT_GT(unnamed, 0);
  EXPECT_GT(repeatedNames, 0);
}

TEST(OsmFileMapData, ReadsNamedPlacesAndBuildingsOfTheFixture) {
  const auto opened = maptiles::OsmFileMapData::Open(kFixture);
  ASSERT_TRUE(opened.source) << opened.error;
  const auto tile = opened.source->Load(kOldTown);
  ASSERT_TRUE(tile.data);
  std::vector<std::string> names, kinds;
  for (const auto& poi : tile.data->pois) {
    names.push_back(poi.name);
    kinds.push_back(poi.kind);
  }
  // The nameless bench and the named street lamp are no places; file order is kept.
  EXPECT_EQ(names, (std::vector<std::string>{"Star Cafe", "City Museum", "Poets' Column", "Corner Bakery"}));
  EXPECT_EQ(kinds[0], "amenity=cafe");
  EXPECT_EQ(kinds[2], "historic=monument");
  ASSERT_EQ(tile.data->buildings.size(), 3u);
  EXPECT_EQ(tile.data->buildings[0].name, "Town Hall");
  EXPECT_EQ(tile.data->buildings[0].outline.size(), 4u) << "the closing node is not repeated";
  EXPECT_EQ(tile.data->buildings[2].outline.size(), 3u);
  EXPECT_TRUE(opened.source->Load(kOldTown.Offset(5, 5)).data->pois.empty());
}

struct BadFile {
  const char* name;
  const char* fileName;
  const char* text;  // null: no file at all
  const char* errorPart;
};
void PrintTo(const BadFile& c, std::ostream* out) { *out << c.name; }

class OsmFileMapDataRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(OsmFileMapDataRefuses, WithAnErrorNamingTheFile) {
  const auto& c = GetParam();
  const auto dir = std::filesystem::temp_directory_path() / ("orbitsnare-osm-" + std::string(c.name));
  std::filesystem::create_directories(dir);
  const auto path = (dir / c.fileName).string();
  if (c.text) std::ofstream(path) << c.text;
  const auto opened = maptiles::OsmFileMapData::Open(path);
  EXPECT_FALSE(opened.source);
  EXPECT_NE(opened.error.find(path), std::string::npos) << opened.error;
  EXPECT_NE(opened.error.find(c.errorPart), std::string::npos) << opened.error;
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OsmFileMapDataRefuses,
    ::testing::Values(BadFile{"Missing", "nowhere.osm", nullptr, "no such map data file"},
                      BadFile{"BrokenXml", "broken.osm", "<osm version=\"0.6\"><node id=\"1\" lat=", "cannot be read"},
                      BadFile{"NotPbf", "noise.osm.pbf", "this is not a protocol buffer", "cannot be read"},
                      BadFile{"OtherFormat", "streets.txt", "hello", "must be an .osm or .osm.pbf file"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
