// The map camera: the shortest turn to the target, compass averaging on the circle, gyro follow,
// drag and pinch, and the return to automatic 20 s after the last finger up.
#include "Scripts/Input/PlayerInputManager.h"
#include "Scripts/Map/CameraMovement.h"
#include "device/Sensors.h"
#include "helpers/EngineTest.h"
#include "input/Devices.h"

namespace {

using game::CameraMovement;

// The result lies above -180 and up to 180 inclusive: from 0, a target at 180 gives 180 and one at
// 181 gives -179. Whole turns do not count, so -270 and 90 are the same heading and 720 to 45 is a
// turn of 45.
TEST(CameraAngleTest, TheShortestSignedTurn) {
  struct Case {
    float from, to, turn;
  };
  for (const Case& c : {Case{10, 350, -20}, Case{350, 10, 20}, Case{0, 180, 180}, Case{0, 181, -179},
                        Case{90, 90, 0}, Case{-270, 90, 0}, Case{720, 45, 45}}) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    EXPECT_NEAR(CameraMovement::AngleDifference(c.from, c.to), c.turn, 1e-4f);
  }
}

// A plain average of 359 and 1 would be 180, the opposite direction. The results are compared
// through AngleDifference because a heading just below 360 is as good as one just above 0.
TEST(CameraAngleTest, HeadingsAverageOnTheCircle) {
  EXPECT_NEAR(CameraMovement::AngleDifference(CameraMovement::CircularMean({359, 1}), 0), 0.0f, 1e-3f);
  EXPECT_NEAR(CameraMovement::AngleDifference(CameraMovement::CircularMean({80, 100}), 90), 0.0f, 1e-3f);
  EXPECT_NEAR(CameraMovement::AngleDifference(CameraMovement::CircularMean({350, 10, 30}), 10), 0.0f, 1e-3f);
}

class CameraMovementTest : public EngineTest {
 protected:
  // The movement component is added last, once the rig has its camera, and one frame then lets it
  // start before a test touches its fields.
  CameraMovementTest() {
    BootEmpty();
    inputManager = game::PlayerInputManager::Instance();
    auto go = engine::GameObject::Create("CameraRig");
    rig = go->AddComponent<engine::OrbitCameraRig>();
    rig->camera = go->AddComponent<engine::Camera>();
    movement = go->AddComponent<CameraMovement>();
    Step();
  }
  // Each frame lasts 0.02 s, so every time span in these tests is a count of frames.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine->Frame(0.02);
  }
  // Adding 0.5 rounds to the nearest frame. Without it a quotient such as 989.9999 would be cut to
  // 989.
  void Seconds(double s) { Step(static_cast<int>(s / 0.02 + 0.5)); }

  game::PlayerInputManager* inputManager = nullptr;
  engine::Ref<engine::OrbitCameraRig> rig;
  engine::Ref<CameraMovement> movement;
};

// With the gyroscope off, only the automatic turn moves the rig. From 10 to 350 the short way is
// 20 degrees back through 0, so the signed heading ends near -10. The long way would pass 181,
// which reads as -179 and would break the lower bound. The bound leaves half a degree for
// overshoot.
TEST_F(CameraMovementTest, TheAutomaticTurnTakesTheShortWayToTheTarget) {
  movement->_isGyroSupported = false;
  rig->xAxisValue = 10;
  movement->StartAutomovement(false);
  // Set after StartAutomovement, so that this target is the one in force when the next frame runs.
  movement->_targetXAxisValue = 350;
  float lowest = 10;
  for (int i = 0; i < 200; ++i) {
    Step();
    lowest = std::min(lowest, CameraMovement::AngleDifference(0, rig->xAxisValue));
  }
  EXPECT_GE(lowest, -10.5f) << "through 0, never the long way round";
  EXPECT_NEAR(CameraMovement::AngleDifference(rig->xAxisValue, 350), 0.0f, 0.1f);
}

