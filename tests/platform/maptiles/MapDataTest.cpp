// The map's two data sources: the generator and OpenStreetMap files.
#include <string>
#include <ostream>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "maptiles/GeneratedMapData.h"
#include "maptiles/OsmFileMapData.h"
#include "protocol/Geohash.h"

namespace {

// ORBITSNARE_CONTENT_DIR comes in as a macro; wrapping it in a std::string first lets + join it to
// the path.
const std::string kFixture = std::string(ORBITSNARE_CONTENT_DIR) + "/Map/old-town.osm";
// Zoom, column and row of the tile that holds latitude 46.05, longitude 14.505, the same place the
// tile key tests use.
const maptiles::TileKey kOldTown{17, 70817, 46604};

// Two loads of one key must agree point by point, by name and latitude, and each point must lie
// within its own tile's bounds, or a neighbour could hold it as well.
TEST(GeneratedMapData, IsTheSameForTheSameTileAndHasTheOdditiesOfRealData) {
  const maptiles::GeneratedMapData source;
  const auto first = source.Load(kOldTown);
  const auto again = source.Load(kOldTown);
  // Both results are dereferenced below, and the loop indexes both lists with one counter, so
  // these two checks have to stop the test on failure.
  ASSERT_TRUE(first.data && again.data);
  ASSERT_EQ(first.data->pois.size(), again.data->pois.size());
  for (std::size_t i = 0; i < first.data->pois.size(); ++i) {
    EXPECT_EQ(first.data->pois[i].name, again.data->pois[i].name);
    EXPECT_EQ(first.data->pois[i].coordinates.latitude, again.data->pois[i].coordinates.latitude);
    EXPECT_TRUE(kOldTown.Bounds().Holds(first.data->pois[i].coordinates.latitude, first.data->pois[i].coordinates.longitude));
  }
  // Over a block of tiles: unnamed points, one name twice in a tile, and buildings everywhere.
  int unnamed = 0, repeatedNames = 0;
  // The counts are summed over 5 x 5 = 25 tiles, because a single tile need not have an unnamed
  // point or a repeated name.
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy) {
      const auto tile = source.Load(kOldTown.Offset(dx, dy));
      // A fresh set for each tile, so a name used in two different tiles is not counted as a
      // repeat. Empty names are counted apart and kept out of the set; two unnamed points are no
      // repeated name.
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

// The map makes a hub of each point, named by the geohash of precision 8: no two hubs may share one,
// within a tile or across neighbouring tiles. A point a few metres from an earlier one of its tile (a
// close pair) is dropped by the map's distance filter (5 m at least) and makes no hub.
TEST(GeneratedMapData, NoTwoPointsShareAHubId) {
  const maptiles::GeneratedMapData source;
  const auto metres = [](const maptiles::Coordinates& a, const maptiles::Coordinates& b) {
    return protocol::GreatCircleMetres({a.latitude, a.longitude}, {b.latitude, b.longitude});
  };
  // A tile at zoom 17 is about 306 m wide at the equator but only about 79 m at 75 degrees, since
  // its side shrinks with the cosine of the latitude. A geohash cell keeps its height of about 19
  // m, so far north fewer cells are left for a tile's points and a clash is likelier.
  for (const double latitude : {0.0, 46.05, 60.0, 75.0}) {
    SCOPED_TRACE(latitude);
    const auto centre = maptiles::TileKey::Of(latitude, 14.505, 17);
    // One set serves the whole block of tiles at this latitude, which is how a clash across a tile
    // border shows up.
    std::set<std::string> ids;
    int hubs = 0;
    for (int dx = -10; dx <= 10; ++dx)
      for (int dy = -10; dy <= 10; ++dy) {
        const auto tile = source.Load(centre.Offset(dx, dy));
        const auto& pois = tile.data->pois;
        for (std::size_t i = 0; i < pois.size(); ++i) {
          // Looks only at the points before this one, so the first is always kept. Earlier points
          // count even if they were dropped themselves: of points at 0, 4 and 8 m on a line, the
          // second falls to the first and the third to the second.
          const bool dropped = std::any_of(pois.begin(), pois.begin() + static_cast<std::ptrdiff_t>(i),
                                           [&](const auto& earlier) { return metres(earlier.coordinates, pois[i].coordinates) < 5.0; });
          if (dropped) continue;
          ++hubs;
          const auto id = protocol::EncodeGeohash({pois[i].coordinates.latitude, pois[i].coordinates.longitude},
                                                  protocol::kHubIdPrecision);
          ASSERT_TRUE(id);
          EXPECT_TRUE(ids.insert(*id).second) << *id << " is the ID of two hubs";
        }
      }
    // The block has 21 x 21 = 441 tiles, so this asks for more than four hubs a tile on average.
    // Without it the ID check would also pass on a source that gives hardly any points.
    EXPECT_GT(hubs, 441 * 4);
  }
}

// Open gives either a source or an error text, and the text is printed if the source is absent.
// Names and kinds are collected in step, so kinds[2] belongs to the third name, the column.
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
  // A tile with none of the fixture's places still loads with data, just with an empty list, and
  // not as an error.
  EXPECT_TRUE(opened.source->Load(kOldTown.Offset(5, 5)).data->pois.empty());
}

struct BadFile {
  // Serves as the test's suffix and as part of its directory name, so it has to be unique and made
  // of letters and digits.
  const char* name;
  const char* fileName;
  const char* text;  // null: no file at all
  const char* errorPart;
};
// GoogleTest finds this by its name and prints the case with it, in place of the raw bytes of the
// struct.
void PrintTo(const BadFile& c, std::ostream* out) { *out << c.name; }

class OsmFileMapDataRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(OsmFileMapDataRefuses, WithAnErrorNamingTheFile) {
  const auto& c = GetParam();
  // A directory for each case keeps cases that run at the same time from touching each other's
  // files.
  const auto dir = std::filesystem::temp_directory_path() / ("orbitsnare-osm-" + std::string(c.name));
  std::filesystem::create_directories(dir);
  const auto path = (dir / c.fileName).string();
  // The stream is a temporary that dies at the end of this statement, so the text is flushed and
  // the file closed before Open reads it.
  if (c.text) std::ofstream(path) << c.text;
  const auto opened = maptiles::OsmFileMapData::Open(path);
  EXPECT_FALSE(opened.source);
  EXPECT_NE(opened.error.find(path), std::string::npos) << opened.error;
  EXPECT_NE(opened.error.find(c.errorPart), std::string::npos) << opened.error;
  // The checks above are EXPECT and not ASSERT, so a failed one still gets here and the directory
  // is removed.
  std::filesystem::remove_all(dir);
}

// The cases fail at different points: no file, a name that fits but content that does not parse,
// in either format, and a readable file whose extension is not accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, OsmFileMapDataRefuses,
    ::testing::Values(BadFile{"Missing", "nowhere.osm", nullptr, "no such map data file"},
                      BadFile{"BrokenXml", "broken.osm", "<osm version=\"0.6\"><node id=\"1\" lat=", "cannot be read"},
                      BadFile{"NotPbf", "noise.osm.pbf", "this is not a protocol buffer", "cannot be read"},
                      BadFile{"OtherFormat", "streets.txt", "hello", "must be an .osm or .osm.pbf file"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
