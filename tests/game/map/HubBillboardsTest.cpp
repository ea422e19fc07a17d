// A hub made from the map's template carries its state board (near the player: the state's
// countdown and the aliens left, turned to the camera) and its beam (seen from afar).
#include "Scripts/Boot/MapScene.h"
#include "Scripts/Map/Hub.h"
#include "Scripts/Map/HubBeamBillboard.h"
#include "Scripts/Map/HubBillboard.h"
#include "Scripts/Core/Timers/TimerManager.h"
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

// The beam follows the player's distance frame by frame only while it has a timer: also after its
// hub was hidden and shown again, and not once its state has no timer.
TEST_F(HubBillboardsTest, TheBeamFollowsThePlayerWhileItHasATimerAlsoAfterItsHubWasHidden) {
  auto hub = engine::Instantiate(game::HubPoiTemplate())->GetComponent<game::Hub>();
  auto player = engine::GameObject::Create("Avatar");
  auto& beam = *hub->_beamBillboard;
  const auto timer = game::TimerManager::Instance()->CreateTimer(
      "hub", engine::Time::UtcNow() + std::chrono::seconds(600), game::TimerType::Hub);
  const auto upperWidth = [&] { return beam._upperPartBeam->sizeDelta().x; };
  const auto walkTo = [&](float x) {
    player->transform().SetPosition({x, 0.0f, 0.0f});
    Frames(1);
  };

  beam.Init(game::HubState::UnderAttack, timer, player);
  walkTo(20.0f);
  const float at20 = upperWidth();
  walkTo(40.0f);
  EXPECT_FLOAT_EQ(upperWidth() - at20, 10.0f) << "half the distance walked";

  hub->gameObject().SetActive(false);
  walkTo(60.0f);
  EXPECT_FLOAT_EQ(upperWidth() - at20, 10.0f) << "a hidden beam stands";
  hub->gameObject().SetActive(true);
  Frames(1);
  EXPECT_FLOAT_EQ(upperWidth() - at20, 20.0f) << "shown again, it follows again";

  beam.Init(game::HubState::Normal, {}, player);
  walkTo(80.0f);
  EXPECT_FLOAT_EQ(upperWidth() - at20, 20.0f) << "without a timer the beam stands";
}

}  // namespace
