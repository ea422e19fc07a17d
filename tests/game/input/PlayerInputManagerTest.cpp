// The touch-input manager: swipe sectors, taps and UI presses, holds by the tap threshold,
// gestures, tilt steps and the pointer averages, driven through injected touches and sensors.
#include "Scripts/Input/PlayerInputManager.h"

#include <cmath>
#include <string>
#include <vector>

#include "device/Sensors.h"
#include "helpers/EngineTest.h"
#include "input/Devices.h"
#include "input/Touch.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiObject.h"

namespace {

using game::PlayerInputManager;
using Swipe = PlayerInputManager::SwipeDirectionType;
using input::Devices;

struct SwipeCase {
  std::string name;
  glm::vec2 to;  // from (100, 100)
  Swipe expected;
};

void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class SwipeDirectionTest : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeDirectionTest, FallsInItsSector) {
  EXPECT_EQ(PlayerInputManager::SwipeDirection({100, 100}, GetParam().to), GetParam().expected);
}

// A point 200 units from (100, 100), with the angle counted counter-clockwise from the right and y
// pointing up, so cases can be written in degrees.
glm::vec2 At(float degrees) {
  const float r = degrees * 3.14159265358979f / 180.0f;
  return glm::vec2(100, 100) + 200.0f * glm::vec2(std::cos(r), std::sin(r));
}

// The sectors differ in width: Right runs from 340 over 0 to 20 degrees. The boundary cases sit
// 0.0001 past the bound, so rounding in the sine and cosine does not push them back over it. (0,
// 0) is a move of (-100, -100), or 225 degrees. A swipe without length has no direction and ends
// up as Right.
INSTANTIATE_TEST_SUITE_P(
    Sectors, SwipeDirectionTest,
    ::testing::Values(SwipeCase{"StraightUp", {100, 300}, Swipe::Up}, SwipeCase{"StraightRight", {300, 100}, Swipe::Right},
                      SwipeCase{"ToTheOrigin", {0, 0}, Swipe::LeftDown}, SwipeCase{"StraightDown", {100, -100}, Swipe::Down},
                      SwipeCase{"StraightLeft", {-100, 100}, Swipe::Left}, SwipeCase{"Deg45", At(45), Swipe::RightUp},
                      SwipeCase{"Deg140", At(140), Swipe::LeftUp}, SwipeCase{"Deg320", At(320), Swipe::RightDown},
                      SwipeCase{"Deg20IsRightUp", At(20.0001f), Swipe::RightUp},
                      SwipeCase{"Deg340IsRight", At(340.0001f), Swipe::Right},
                      SwipeCase{"Deg19IsRight", At(19.9f), Swipe::Right},
                      SwipeCase{"ZeroLengthIsRight", {100, 100}, Swipe::Right}),
    [](const auto& info) { return info.param.name; });

// Every event is written down as a word in the order heard, so the tests compare order as well as
// number. Tilts carry values and go into their own list.
class PlayerInputManagerTest : public EngineTest {
 protected:
  PlayerInputManagerTest() {
    BootEmpty();
    manager = PlayerInputManager::Instance();
    manager->OnPointerDown.Connect([this] { heard.push_back("down"); });
    manager->OnPointerUp.Connect([this] { heard.push_back("up"); });
    manager->OnSingleTap.Connect([this](const input::Finger&) { heard.push_back("tap"); });
    manager->OnSwipe.Connect([this](Swipe s) { heard.push_back("swipe " + std::to_string(static_cast<int>(s))); });
    manager->OnHold.Connect([this](bool on) { heard.push_back(on ? "hold on" : "hold off"); });
    manager->OnGesture.Connect([this](const std::vector<input::Finger>&) { heard.push_back("gesture"); });
    manager->OnUIPressed.Connect([this](bool on) { heard.push_back(on ? "ui on" : "ui off"); });
    manager->OnPhoneTiltEvent.Connect([this](glm::vec2 v) { tilts.push_back(v); });
  }
  // Steps of 0.02 seconds, so 0.06 is three frames. The small tolerance stops rounding in the sum
  // from adding one more.
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.02) engine->Frame(0.02);
  }
  // Empties the list as it reads it, so each check sees just what came since the previous one.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }
  // Covers 0 to 200 in both directions from the lower left corner. It has an image but no button
  // component, and that is enough to count as UI.
  void MakeButton() {
    auto canvas = ui::CreateUiObject("Canvas");
    canvas->AddComponent<ui::Canvas>();
    auto button = ui::CreateUiObject("Button", canvas);
    auto rect = button->GetComponent<ui::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({200, 200});
    button->AddComponent<ui::Image>();
  }

  PlayerInputManager* manager = nullptr;
  std::vector<std::string> heard;
  std::vector<glm::vec2> tilts;
};

