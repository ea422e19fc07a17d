// Box casts: the first collider the swept box meets, its distance and the hit's object and tag;
// what the box already overlaps at the start is passed through.
#include <ostream>
#include <optional>
#include <string>

#include "PhysicsTest.h"
#include "QueryShorthands.h"
#include "physics/Physics.h"

namespace {

using physics::LayerBit;
using physics::Physics;
using physics::QueryTriggers;

struct CastCase {
  std::string name;
  glm::vec3 center;
  glm::vec3 halfExtents;
  glm::vec3 direction;
  float maxDistance;
  physics::LayerMask mask;
  QueryTriggers triggers;
  std::optional<std::string> hitName;
  float distance = 0.0f;
};
void PrintTo(const CastCase& c, std::ostream* out) { *out << c.name; }

// Along +z: "Wall" box (1 deep, 4 wide) at z 10 on layer 1 tagged "Wall"; "Pole" sphere (r 0.5) at
// x 1.5, z 5 on layer 2; "Mist" trigger box at z 3 on layer 1.
class BoxCastTest : public physicstest::PhysicsTest, public ::testing::WithParamInterface<CastCase> {
 protected:
  BoxCastTest() {
    Box("Wall", {0, 0, 10}, {4, 4, 1}, 1, "Wall");
    Sphere("Pole", {1.5f, 0, 5}, 0.5f, 2);
    Box("Mist", {0, 0, 3}, {1, 1, 0.2f}, 1)->SetIsTrigger(true);
  }
};

TEST_P(BoxCastTest, StopsAtTheFirstColliderMet) {
  const CastCase& c = GetParam();
  auto hit = Physics::BoxCast(c.center, c.halfExtents, c.direction, glm::quat(1, 0, 0, 0), c.maxDistance, c.mask,
                              c.triggers);
  if (!c.hitName) {
    EXPECT_FALSE(hit.has_value()) << "hit " << hit->gameObject->name();
    return;
  }
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->gameObject->name(), *c.hitName);
  EXPECT_EQ(hit->tag, hit->gameObject->tag());
  EXPECT_NEAR(hit->distance, c.distance, 0.02f);
}


INSTANTIATE_TEST_SUITE_P(
    Cases, BoxCastTest,
    ::testing::Values(
        CastCase{"NarrowBoxPassesThePole", {0, 0, 0}, {0.25f, 0.25f, 0.25f}, {0, 0, 1}, kInf, kAll, kIgnore, "Wall", 9.25f},
        CastCase{"WideBoxMeetsThePole", {0, 0, 0}, {1.6f, 0.25f, 0.25f}, {0, 0, 1}, kInf, kAll, kIgnore, "Pole", 4.25f},
        CastCase{"TheTriggerCounts", {0, 0, 0}, {0.25f, 0.25f, 0.25f}, {0, 0, 1}, kInf, kAll, kCollide, "Mist", 2.65f},
        CastCase{"MaskSkipsThePole", {0, 0, 0}, {1.6f, 0.25f, 0.25f}, {0, 0, 1}, kInf, LayerBit(1), kIgnore, "Wall", 9.25f},
        CastCase{"TooShort", {0, 0, 0}, {0.25f, 0.25f, 0.25f}, {0, 0, 1}, 9.0f, kAll, kIgnore, std::nullopt},
        CastCase{"StartsInsideTheMist", {0, 0, 3}, {0.25f, 0.25f, 0.25f}, {0, 0, 1}, kInf, kAll, kCollide, "Wall", 6.25f},
        CastCase{"Backwards", {0, 0, 0}, {0.25f, 0.25f, 0.25f}, {0, 0, -1}, kInf, kAll, kCollide, std::nullopt},
        CastCase{"ZeroDirection", {0, 0, 0}, {0.25f, 0.25f, 0.25f}, {0, 0, 0}, kInf, kAll, kCollide, std::nullopt}),
    [](const auto& info) { return info.param.name; });

}  // namespace
