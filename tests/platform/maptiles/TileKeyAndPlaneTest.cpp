// Slippy tile keys at a zoom, and the map's local plane in metres.
#include <string>
#include <ostream>
#include <gtest/gtest.h>

#include <cmath>

#include "maptiles/LocalPlane.h"
#include "maptiles/TileKey.h"

namespace {

// A point, a zoom and the column and row expected for it.
struct TileCase {
  const char* name;
  double latitude, longitude;
  int zoom, x, y;
};
void PrintTo(const TileCase& c, std::ostream* out) { *out << c.name; }

class TileKeyOf : public ::testing::TestWithParam<TileCase> {};

TEST_P(TileKeyOf, FindsTheTileAndItsBoundsHoldThePoint) {
  const auto& c = GetParam();
  const auto key = maptiles::TileKey::Of(c.latitude, c.longitude, c.zoom);
  EXPECT_EQ(key.x, c.x);
  EXPECT_EQ(key.y, c.y);
  // Beyond the Mercator projection's reach a point goes to the nearest tile row.
  if (std::abs(c.latitude) < 85.0) EXPECT_TRUE(key.Bounds().Holds(c.latitude, c.longitude));
}

// Worked for the old town: (14.505 + 180) / 360 x 2^17 is about 70817.1, so column 70817. At zoom
// 1 there are two columns and rows, and the point 0, 0 starts the second of each. Longitude -180
// is column 0, and latitude 89.9 is held to row 0.
INSTANTIATE_TEST_SUITE_P(Cases, TileKeyOf,
                         ::testing::Values(TileCase{"NullIsland", 0.0, 0.0, 1, 1, 1},
                                           TileCase{"OldTownAtZoom17", 46.05, 14.505, 17, 70817, 46604},
                                           TileCase{"DateLineWest", 10.0, -180.0, 3, 0, 3},
                                           TileCase{"BeyondMercatorNorth", 89.9, 0.0, 4, 8, 0}),
                         [](const auto& info) { return info.param.name; });

// A tile owns its north and west edges but not its south and east ones, so a point on a shared
// border has one owner. The eastern edge therefore belongs to the next column.
TEST(TileKey, EdgesBelongToOneTileOnlyAndOffsetsWrapInX) {
  const maptiles::TileKey key{17, 70817, 46604};
  const auto box = key.Bounds();
  const double middle = (box.minLatitude + box.maxLatitude) / 2;
  EXPECT_TRUE(box.Holds(box.maxLatitude, box.minLongitude));
  EXPECT_FALSE(box.Holds(box.minLatitude, box.minLongitude));
  EXPECT_FALSE(box.Holds(middle, box.maxLongitude));
  EXPECT_EQ(maptiles::TileKey::Of(middle, box.maxLongitude, 17), key.Offset(1, 0));
  // Zoom 2 has columns 0 to 3, so a step west from 0 comes round to 3. Rows do not wrap: a step
  // north from row 0 stays there.
  EXPECT_EQ((maptiles::TileKey{2, 0, 1}.Offset(-1, 0)), (maptiles::TileKey{2, 3, 1}));
  EXPECT_EQ((maptiles::TileKey{2, 1, 0}.Offset(0, -1)), (maptiles::TileKey{2, 1, 0}));
  EXPECT_NE(key.Seed(), key.Offset(1, 0).Seed());
}

// The flag decides the height: with true, y is the altitude above the origin's, 300 - 295 = 5;
// with false it is 0 whatever altitude is given.
TEST(LocalPlane, MetresEastAndNorthOfTheOriginAndBack) {
  const maptiles::LocalPlane plane({46.05, 14.505, 295.0, 0});
  // One thousandth of a degree of latitude is about 111 m north; of longitude at 46° about 77 m east.
  const auto north = plane.ToWorld({46.051, 14.505, 300.0, 0}, true);
  EXPECT_NEAR(north.z, 111.19, 0.05);
  EXPECT_NEAR(north.x, 0.0, 1e-6);
  EXPECT_NEAR(north.y, 5.0, 1e-9);
  const auto east = plane.ToWorld({46.05, 14.506, 0, 0}, false);
  EXPECT_NEAR(east.x, 77.2, 0.1);
  EXPECT_EQ(east.y, 0.0);
  // There and back must agree to a billionth of a degree, about a tenth of a millimetre.
  const auto back = plane.ToCoordinates(plane.ToWorld({46.0493, 14.5071, 295, 0}, false));
  EXPECT_NEAR(back.latitude, 46.0493, 1e-9);
  EXPECT_NEAR(back.longitude, 14.5071, 1e-9);
}

}  // namespace