// The zoom factor changes inversely with the distance between the fingers. Widening from 200 to
// 400 halves 0.4 to 0.2, and 400 to 800 halves it again to 0.1, the lower limit. Pinching down to
// 2 would multiply it far beyond 1, where it stops and the field of view equals ZoomedOutLimit.
TEST_F(CameraMovementTest, PinchZoomsWithinItsLimits) {
  EXPECT_FLOAT_EQ(movement->_zoomFactor, 0.4f);
  input::Devices::TouchDown(1, {400, 1000});
  input::Devices::TouchDown(2, {600, 1000});
  Step();
  input::Devices::TouchMove(1, {300, 1000});
  input::Devices::TouchMove(2, {700, 1000});  // twice as wide: zoom in by half
  Step();
  EXPECT_NEAR(movement->_zoomFactor, 0.2f, 1e-5f);
  EXPECT_FALSE(movement->AutoMovement);
  input::Devices::TouchMove(1, {100, 1000});
  input::Devices::TouchMove(2, {900, 1000});
  Step();
  EXPECT_NEAR(movement->_zoomFactor, 0.1f, 1e-5f) << "clamped at 0.1";
  // Repeated pinches in and out end with the fingers 800 apart, so the last pinch starts from the
  // widest position.
  for (int i = 0; i < 3; ++i) {
    input::Devices::TouchMove(1, {450, 1000});
    input::Devices::TouchMove(2, {550, 1000});
    Step();
    input::Devices::TouchMove(1, {100, 1000});
    input::Devices::TouchMove(2, {900, 1000});
    Step();
  }
  input::Devices::TouchMove(1, {499, 1000});
  input::Devices::TouchMove(2, {501, 1000});
  Step();
  EXPECT_NEAR(movement->_zoomFactor, 1.0f, 1e-5f) << "clamped at 1";
  EXPECT_NEAR(rig->verticalFov, movement->ZoomedOutLimit.VerticalFov, 1e-4f);
}

// The turn input comes from the pointer's movement in the current frame only. The second of the
// two frames after the first move brings no movement and resets it to 0, while the next move of 10
// gives 30.
TEST_F(CameraMovementTest, ADragTurnsByHandAndAutomaticReturns20SecondsAfterTheLastFingerUp) {
  input::Devices::TouchDown(1, {500, 1000});
  Step();
  EXPECT_FALSE(movement->AutoMovement);
  input::Devices::TouchMove(1, {510, 1000});
  Step(2);
  EXPECT_FLOAT_EQ(rig->xAxisInputValue, 0.0f) << "no movement in the last frame";
  input::Devices::TouchMove(1, {520, 1000});
  Step();
  EXPECT_FLOAT_EQ(rig->xAxisInputValue, 30.0f) << "3 times the pointer delta";
  input::Devices::TouchUp(1);
  Step();
  // Together with the frame after the finger lifts this makes 19.82 s, just short of the 20 s
  // wait. The 0.4 s that follow carry it past the limit.
  Seconds(19.8);
  EXPECT_FALSE(movement->AutoMovement);
  Seconds(0.4);
  EXPECT_TRUE(movement->AutoMovement);
  EXPECT_TRUE(movement->_usingDeviceAccelerometer);
}

// The rig already stands at its target, so the first frames end the opening turn, and the
// gyroscope takes over only then. A rate of 0.5 radians per second for one second turns it by
// about 28.6 degrees.
TEST_F(CameraMovementTest, OnceAtTheTargetTheGyroscopeTurnsTheRig) {
  device::Sensors::SetRotationRate({0, 0.5f, 0});
  rig->xAxisValue = 0;
  movement->StartAutomovement(false);
  movement->_targetXAxisValue = 0;
  Step(2);
  EXPECT_FALSE(movement->_goingToFirstTarget);
  // Read only after the opening turn has ended, so the difference contains nothing but the
  // gyroscope's part.
  const float before = rig->xAxisValue;
  Seconds(1.0);
  EXPECT_NEAR(CameraMovement::AngleDifference(rig->xAxisValue, before), 0.5f * 57.29578f, 1.0f);
}

// The avatar is found by its Player tag, so the tag must be set before the call. From (10, 10) to
// (20, 10) the direction is along x, a heading of 90 when z is 0. The target is set at once,
// without a frame, and the device sensors stay off so that they do not pull the camera away.
TEST_F(CameraMovementTest, RotateTowardsTargetAimsAtThePointFromTheAvatar) {
  auto avatar = engine::GameObject::Create("Avatar");
  avatar->SetTag("Player");
  avatar->transform().SetPosition({10, 0, 10});
  movement->RotateTowardsTarget({20, 0, 10});  // due east of the avatar
  EXPECT_NEAR(CameraMovement::AngleDifference(0, movement->_targetXAxisValue), 90.0f, 1e-3f);
  EXPECT_TRUE(movement->AutoMovement);
  EXPECT_FALSE(movement->_usingDeviceAccelerometer);
}

}  // namespace
