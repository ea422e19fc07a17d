// Sphere and box overlaps: every collider touching the volume on the masked layers, in the order
// the colliders were made.
#include <ostream>
#include <string>
#include <vector>

#include "PhysicsTest.h"
#include "QueryShorthands.h"
#include "physics/Physics.h"

namespace {

using physics::LayerBit;
using physics::Physics;
using physics::QueryTriggers;

enum class Volume { Sphere, Box };

struct OverlapCase {
  std::string name;
  Volume volume;
  glm::vec3 center;
  glm::vec3 size;  // sphere: radius in x; box: half extents
  glm::vec3 eulerDegrees;
  physics::LayerMask mask;
  QueryTriggers triggers;
  std::vector<std::string> found;
};
void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.name; }

// A row of objects along x: "Ship" sphere (r 1) at x 0 on layer 3, "Rock" box (2 wide) at x 5 on
// layer 4, "Area" trigger sphere (r 1) at x 10 on layer 3.
class OverlapTest : public physicstest::PhysicsTest, public ::testing::WithParamInterface<OverlapCase> {
 protected:
  OverlapTest() {
    Sphere("Ship", {0, 0, 0}, 1.0f, 3);
    Box("Rock", {5, 0, 0}, {2, 2, 2}, 4);
    Sphere("Area", {10, 0, 0}, 1.0f, 3)->SetIsTrigger(true);
  }
};

TEST_P(OverlapTest, ListsTheCollidersInTheVolume) {
  const OverlapCase& c = GetParam();
  const auto found =
      c.volume == Volume::Sphere
          ? Physics::OverlapSphere(c.center, c.size.x, c.mask, c.triggers)
          : Physics::OverlapBox(c.center, c.size, engine::Transform::FromEuler(c.eulerDegrees), c.mask, c.triggers);
  std::vector<std::string> names;
  for (const auto& col : found) names.push_back(col->gameObject().name());
  EXPECT_EQ(names, c.found);
}

const glm::vec3 kNoTurn{0.0f};

INSTANTIATE_TEST_SUITE_P(
    Sphere, OverlapTest,
    ::testing::Values(
        OverlapCase{"NothingInTheGap", Volume::Sphere, {2.5f, 0, 0}, {0.4f, 0, 0}, kNoTurn, kAll, kCollide, {}},
        OverlapCase{"TouchesTheShip", Volume::Sphere, {2, 0, 0}, {1.5f, 0, 0}, kNoTurn, kAll, kCollide, {"Ship"}},
        OverlapCase{"ShipAndRock", Volume::Sphere, {2.5f, 0, 0}, {2.0f, 0, 0}, kNoTurn, kAll, kCollide, {"Ship", "Rock"}},
        OverlapCase{"EverythingInCreationOrder", Volume::Sphere, {5, 0, 0}, {6, 0, 0}, kNoTurn, kAll, kCollide,
                    {"Ship", "Rock", "Area"}},
        OverlapCase{"OnlyLayer3", Volume::Sphere, {5, 0, 0}, {6, 0, 0}, kNoTurn, LayerBit(3), kCollide, {"Ship", "Area"}},
        OverlapCase{"TriggersIgnored", Volume::Sphere, {5, 0, 0}, {6, 0, 0}, kNoTurn, kAll, QueryTriggers::Ignore,
                    {"Ship", "Rock"}},
        OverlapCase{"InsideTheRock", Volume::Sphere, {5, 0, 0}, {0.1f, 0, 0}, kNoTurn, kAll, kCollide, {"Rock"}},
        OverlapCase{"NegativeRadius", Volume::Sphere, {0, 0, 0}, {-1, 0, 0}, kNoTurn, kAll, kCollide, {}}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Box, OverlapTest,
    ::testing::Values(
        OverlapCase{"NothingInTheGap", Volume::Box, {2.5f, 0, 0}, {0.5f, 3, 3}, kNoTurn, kAll, kCollide, {}},
        OverlapCase{"SpansShipAndRock", Volume::Box, {2.5f, 0, 0}, {1.6f, 0.5f, 0.5f}, kNoTurn, kAll, kCollide,
                    {"Ship", "Rock"}},
        // Long along z, so only a turn of 90 degrees about y lays it across the row.
        OverlapCase{"UnturnedMissesTheRow", Volume::Box, {5, 0, 3}, {0.5f, 0.5f, 1.0f}, kNoTurn, kAll, kCollide, {}},
        OverlapCase{"TurnedReachesTheRock", Volume::Box, {5, 0, 0}, {0.5f, 0.5f, 7.0f}, {0, 90, 0}, LayerBit(4) | LayerBit(3),
                    kCollide, {"Ship", "Rock", "Area"}},
        OverlapCase{"NegativeExtent", Volume::Box, {5, 0, 0}, {-1, 1, 1}, kNoTurn, kAll, kCollide, {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
