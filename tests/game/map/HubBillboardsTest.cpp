// A hub made from the map's template carries its state board (near the player: the state's
// countdown and the aliens left, turned to the camera) and its beam (seen from afar).
#include "Scripts/Boot/MapScene.h"
#include "Scripts/Map/Hub.h"
#include "Scripts/Map/HubBeamBillboard.h"
#include "Scripts/Map/HubBillboard.h"
#include "helpers/EngineTest.h"

namespace {

class HubBillboardsTest : public EngineTest {
 protected:
  HubBillboardsTest() { BootEmpty(); }
};

TEST_F(HubBillboardsTest, TheNearBoardFollowsTheStateAndTurnsToTheCamera) {
  auto camera = engine::GameObject::Create("Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({20, 30, 0});
  camera->AddComponent<engine::Camera>();
  auto hub = engine::Instantiate(game::HubPoiTemplate())->GetComponent<game::Hub>();
  ASSERT_TRUE(hub->_billboard);
  ASSERT_TRUE(hub->_beamBillboard);

  hub->State = game::HubState::UnderAttack;
  hub->SetInRangeVisual(true);
  EXPECT_TRUE(hub->_billboard->usedTimerDisplay() == hub->_billboard->_underAttackTimerDisplay);
  hub->State = game::HubState::Invasion;
  hub->NumberOfAliensRemaining = 4;
  hub->SetInRangeVisual(true);
  EXPECT_TRUE(hub->_billboard->usedTimerDisplay() == hub->_billboard->_underInvasionTimerDisplay);
  EXPECT_EQ(hub->_billboard->_invasionAliensRemaining->text(), "4");
  hub->SetInRangeVisual(false);  // the beam takes over; nothing to read back but that it copes
  EXPECT_FALSE(hub->IsInRange());

  Frames(2);
  const glm::vec3 forward = hub->_billboard->transform().forward();
  EXPECT_NEAR(forward.x, 1.0f, 1e-4);
  EXPECT_NEAR(forward.z, 0.0f, 1e-4);
}

}  // namespace
