// The small scene components: timed self-destruction, rotation matching, the spawner's camera.
#include <algorithm>
#include <cmath>

#include "Scripts/Misc/FloatingTextSpawnerCameraAssigner.h"
#include "Scripts/Misc/ObjectDestroyer.h"
#include "Scripts/Misc/RotationMatcher.h"
#include "helpers/EngineTest.h"

namespace {

// Degrees apart on the circle, so that 360 and 0 agree.
float Apart(float a, float b) {
  const float d = std::fmod(std::abs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

class SceneUtilityComponentsTest : public EngineTest {
 protected:
  SceneUtilityComponentsTest() { BootEmpty(); }
};

TEST_F(SceneUtilityComponentsTest, ObjectDestroyerLivesAFullLifeTimeFromEachEnable) {
  auto go = engine::GameObject::Create("Effect");
  auto destroyer = go->AddComponent<game::ObjectDestroyer>();
  destroyer->_lifeTime = 1.0f;
  destroyer->SetEnabled(false);
  destroyer->SetEnabled(true);  // the wait starts now
  engine->RunFor(0.5);
  destroyer->SetEnabled(false);
  engine->RunFor(2.0);
  ASSERT_TRUE(go) << "disabled before its time, it stays";
  destroyer->SetEnabled(true);
  engine->RunFor(0.9);
  EXPECT_TRUE(go);
  engine->RunFor(0.2);
  EXPECT_FALSE(go);
}

TEST_F(SceneUtilityComponentsTest, RotationMatcherCopiesOnlyTheChosenAngles) {
  struct Case {
    const char* name;
    bool x, y, z;
    glm::vec3 expected;
  };
  auto target = engine::GameObject::Create("Target");
  target->transform().SetEulerAngles({20, 250, 0});
  for (const Case& c : {Case{"heading only", false, true, false, {10, 250, 30}},
                        Case{"all", true, true, true, {20, 250, 0}}, Case{"none", false, false, false, {10, 40, 30}}}) {
    SCOPED_TRACE(c.name);
    auto go = engine::GameObject::Create("Follower");
    go->transform().SetEulerAngles({10, 40, 30});
    auto matcher = go->AddComponent<game::RotationMatcher>();
    matcher->_objectToMatch = target;
    matcher->_matchX = c.x;
    matcher->_matchY = c.y;
    matcher->_matchZ = c.z;
    Frames(1);
    const glm::vec3 e = go->transform().eulerAngles();
    EXPECT_LT(Apart(e.x, c.expected.x), 1e-2f) << e.x;
    EXPECT_LT(Apart(e.y, c.expected.y), 1e-2f) << e.y;
    EXPECT_LT(Apart(e.z, c.expected.z), 1e-2f) << e.z;
  }
}

TEST_F(SceneUtilityComponentsTest, RotationMatcherWithoutATargetLeavesItsObjectAlone) {
  auto go = engine::GameObject::Create("Follower");
  go->transform().SetEulerAngles({10, 40, 30});
  auto matcher = go->AddComponent<game::RotationMatcher>();
  matcher->_matchY = true;
  Frames(1);
  EXPECT_NEAR(go->transform().eulerAngles().y, 40.0f, 1e-2f);
}

TEST_F(SceneUtilityComponentsTest, TheSpawnerGetsItsCameraBackWheneverItHasNone) {
  auto cameraObject = engine::GameObject::Create("Camera");
  auto camera = cameraObject->AddComponent<engine::Camera>();
  auto go = engine::GameObject::Create("Feedback");
  auto spawner = go->AddComponent<audio::FloatingTextSpawner>();
  auto assigner = go->AddComponent<game::FloatingTextSpawnerCameraAssigner>();
  assigner->_cameraToAssign = camera;
  assigner->_floatingTextSpawner = spawner;
  Frames(1);
  EXPECT_EQ(spawner->targetCamera, camera);
  auto other = engine::GameObject::Create("Other")->AddComponent<engine::Camera>();
  spawner->targetCamera = other;
  Frames(1);
  EXPECT_EQ(spawner->targetCamera, other) << "a camera it has is kept";
  engine::DestroyImmediate(other->gameObject());
  Frames(1);
  EXPECT_EQ(spawner->targetCamera, camera);
}

}  // namespace
