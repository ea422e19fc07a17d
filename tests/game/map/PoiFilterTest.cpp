// Which points of interest of a tile become hubs: close ones, same names, unnamed ones, failed tiles.
#include "Scripts/Misc/MapUtils.h"
#include "game/map/MapFixture.h"

namespace {

struct FilterCase {
  const char* name;
  std::vector<std::pair<const char*, double>> pois;  // name and metres north of the phone, in source order
  std::vector<std::string> hubs;                      // the names that become hubs, sorted
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class PoiFilter : public MapTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(PoiFilter, KeepsTheRightPoints) {
  for (const auto& [name, north] : GetParam().pois) data->pois[Centre()].push_back({name, Near(north), "amenity=cafe"});
  OpenMap();
  engine->RunFrames(3);
  EXPECT_EQ(HubNames(), GetParam().hubs);
}

// The designers' curve gives 10 m for a few points: closer ones go.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoiFilter,
    ::testing::Values(
        // A–B and B–C are close, A–C is not: B goes because of A, C because of B (though B goes too).
        FilterCase{"AChainOfCloseOnes", {{"A", 0}, {"B", 7}, {"C", 14}}, {"A"}},
        FilterCase{"FarApartAllStay", {{"A", 0}, {"B", 40}, {"C", 80}}, {"A", "B", "C"}},
        // Of one name the point of highest index stays; the other registers and leaves again.
        FilterCase{"TheSameNameTwice", {{"Old Mill", 0}, {"Old Mill", 60}, {"Gate", 120}}, {"Gate", "Old Mill"}},
        FilterCase{"AnUnnamedPoint", {{"", 0}, {"Gate", 60}, {"   ", 120}}, {"Gate"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(MapTest, OfTheSameNameTheLaterPointIsTheHub) {
  data->pois[Centre()] = {{"Old Mill", Near(0), "amenity=cafe"}, {"Old Mill", Near(60), "amenity=cafe"}};
  OpenMap();
  engine->RunFrames(3);
  ASSERT_EQ(hubs->AllHubs.size(), 1u);
  EXPECT_NEAR(hubs->AllHubs[0]->Info.Location.latitude, Near(60).latitude, 1e-9);
  EXPECT_TRUE(log.Contains("[Hub feature] feature does not have a name") == false);
}

TEST_F(MapTest, AFailedTileIsSkippedAndTheMapStillStarts) {
  data->pois[Centre()] = {{"Gate", Near(0), "amenity=cafe"}};
  data->failing = {Centre().Offset(1, 0)};
  data->pois[Centre().Offset(1, 0)] = {{"Never", Near(0, 300), "amenity=cafe"}};
  OpenMap();
  engine->RunFrames(3);
  EXPECT_EQ(HubNames(), (std::vector<std::string>{"Gate"}));
  EXPECT_TRUE(log.Contains("[MapManager Filter] there was some error loading the tile, just move past it"));
}

TEST_F(MapTest, TwoPointsWithOneIdInTwoTilesMakeOneHub) {
  // Both points fall in one geohash cell of about 38 m by 19 m, one on each side of the tile border
  // to the south (borders east and west run along geohash cells).
  const auto box = Centre().Bounds();
  const maptiles::Coordinates north{box.minLatitude + 0.000003, kLongitude, 0, 0};
  const maptiles::Coordinates south{box.minLatitude - 0.000003, kLongitude, 0, 0};
  ASSERT_EQ(game::MapUtils::GetUniqueIDFromCoordinates({north.latitude, north.longitude}),
            game::MapUtils::GetUniqueIDFromCoordinates({south.latitude, south.longitude}));
  data->pois[Centre()] = {{"North Door", north, "amenity=cafe"}};
  data->pois[Centre().Offset(0, 1)] = {{"South Door", south, "amenity=cafe"}};
  OpenMap();
  engine->RunFrames(3);
  ASSERT_EQ(hubs->AllHubs.size(), 1u);
  EXPECT_TRUE(log.ContainsPart("has the ID of a registered hub; it is not registered"));
}

}  // namespace
