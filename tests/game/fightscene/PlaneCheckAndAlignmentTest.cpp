/*
 * Checks two rules of the scanning phase with plain numbers and no AR session: which planes are
 * good enough to spawn on, and which way the player has to turn to find the alien. The plane rule
 * is read from the shipped settings, so a change to that asset can fail these tests without any
 * change in code. The direction rule is a static function and needs no engine.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/AR/ARObjectAligner.h"
#include "Scripts/Scriptables/DesignerAsset.h"
#include "Scripts/Scriptables/ValidPlaneCheck.h"
#include "helpers/EngineTest.h"

namespace {

using ar::PlaneAlignment;

struct PlaneCase {
  const char* name;
  PlaneAlignment alignment;
  float area;
  float distance;
  bool valid;
};

void PrintTo(const PlaneCase& c, std::ostream* os) { *os << c.name; }

class ValidPlaneTable : public EngineTest, public ::testing::WithParamInterface<PlaneCase> {};

// The shipped asset, read as the scene reads it.
TEST_P(ValidPlaneTable, TheShippedPlaneCheck) {
  // The engine is booted because the asset is loaded through it. The log check then catches a file
  // that could not be read, which might otherwise leave default values under test.
  BootEmpty();
  const auto check = game::LoadDesignerAsset<game::ValidPlaneCheck>("Settings/ValidPlaneCheck");
  EXPECT_FALSE(log.ContainsPart("Cannot read"));
  const auto& c = GetParam();
  EXPECT_EQ(check.IsValid(c.alignment, c.area, c.distance), c.valid);
}

// The rows sit on the edges of the rule: the area may equal 3, the distance may equal 2.4 but has
// to stay below 8. Walls, ceilings and slanted planes fail whatever their size.
INSTANTIATE_TEST_SUITE_P(
    Planes, ValidPlaneTable,
    ::testing::Values(PlaneCase{"floor_in_range", PlaneAlignment::HorizontalUp, 16.0f, 3.3f, true},
                      PlaneCase{"area_exactly_3", PlaneAlignment::HorizontalUp, 3.0f, 3.0f, true},
                      PlaneCase{"area_below_3", PlaneAlignment::HorizontalUp, 2.99f, 3.0f, false},
                      PlaneCase{"distance_exactly_min", PlaneAlignment::HorizontalUp, 4.0f, 2.4f, true},
                      PlaneCase{"distance_below_min", PlaneAlignment::HorizontalUp, 4.0f, 2.39f, false},
                      PlaneCase{"distance_exactly_max", PlaneAlignment::HorizontalUp, 4.0f, 8.0f, false},
                      PlaneCase{"distance_just_below_max", PlaneAlignment::HorizontalUp, 4.0f, 7.99f, true},
                      PlaneCase{"wall", PlaneAlignment::Vertical, 18.0f, 4.0f, false},
                      PlaneCase{"ceiling", PlaneAlignment::HorizontalDown, 18.0f, 4.0f, false},
                      PlaneCase{"slanted", PlaneAlignment::NotAxisAligned, 18.0f, 4.0f, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ValidPlaneCheck, ANewAssetAcceptsFloors) {
  EXPECT_EQ(game::ValidPlaneCheck{}.PlaneAlignmentType, PlaneAlignment::HorizontalUp);
}

struct ViewportCase {
  const char* name;
  glm::vec3 viewport;
  const char* word;
};

void PrintTo(const ViewportCase& c, std::ostream* os) { *os << c.name; }

class AlignerViewport : public ::testing::TestWithParam<ViewportCase> {};

// A margin of 0.3 is split between two opposite edges, 0.15 each, which leaves 0.15 to 0.85 on
// both axes.
TEST_P(AlignerViewport, TheDefaultWindowRunsFrom015To085) {
  EXPECT_STREQ(game::ARObjectAligner::Direction(GetParam().viewport, 0.3f, 0.3f), GetParam().word);
}

// Both edges belong to the window. A depth of 0 or less means behind, even at the centre, and when
// two sides apply, as at (0.05, 0.05), the horizontal one is named.
INSTANTIATE_TEST_SUITE_P(
    Window, AlignerViewport,
    ::testing::Values(ViewportCase{"centre", {0.5f, 0.5f, 3.0f}, "found"},
                      ViewportCase{"left_edge", {0.15f, 0.5f, 3.0f}, "found"},
                      ViewportCase{"just_left", {0.149f, 0.5f, 3.0f}, "left"},
                      ViewportCase{"top_edge", {0.5f, 0.85f, 3.0f}, "found"},
                      ViewportCase{"just_above", {0.5f, 0.851f, 3.0f}, "up"},
                      ViewportCase{"right", {0.9f, 0.5f, 3.0f}, "right"},
                      ViewportCase{"below", {0.5f, 0.1f, 3.0f}, "down"},
                      ViewportCase{"behind_in_the_middle", {0.5f, 0.5f, -1.0f}, "behind"},
                      ViewportCase{"behind_on_the_plane", {0.5f, 0.5f, 0.0f}, "behind"},
                      ViewportCase{"left_and_below_is_left", {0.05f, 0.05f, 3.0f}, "left"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
