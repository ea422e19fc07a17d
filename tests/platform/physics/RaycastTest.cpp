// Ray casts: the nearest hit within reach on the masked layers, with its object, tag, point and
// distance; triggers are hit unless asked otherwise.
#include <functional>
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

// One ray and what it should find. The distance and tag have defaults so that a case that expects
// no hit can leave them out.
struct RayCase {
  std::string name;
  glm::vec3 origin;
  glm::vec3 direction;
  float maxDistance;
  physics::LayerMask mask;
  QueryTriggers triggers;
  std::optional<std::string> hitName;  // none: no hit
  float distance = 0.0f;
  std::string tag = "";
};
void PrintTo(const RayCase& c, std::ostream* out) { *out << c.name; }

// Along +z from the origin: a ground box on layer 8 tagged "Tile" at z 10 (1 deep), a hub sphere
// on layer 9 tagged "HubPoi" at z 5 (radius 1), and a trigger sphere on layer 10 at z 2.
class RaycastTest : public physicstest::PhysicsTest, public ::testing::WithParamInterface<RayCase> {
 protected:
  // Where a ray along +z enters each: the area at 2 - 0.5 = 1.5, the hub at 5 - 1 = 4 and the
  // ground at 10 - 0.5 = 9.5. The expected distances in the table come from these.
  RaycastTest() {
    Box("Ground", {0, 0, 10}, {4, 4, 1}, 8, "Tile");
    Sphere("Hub", {0, 0, 5}, 1.0f, 9, "HubPoi");
    Sphere("Area", {0, 0, 2}, 0.5f, 10, "InvasionArea")->SetIsTrigger(true);
  }
};

TEST_P(RaycastTest, FindsTheNearestHitOnTheMaskedLayers) {
  const RayCase& c = GetParam();
  auto hit = Physics::Raycast({c.origin, c.direction}, c.maxDistance, c.mask, c.triggers);
  if (!c.hitName) {
    // The message is only built when the check fails, that is when there is a hit to name.
    EXPECT_FALSE(hit.has_value()) << "hit " << hit->gameObject->name();
    return;
  }
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->gameObject->name(), *c.hitName);
  EXPECT_EQ(hit->collider->gameObject().name(), *c.hitName);
  EXPECT_EQ(hit->tag, c.tag);
  EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
  // The point must lie the expected distance along the unit direction, whatever the length of the
  // direction given. The zero direction expects no hit and has returned by now, so it is not
  // normalized here.
  EXPECT_NEAR(glm::length(hit->point - (c.origin + glm::normalize(c.direction) * c.distance)), 0.0f, 1e-3f);
}


// A ray that starts inside a collider does not hit it: from the hub's centre at z 5 the first hit
// is the ground, 9.5 - 5 = 4.5 away. Straight down from y 10 the ground's top is at y 2, half its
// height of 4, so the distance is 8. An empty mask and a zero direction give no hit and no error.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastTest,
    ::testing::Values(
        RayCase{"TriggerIsNearestByDefault", {0, 0, 0}, {0, 0, 1}, kInf, kAll, kCollide, "Area", 1.5f, "InvasionArea"},
        RayCase{"TriggersIgnored", {0, 0, 0}, {0, 0, 1}, kInf, kAll, kIgnore, "Hub", 4.0f, "HubPoi"},
        RayCase{"MaskSkipsTheHub", {0, 0, 0}, {0, 0, 1}, kInf, LayerBit(8), kCollide, "Ground", 9.5f, "Tile"},
        RayCase{"DirectionNeedNotBeUnit", {0, 0, 0}, {0, 0, 7}, kInf, LayerBit(9), kCollide, "Hub", 4.0f, "HubPoi"},
        RayCase{"TooShort", {0, 0, 0}, {0, 0, 1}, 3.9f, LayerBit(9), kCollide, std::nullopt},
        RayCase{"ReachEndsJustPastTheHit", {0, 0, 0}, {0, 0, 1}, 4.1f, LayerBit(9), kCollide, "Hub", 4.0f, "HubPoi"},
        RayCase{"EmptyMask", {0, 0, 0}, {0, 0, 1}, kInf, 0u, kCollide, std::nullopt},
        RayCase{"AwayFromEverything", {0, 0, 0}, {0, 0, -1}, kInf, kAll, kCollide, std::nullopt},
        RayCase{"OriginInsideTheHubHitsTheGround", {0, 0, 5}, {0, 0, 1}, kInf, kAll, kCollide, "Ground", 4.5f, "Tile"},
        RayCase{"StraightDownOntoTheGround", {0, 10, 10}, {0, -1, 0}, kInf, kAll, kCollide, "Ground", 8.0f, "Tile"},
        RayCase{"ZeroDirection", {0, 0, 0}, {0, 0, 0}, kInf, kAll, kCollide, std::nullopt}),
    [](const auto& info) { return info.param.name; });

