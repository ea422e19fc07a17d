// The camera: screen points to rays through the field of view and back, and the main camera.
#include <glm/gtc/epsilon.hpp>

#include "helpers/EngineTest.h"

namespace {

using engine::Camera;
using engine::GameObject;

class CameraTest : public EngineTest {
 protected:
  CameraTest() {
    BootEmpty();
    engine::Screen::SetSize(1000, 2000);
    auto go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 10, 0});
    camera = go->AddComponent<Camera>();
    camera->fieldOfView = 90.0f;  // tan of the half angle is 1: the screen's top edge is 45 degrees up
  }
  engine::Ref<Camera> camera;
};

TEST_F(CameraTest, ScreenPointsBecomeRaysThroughTheFieldOfView) {
  struct Case {
    const char* name;
    glm::vec2 screen;
    glm::vec3 direction;  // before normalising
  };
  for (const Case& c : {Case{"centre", {500, 1000}, {0, 0, 1}}, Case{"top centre", {500, 2000}, {0, 1, 1}},
                        Case{"lower left", {0, 0}, {-0.5f, -1, 1}}, Case{"right edge", {1000, 1000}, {0.5f, 0, 1}}}) {
    SCOPED_TRACE(c.name);
    const engine::Ray ray = camera->ScreenPointToRay(c.screen);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(ray.direction, glm::normalize(c.direction), 1e-5f)));
    // The ray starts on the near plane.
    EXPECT_NEAR(glm::dot(ray.origin - glm::vec3(0, 10, 0), glm::vec3(0, 0, 1)), camera->nearClipPlane, 1e-5f);
    const glm::vec3 back = camera->WorldToScreenPoint(ray.GetPoint(25.0f));
    EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
  }
}

TEST_F(CameraTest, TheRayTurnsWithTheCamera) {
  camera->transform().SetEulerAngles({90, 0, 0});  // looking straight down
  const engine::Ray ray = camera->ScreenPointToRay({500, 1000});
  EXPECT_TRUE(glm::all(glm::epsilonEqual(ray.direction, glm::vec3(0, -1, 0), 1e-5f)));
  EXPECT_LT(camera->WorldToScreenPoint({0, 20, 0}).z, 0.0f) << "behind the camera";
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedActiveOne) {
  EXPECT_EQ(Camera::main(), camera);
  camera->gameObject().SetActive(false);
  EXPECT_FALSE(Camera::main());
}

TEST_F(CameraTest, AScreenSizeNotAboveZeroIsIgnored) {
  engine::Screen::SetSize(0, 100);
  EXPECT_EQ(engine::Screen::width(), 1000.0f);
  EXPECT_EQ(engine::Screen::height(), 2000.0f);
}

}  // namespace
