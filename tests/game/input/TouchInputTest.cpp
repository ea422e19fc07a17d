// The shipped description "Controles": one map "Touch" with its seven actions and their bindings.
#include "Input/TouchInput.h"

#include "helpers/EngineTest.h"
#include "input/Devices.h"

namespace {

using game::PlayerInput::TouchInput;

class TouchInputTest : public EngineTest {
 protected:
  TouchInputTest() { BootEmpty(); }
};

TEST_F(TouchInputTest, TheDescriptionHoldsTheTouchMapWithItsActionsAndBindings) {
  TouchInput controls;
  EXPECT_TRUE(controls.controlSchemes().empty());
  auto touch = controls.Touch();
  struct Case {
    input::InputAction& action;
    input::InputActionType type;
    const char* interactions;
    const char* firstPath;
    std::size_t bindings;
  };
  for (const Case& c : {Case{touch.SingleTap(), input::InputActionType::Button, "Tap", "<Touchscreen>/Press", 2},
                        Case{touch.DoubleTap(), input::InputActionType::Button, "MultiTap", "<Touchscreen>/Press", 2},
                        Case{touch.Hold(), input::InputActionType::Button, "Hold", "<Touchscreen>/Press", 2},
                        Case{touch.Position(), input::InputActionType::Value, "", "<Touchscreen>/position", 2},
                        Case{touch.Delta(), input::InputActionType::Value, "", "<Touchscreen>/delta", 2},
                        Case{touch.Movement(), input::InputActionType::Value, "", "2DVector", 6},
                        Case{touch.LookJoystick(), input::InputActionType::Value, "", "<Gamepad>/rightStick", 1}}) {
    SCOPED_TRACE(c.action.name);
    EXPECT_EQ(c.action.type, c.type);
    EXPECT_EQ(c.action.interactions, c.interactions);
    ASSERT_EQ(c.action.bindings.size(), c.bindings);
    EXPECT_EQ(c.action.bindings[0].path, c.firstPath);
    EXPECT_FALSE(c.action.id.empty());
  }
  EXPECT_EQ(touch.Movement().processors, "NormalizeVector2");
  EXPECT_EQ(touch.LookJoystick().bindings[0].processors, "ScaleVector2(x=14,y=14)");
}

TEST_F(TouchInputTest, EnabledItReadsTheSticksAndKeys) {
  TouchInput controls;
  controls.Enable();
  EXPECT_TRUE(controls.Touch().enabled());
  input::Devices::SetKey("a", true);
  input::Devices::SetStick(input::Stick::Right, {0.5f, 0});
  Frames(1);
  EXPECT_EQ(controls.Touch().Movement().ReadValueVector2(), glm::vec2(-1, 0));
  EXPECT_EQ(controls.Touch().LookJoystick().ReadValueVector2(), glm::vec2(7, 0));
}

}  // namespace