// Starts with no colliders, so each test below builds its own scene.
class RaycastSceneTest : public physicstest::PhysicsTest {};

// The colliders are made from the farthest to the nearest, so a list in creation order would fail.
TEST_F(RaycastSceneTest, RaycastAllListsEveryHitByDistance) {
  Box("Ground", {0, 0, 10}, {4, 4, 1});
  Sphere("Hub", {0, 0, 5}, 1.0f);
  Sphere("Near", {0, 0, 2}, 0.5f);
  auto hits = Physics::RaycastAll({{0, 0, 0}, {0, 0, 1}});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject->name(), "Near");
  EXPECT_EQ(hits[1].gameObject->name(), "Hub");
  EXPECT_EQ(hits[2].gameObject->name(), "Ground");
}

TEST_F(RaycastSceneTest, SeesTransformsMovedSinceTheLastStepAndNotDisabledOnes) {
  auto hub = Sphere("Hub", {0, 0, 5}, 1.0f);
  Step();
  // Moved with no step after it, so the query itself has to pick up the new position: 20 - 1 = 19.
  hub->transform().SetPosition({0, 0, 20});
  auto hit = Physics::Raycast({{0, 0, 0}, {0, 0, 1}});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 19.0f, 1e-3f);

  hub->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}).has_value());
  // Enabled again first, so that the last check rests on the inactive object alone.
  hub->SetEnabled(true);
  hub->gameObject().SetActive(false);
  EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}).has_value());
}

// A ray that cannot hit a moving body leaves its look for later; a later query that can hit it, or
// the body coming onto the ray's layers, sees it where it is now.
TEST_F(RaycastSceneTest, SeesAMovedBodyOnceItCanHitIt) {
  auto bullet = Sphere("Bullet", {0, 0, 5}, 0.5f, 3);
  // Kinematic, so the bodies stay where the test puts them and do not fall or get pushed during
  // the step.
  bullet->gameObject().AddComponent<physics::Rigidbody>()->isKinematic = true;
  auto ship = Sphere("Ship", {0, 0, 8}, 0.5f, 4);
  ship->gameObject().AddComponent<physics::Rigidbody>()->isKinematic = true;
  Step();
  bullet->transform().SetPosition({0, 0, 3});
  bullet->transform().SetLocalScale({2, 2, 2});
  ship->transform().SetPosition({0, 0, 6});
  // Only the ship is on layer 4, so the ray passes over the bullet in front of it although that
  // has moved too. The ship is met at 6 - 0.5 = 5.5.
  auto hit = Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, physics::kInfinity, physics::LayerBit(4));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->gameObject->name(), "Ship");
  EXPECT_NEAR(hit->distance, 5.5f, 1e-3f);

  // The first ray able to hit the bullet since it moved. Its scale of 2 makes the radius 1, so it
  // is met at 3 - 1 = 2.
  hit = Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, physics::kInfinity, physics::LayerBit(3));
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 2.0f, 1e-3f) << "moved and grown";

  bullet->transform().SetPosition({0, 0, 1.5f});
  // The result is not needed: this query runs so that the bullet's new position is passed over
  // once more by a ray that cannot hit it.
  Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, physics::kInfinity, physics::LayerBit(4));
  // Changing the layer alone, with no further move, has to bring the bullet up to date for this
  // mask: 1.5 - 1 = 0.5.
  bullet->gameObject().SetLayer(4);
  hit = Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, physics::kInfinity, physics::LayerBit(4));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->gameObject->name(), "Bullet");
  EXPECT_NEAR(hit->distance, 0.5f, 1e-3f);
}

TEST_F(RaycastSceneTest, ScaleCenterAndRotationShapeTheCollider) {
  auto box = Box("Rotated", {0, 0, 10}, {1, 1, 4});
  box->SetCenter({0, 0, 1});  // local: scaled and turned with the object
  box->transform().SetLocalScale({2, 2, 2});
  box->transform().SetEulerAngles({0, 90, 0});  // local +z now points along world +x
  auto alongX = Physics::Raycast({{-20, 0, 10 - 0.0f}, {1, 0, 0}});
  ASSERT_TRUE(alongX.has_value());
  // Centre at x = +2 (1 local along +z, scaled 2, turned onto +x); half length 4 along x.
  EXPECT_NEAR(alongX->point.x, -2.0f, 1e-3f);
  // The normal points back against the ray, out of the face that was hit.
  EXPECT_NEAR(alongX->normal.x, -1.0f, 1e-3f);
  auto sphere = Sphere("Scaled", {0, 0, 30}, 0.5f);
  sphere->transform().SetLocalScale({1, 6, 1});  // the largest axis sets the radius
  // Starts at z 20, beyond the turned box, so only the sphere is ahead. Its radius is 0.5 x 6 = 3
  // and the distance 30 - 3 - 20 = 7.
  auto hit = Physics::Raycast({{0, 0, 20}, {0, 0, 1}});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 7.0f, 1e-3f);
}

