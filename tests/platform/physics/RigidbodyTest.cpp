// Rigid bodies: gravity, velocity and impulses move dynamic bodies in the fixed step and write
// their pose to the transform; kinematic bodies follow their transform; collisions push apart.
#include <string>

#include "PhysicsTest.h"
#include "physics/Physics.h"

namespace {

using physics::ForceMode;
using physics::Rigidbody;

class RigidbodyTest : public physicstest::PhysicsTest {
 protected:
  engine::Ref<Rigidbody> Ball(const glm::vec3& at) {
    auto go = engine::RefTo(&Sphere("Ball", at, 0.5f)->gameObject());
    return go->AddComponent<Rigidbody>();
  }
};

TEST_F(RigidbodyTest, GravityPullsADynamicBodyDown) {
  auto ball = Ball({0, 100, 0});
  Step(50);  // one second
  // Semi-implicit Euler: v after n steps is n g dt, the fall is g dt^2 n (n + 1) / 2.
  EXPECT_NEAR(ball->velocity().y, -9.81f, 1e-3f);
  EXPECT_NEAR(ball->transform().position().y, 100.0f - 9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
}

TEST_F(RigidbodyTest, VelocityImpulseAndNoGravity) {
  struct Case {
    std::string name;
    ForceMode mode;
    glm::vec3 push;
    float mass;
    glm::vec3 velocity;  // expected right after the push
  };
  for (const Case& c : {Case{"Impulse", ForceMode::Impulse, {4, 0, 0}, 2.0f, {2, 0, 0}},
                        Case{"VelocityChange", ForceMode::VelocityChange, {4, 0, 0}, 2.0f, {4, 0, 0}}}) {
    SCOPED_TRACE(c.name);
    auto ball = Ball({0, 0, 0});
    ball->mass = c.mass;
    ball->useGravity = false;
    ball->AddForce(c.push, c.mode);
    EXPECT_EQ(ball->velocity(), c.velocity);
    Step(50);
    EXPECT_NEAR(ball->transform().position().x, c.velocity.x, 1e-3f);
    EXPECT_NEAR(ball->transform().position().y, 0.0f, 1e-5f);
    engine::DestroyImmediate(ball->gameObject());
  }
}

TEST_F(RigidbodyTest, AForceActsForOneStep) {
  auto ball = Ball({0, 0, 0});
  ball->useGravity = false;
  ball->AddForce({0, 0, 10}, ForceMode::Force);  // 1 kg: 10 m/s^2 for 0.02 s
  Step(2);
  EXPECT_NEAR(ball->velocity().z, 0.2f, 1e-4f);
}

TEST_F(RigidbodyTest, ATeleportedBodyGoesOnFromItsNewPlace) {
  auto ball = Ball({0, 0, 0});
  ball->useGravity = false;
  ball->SetVelocity({1, 0, 0});
  Step(10);
  ball->transform().SetPosition({50, 0, 0});
  Step(10);
  EXPECT_NEAR(ball->transform().position().x, 50.2f, 1e-3f);
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsTransformAndIgnoresForces) {
  auto ball = Ball({0, 5, 0});
  ball->isKinematic = true;
  ball->AddForce({0, 100, 0}, ForceMode::Impulse);
  Step(20);
  EXPECT_EQ(ball->transform().position(), glm::vec3(0, 5, 0));
  ball->transform().SetPosition({3, 5, 0});
  auto hit = physics::Physics::Raycast({{3, 0, 0}, {0, 1, 0}});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
}

TEST_F(RigidbodyTest, ADroppedBallRestsOnTheGround) {
  Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  auto ball = Ball({0, 3, 0});
  Step(200);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(ball->velocity().y, 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, SwitchingToKinematicStopsTheFall) {
  auto ball = Ball({0, 10, 0});
  Step(10);
  const float y = ball->transform().position().y;
  ball->isKinematic = true;
  Step(10);
  EXPECT_EQ(ball->transform().position().y, y);
}

TEST_F(RigidbodyTest, AKinematicBodyTurnedDynamicFalls) {
  // Steps with no dynamic body skip Bullet's islands and solver, which also give gravity.
  auto ball = Ball({0, 100, 0});
  ball->isKinematic = true;
  Step(10);
  ball->isKinematic = false;
  Step(50);
  EXPECT_NEAR(ball->velocity().y, -9.81f, 1e-3f);
  EXPECT_NEAR(ball->transform().position().y, 100.0f - 9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
}

}  // namespace