TEST_F(PlayerInputManagerTest, AQuickTapOutsideTheUiIsATapAndNoHold) {
  Devices::TouchDown(1, {500, 1000});
  Run(0.06);
  Devices::TouchUp(1);
  Run(0.5);
  // The lift reports "ui off" although no "ui on" came before, so a listener must not expect the
  // two in pairs. The half second before this gives a wrong late hold time to appear.
  EXPECT_EQ(Take(), (std::vector<std::string>{"down", "tap", "up", "ui off"}));
}

TEST_F(PlayerInputManagerTest, ATapOnAButtonIsOnlyAUiPress) {
  MakeButton();
  Devices::TouchDown(1, {100, 100});
  Run(0.06);
  Devices::TouchUp(1);
  Run(0.5);
  // The press on the UI replaces both "down" and "tap", yet "up" is still sent, so a listener can
  // hear an up without a down.
  EXPECT_EQ(Take(), (std::vector<std::string>{"ui on", "up", "ui off"}));
}

TEST_F(PlayerInputManagerTest, APressHeldPastTheTapThresholdHoldsUntilItLifts) {
  Devices::TouchDown(1, {500, 1000});
  Run(input::Touch::CurrentTapThreshold());
  EXPECT_EQ(Take(), (std::vector<std::string>{"down"}));
  // The wait ends in the frame after the threshold; the change is heard in the next frame's step.
  Run(0.02);
  EXPECT_TRUE(Take().empty());
  Run(0.02);
  EXPECT_EQ(Take(), (std::vector<std::string>{"hold on"}));
  Run(1.0);
  EXPECT_TRUE(Take().empty()) << "a hold is reported as a change, once";
  Devices::TouchUp(1);
  Run(0.02);
  // The end of the hold comes after the lift has been reported, so it is still on while "up" is
  // being handled.
  EXPECT_EQ(Take(), (std::vector<std::string>{"up", "ui off", "hold off"}));
}

TEST_F(PlayerInputManagerTest, AFlickIsASwipeAndNoHold) {
  Devices::TouchDown(1, {100, 100});
  Run(0.04);
  Devices::TouchMove(1, {100, 300});
  Run(0.04);
  Devices::TouchUp(1);
  Run(0.5);
  // Swipe 0 is Up, matching the move from y 100 to 300. A swipe takes the place of the tap.
  EXPECT_EQ(Take(), (std::vector<std::string>{"down", "swipe 0", "up", "ui off"}));
}

TEST_F(PlayerInputManagerTest, ATwoFingerPinchIsAGestureEveryFrameAndNoHold) {
  Devices::TouchDown(1, {400, 1000});
  Devices::TouchDown(2, {600, 1000});
  Run(0.06);
  Devices::TouchMove(1, {300, 1000});
  Devices::TouchMove(2, {700, 1000});
  Run(0.5);
  auto lines = Take();
  // 3 frames from the first run and 25 from the second: the gesture is reported from the first
  // frame with two fingers, before either has moved.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "gesture"), 28);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "hold on"), 0);
}