// Only the child has a collider and a tag, and the hub is left untagged, so a hit that reported
// the parent's tag or object would fail here.
TEST_F(RaycastSceneTest, TheHitReadsTheTagAndObjectOfANestedCollider) {
  auto hub = Place("Hub", {0, 0, 5});
  auto poi = engine::GameObject::Create("Poi", hub);
  poi->SetTag("HubPoi");
  poi->transform().SetLocalPosition({0, 0, 0});
  poi->AddComponent<physics::SphereCollider>()->SetRadius(1.0f);
  auto hit = Physics::Raycast({{0, 0, 0}, {0, 0, 1}});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->tag, "HubPoi");
  EXPECT_EQ(hit->gameObject->parent()->name(), "Hub");
}

// A collider nested under a hub, found once by a ray (and a step), then changed in one way with no
// step in between: the next ray and the next step see it as it is now.
struct NestedChange {
  std::string name;
  // Gets all three objects, and each case changes only those it needs.
  std::function<void(engine::GameObject& hub, physics::SphereCollider& poi, engine::GameObject& other)> change;
  float distance;
};
void PrintTo(const NestedChange& c, std::ostream* out) { *out << c.name; }

class NestedColliderChange : public physicstest::PhysicsTest, public ::testing::WithParamInterface<NestedChange> {};

// The ray before the change and the step after it make sure the collider has already been found at
// its old place, 5 - 1 = 4. The change must then show at once in a ray, and still hold after a
// step.
TEST_P(NestedColliderChange, IsSeenByTheNextRayAndStep) {
  auto hub = Place("Hub", {0, 0, 5});
  auto other = Place("Other", {0, 0, 20});
  auto poi = engine::GameObject::Create("Poi", hub)->AddComponent<physics::SphereCollider>();
  poi->SetRadius(1.0f);
  const engine::Ray ray{{0, 0, 0}, {0, 0, 1}};
  ASSERT_TRUE(Physics::Raycast(ray).has_value());
  Step();
  ASSERT_NEAR(Physics::Raycast(ray)->distance, 4.0f, 1e-3f);

  GetParam().change(*hub, *poi, *other);
  auto hit = Physics::Raycast(ray);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, GetParam().distance, 1e-3f);
  // Checked again after a step, as a step must neither bring back the old place nor apply the
  // change twice.
  Step();
  EXPECT_NEAR(Physics::Raycast(ray)->distance, GetParam().distance, 1e-3f);
}

// Each distance is the sphere's new centre less its new radius: 10 - 1 = 9 for the moved hub, 5 -
// 3 = 2 for the scaled one, 5 + 3 - 1 = 7 for the moved centre and 5 - 2 = 3 for the larger
// radius.
INSTANTIATE_TEST_SUITE_P(
    Changes, NestedColliderChange,
    ::testing::Values(
        NestedChange{"ParentMoved",
                     [](engine::GameObject& hub, physics::SphereCollider&, engine::GameObject&) {
                       hub.transform().SetPosition({0, 0, 10});
                     },
                     9.0f},
        NestedChange{"ParentScaled",
                     [](engine::GameObject& hub, physics::SphereCollider&, engine::GameObject&) {
                       hub.transform().SetLocalScale({3, 3, 3});
                     },
                     2.0f},
        NestedChange{"ParentTurnedAboutAnOffCentreCollider",
                     [](engine::GameObject& hub, physics::SphereCollider& poi, engine::GameObject&) {
                       poi.transform().SetLocalPosition({0, 0, 0});
                       // Two units up, off the hub's axis, so that turning the hub really moves
                       // the sphere. The turn carries it to z 5 + 2 = 7, and the ray meets it at
                       // 6.
                       poi.SetCenter({0, 2, 0});
                       hub.transform().SetEulerAngles({90, 0, 0});  // local +y turns onto world +z
                     },
                     6.0f},
        NestedChange{"CentreMoved",
                     [](engine::GameObject&, physics::SphereCollider& poi, engine::GameObject&) {
                       poi.SetCenter({0, 0, 3});
                     },
                     7.0f},
        NestedChange{"RadiusGrown",
                     [](engine::GameObject&, physics::SphereCollider& poi, engine::GameObject&) { poi.SetRadius(2.0f); },
                     3.0f},
        NestedChange{"MovedUnderAnotherParent",
                     [](engine::GameObject&, physics::SphereCollider& poi, engine::GameObject& other) {
                       // With false the local position is kept, so the sphere jumps to the other
                       // object at z 20 and is met at 19. Keeping its world position would leave
                       // the distance at 4.
                       poi.gameObject().SetParent(engine::Ref<engine::GameObject>(&other), false);
                     },
                     19.0f}),
    [](const auto& info) { return info.param.name; });

}  // namespace
