/*
 * Runs PlayerMovement inside a stepped engine and checks its tilt moves, its two ways of looking
 * and its gyroscope set-up. Boot loads a start scene with the input manager and then adds a room
 * with the camera, so it has to run before a case touches the movement reference. Cases then send
 * input through the manager's events or the simulated touch device, step frames and read back
 * position, rotation and state. The quaternion averaging is static and is tested at the end
 * without an engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Scripts/AR/PlayerMovement.h"
#include "Scripts/Input/PlayerInputManager.h"
#include "Scripts/Manager/LoadSceneManager.h"
#include "Scripts/Units/FightLayers.h"
#include "device/Device.h"
#include "engine/Camera.h"
#include "helpers/EngineTest.h"
#include "input/Devices.h"
#include "physics/BoxCollider.h"

namespace {

using game::PlayerMovement;
using Look = PlayerMovement::LookTypes;
using Move = PlayerMovement::MovementTypes;

// The player's camera at the origin looking along +z, in a room made by the case.
class PlayerMovementTest : public EngineTest {
 protected:
  // The device profile is set before the room is loaded, so the movement component already finds
  // the gyroscope present or absent when it is created. The room callback runs inside the scene
  // builder, after the camera exists, and is captured by copy because the registered builder
  // outlives this call.
  void Boot(bool gyroscope, const std::function<void()>& room = {}) {
    engine::SceneManager::Register("Boot", [](engine::Scene&) {
      engine::GameObject::Create("PlayerInputManager")->AddComponent<game::PlayerInputManager>();
    });
    engine->Boot("Boot");
    device::DeviceProfile phone;
    phone.sensors.gyroscope = gyroscope;
    device::Device::Configure(phone);
    engine::SceneManager::Register("Room", [this, room](engine::Scene&) {
      auto camera = engine::GameObject::Create("Camera");
      camera->SetTag("MainCamera");
      camera->AddComponent<engine::Camera>();
      movement = camera->AddComponent<PlayerMovement>();
      // Both masks hold layer bits, not layer numbers, so each layer goes through LayerBit. They
      // are filled in here because the camera is built in code.
      movement->_environmentLayer = physics::LayerBit(game::FightLayers::ENVIRONMENT);
      movement->_alienLayer = physics::LayerBit(game::FightLayers::ALIEN);
      if (room) room();
    });
    const auto load = engine::SceneManager::LoadSceneAsync("Room", engine::LoadSceneMode::Additive);
    ASSERT_TRUE(engine->RunUntil([&] { return load->isDone(); }, 1.0));
    Frames(2);
  }
  static void Box(const char* name, int layer, const glm::vec3& center, const glm::vec3& size) {
    auto box = engine::GameObject::Create(name);
    box->SetLayer(layer);
    box->transform().SetPosition(center);
    box->AddComponent<physics::BoxCollider>()->SetSize(size);
  }
  // Invokes the manager's event directly, so a case needs no simulated tilt sensor.
  void Tilt(const glm::vec2& tilt) { game::PlayerInputManager::Instance()->OnPhoneTiltEvent.Invoke(tilt); }
  glm::vec3 Position() const { return movement->transform().position(); }

  engine::Ref<PlayerMovement> movement;
};

struct TiltCase {
  const char* name;
  glm::vec2 tilt;
  int blockerLayer;  // -1: nothing ahead
  // Expected shift from the start. It is tilt times 7 units a second times 0.8 s, or zero when
  // blocked.
  glm::vec3 moved;
};

void PrintTo(const TiltCase& c, std::ostream* os) { *os << c.name; }

class TiltMoves : public PlayerMovementTest, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(TiltMoves, OneTiltMovesFor08SecondsAt7UnitsASecondUnlessSomethingStandsWithin1Unit) {
  const auto& c = GetParam();
  // No gyroscope: the view stays level, as it stands.
  Boot(false, [&] {
    // The box is 0.2 deep, so its near face lies at z = 1.2 - 0.1 = 1.1, straight ahead of the
    // camera at the origin.
    if (c.blockerLayer >= 0) Box("Ahead", c.blockerLayer, {0.0f, 0.0f, 1.2f}, {4.0f, 3.0f, 0.2f});
  });
  const glm::vec3 start = Position();
  Tilt(c.tilt);
  Frames(1);
  EXPECT_TRUE(movement->IsMoving());
  // This tilt points backwards. Were it taken up, the forward cases would end short of z = 5.6.
  Tilt({0.0f, -1.0f});  // dropped while the move runs
  // One second outlasts the 0.8 s move, so what follows sees the finished state.
  engine->RunFor(1.0);
  EXPECT_FALSE(movement->IsMoving());
  EXPECT_EQ(movement->Direction(), glm::vec3(0.0f)) << "cleared when the move ends";
  const glm::vec3 moved = Position() - start;
  // At 7 units a second a frame of 1/60 s covers about 0.12, so 0.15 leaves room for roughly one
  // frame's step.
  EXPECT_NEAR(moved.x, c.moved.x, 0.15f);
  // The tilt's second component goes into z, never into height, hence the much tighter tolerance.
  EXPECT_NEAR(moved.y, 0.0f, 1e-5f);
  EXPECT_NEAR(moved.z, c.moved.z, 0.15f);

  Tilt({0.0f, -1.0f});
  Frames(1);
  EXPECT_TRUE(movement->IsMoving()) << "the next tilt after the move starts a new one";
}

// A full tilt gives 7 * 0.8 = 5.6 and half a tilt gives 2.8. The blocked cases still expect
// IsMoving to be true after the first frame: the move runs its time, but the position stays. Layer
// 3 is in neither mask, so its box is passed through.
INSTANTIATE_TEST_SUITE_P(
    Moves, TiltMoves,
    ::testing::Values(TiltCase{"forward_in_the_open", {0.0f, 1.0f}, -1, {0.0f, 0.0f, 5.6f}},
                      TiltCase{"half_a_sideways_tilt", {0.5f, 0.0f}, -1, {2.8f, 0.0f, 0.0f}},
                      TiltCase{"wall_within_1_unit", {0.0f, 1.0f}, game::FightLayers::ENVIRONMENT, {0.0f, 0.0f, 0.0f}},
                      TiltCase{"alien_within_1_unit", {0.0f, 1.0f}, game::FightLayers::ALIEN, {0.0f, 0.0f, 0.0f}},
                      TiltCase{"other_layers_do_not_block", {0.0f, 1.0f}, 3, {0.0f, 0.0f, 5.6f}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PlayerMovementTest, WithoutAGyroscopeTheLookFallsBackToDraggingAndTheSceneIsReady) {
  Boot(false);
  EXPECT_EQ(movement->LookType(), Look::Holding);
  EXPECT_TRUE(game::LoadSceneManager::Instance()->FightSceneReady);
  EXPECT_TRUE(log.Contains("[Gyro] not supported on this device."));

  // A drag far upwards turns the view up, and no further than straight up.
  game::PlayerInputManager::Instance()->OnHold.Invoke(true);
  input::Devices::TouchDown(1, {540.0f, 100.0f});
  // Sixty steps of 30 carry the finger 1800 up the screen, enough to reach the pitch limit. The
  // frame after each step lets the drag be read piece by piece.
  for (int i = 0; i < 60; ++i) {
    input::Devices::TouchMove(1, {540.0f, 100.0f + 30.0f * static_cast<float>(i + 1)});
    Frames(1);
  }
  // Euler angles are read back in the range 0 to 360, so a pitch of -90 appears as 270.
  EXPECT_NEAR(movement->transform().eulerAngles().x, 270.0f, 0.01f) << "pitch -90, straight up";
}

TEST_F(PlayerMovementTest, WithAGyroscopeTheSceneIsReadyOneSecondAfterTheSetUp) {
  Boot(true);
  EXPECT_EQ(movement->LookType(), Look::Gyro);
  EXPECT_FALSE(game::LoadSceneManager::Instance()->FightSceneReady);
  // Slightly more than the one second wait, so the ready flag has been set by then.
  engine->RunFor(1.05);
  EXPECT_TRUE(movement->GyroInitialised());
  EXPECT_TRUE(game::LoadSceneManager::Instance()->FightSceneReady);

  int changes = 0;
  Move heard = Move::KeyBoard;
  // Connected after the set-up, so the count covers just the explicit change below. The variable
  // starts as KeyBoard, which makes a missing event fail the Accel check too.
  movement->OnMovementTypeChanged.Connect([&](Move m, Look) { heard = m, ++changes; });
  movement->ChangeMovementType(Move::KeyBoard, Look::Holding);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(heard, Move::Accel) << "KeyBoard is stored as Accel";
  EXPECT_EQ(movement->MovementType(), Move::Accel);
}

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

TEST(GyroAverage, IsTheMeanOfTheAttitudes) {
  const auto same = PlayerMovement::AverageRotation({Yaw(40), Yaw(40), Yaw(40)});
  // Multiplying by the inverse of the expected turn leaves the error as one rotation, whose angle
  // should be near zero.
  EXPECT_NEAR(glm::degrees(glm::angle(same * glm::inverse(Yaw(40)))), 0.0f, 0.01f);
  const auto mean = PlayerMovement::AverageRotation({Yaw(0), Yaw(20)});
  EXPECT_NEAR(glm::degrees(glm::angle(mean * glm::inverse(Yaw(10)))), 0.0f, 0.01f);
  // q and -q are the same turn: the mean of the two is that turn, not a degenerate one.
  const auto flipped = PlayerMovement::AverageRotation({Yaw(30), -Yaw(30)});
  // Adding q and -q component by component gives zero, which cannot be normalised. glm::angle
  // would also read about 360 degrees for the negated result, so this fixes the sign as well.
  EXPECT_NEAR(glm::degrees(glm::angle(flipped * glm::inverse(Yaw(30)))), 0.0f, 0.01f);
}

}  // namespace