TEST_F(PlayerInputManagerTest, TwoFingersOnTheUiAreAUiPressInsteadOfAGesture) {
  MakeButton();
  Devices::TouchDown(1, {50, 50});
  Devices::TouchDown(2, {150, 150});
  Run(0.02);
  // Two fingers give three reports within a single frame, so "ui on" is not a change of state and
  // listeners must bear repeats.
  EXPECT_EQ(Take(), (std::vector<std::string>{"ui on", "ui on", "ui on"}));
}

TEST_F(PlayerInputManagerTest, ASteadySidewaysTiltStepsOncePerExcursion) {
  manager->_horizontalMoveThresh = 0.3f;
  manager->resetThresh = 0.1f;
  device::Sensors::SetAcceleration({0.5f, 0, 0});
  // Two seconds are 100 frames, long enough for the average to settle at the new value. It climbs
  // towards 0.5 and the step fires on the way, once it passes 0.3.
  Run(2.0);
  ASSERT_EQ(tilts.size(), 1u);
  EXPECT_EQ(tilts[0].y, 0.0f);
  EXPECT_GE(tilts[0].x, 0.3f) << "the averaged value itself";
  device::Sensors::SetAcceleration({0.2f, 0, 0});
  Run(2.0);
  EXPECT_EQ(tilts.size(), 1u) << "between the thresholds nothing re-arms";
  // Falling below the reset threshold of 0.1 arms the step again, so the next tilt counts.
  device::Sensors::SetAcceleration({0.0f, 0, 0});
  Run(2.0);
  device::Sensors::SetAcceleration({0.5f, 0, 0});
  Run(2.0);
  EXPECT_EQ(tilts.size(), 2u);
}

TEST_F(PlayerInputManagerTest, ForwardAndBackShareOneFlag) {
  manager->_moveForwardthresh = 0.3f;
  manager->_moveBackThresh = -0.3f;
  manager->resetThresh = 0.1f;
  // With a longer history the average would slide from 0.5 to -0.5 through the reset band and arm
  // the flag on the way, and the back step would fire.
  manager->_accelDeltaHistorySize = 1;  // the average jumps with the phone
  device::Sensors::SetAcceleration({0, 0, -0.5f});  // tilt y is minus acceleration z
  Run(2.0);
  device::Sensors::SetAcceleration({0, 0, 0.5f});
  Run(2.0);
  ASSERT_EQ(tilts.size(), 1u) << "the back step waits for the reset band";
  // Forward and back give a plain unit step, unlike the sideways tilt, which passes on its
  // average.
  EXPECT_EQ(tilts[0], glm::vec2(0, 1));
  device::Sensors::SetAcceleration({0, 0, 0});
  Run(2.0);
  device::Sensors::SetAcceleration({0, 0, 0.5f});
  Run(2.0);
  ASSERT_EQ(tilts.size(), 2u);
  EXPECT_EQ(tilts[1], glm::vec2(0, -1));
}

TEST_F(PlayerInputManagerTest, ThePointerAverageCoversTheFramesSeenSoFar) {
  Devices::TouchDown(1, {0, 0});
  Run(0.02);
  for (int i = 1; i <= 3; ++i) {
    Devices::TouchMove(1, {30.0f * i, 0});
    Run(0.02);
  }
  EXPECT_EQ(manager->CursorPosition(), glm::vec2(90, 0));
  EXPECT_EQ(manager->CursorDelta(), glm::vec2(30, 0));
  // The sum 0 + 30 + 30 + 30 is divided by the 4 frames seen, not by the full window of 15, so a
  // young average is not pulled towards zero.
  EXPECT_NEAR(manager->AverageCursorDelta().x, 90.0f / 4.0f, 1e-4f) << "four frames seen, three of them moving";
  Run(1.0);
  EXPECT_EQ(manager->AverageCursorDelta(), glm::vec2(0, 0)) << "the last 15 frames stood still";
}

}  // namespace
