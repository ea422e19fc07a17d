// The gesture library: fingers down and up with their positions, taps and swipes by the
// thresholds, double taps, the gesture of the fingers down, pinch scale and the over-UI flags.
#include <string>
#include <vector>

#include "helpers/EngineTest.h"
#include "input/Devices.h"
#include "input/Thresholds.h"
#include "input/Touch.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiObject.h"

namespace {

using input::Devices;
using input::Finger;
using input::Touch;

class TouchTest : public EngineTest {
 protected:
  TouchTest() {
    BootEmpty();
    Touch::OnFingerDown().Connect([this](const Finger& f) { heard.push_back("down " + std::to_string(f.index)); });
    Touch::OnFingerUp().Connect([this](const Finger& f) { heard.push_back("up " + std::to_string(f.index)); });
    Touch::OnFingerTap().Connect([this](const Finger& f) {
      heard.push_back("tap " + std::to_string(f.index) + " x" + std::to_string(f.tapCount));
      last = f;
    });
    Touch::OnFingerSwipe().Connect([this](const Finger& f) {
      heard.push_back("swipe " + std::to_string(f.index));
      last = f;
    });
    Touch::OnGesture().Connect([this](const std::vector<Finger>& fingers) { gestures.push_back(fingers); });
  }
  // Frames of 0.02 s, so that times come out exact.
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.02) engine->Frame(0.02);
  }
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  std::vector<std::vector<Finger>> gestures;
  Finger last;
};

TEST_F(TouchTest, ShortPressesAreTapsOrSwipesAndLongOnesNeither) {
  struct Case {
    const char* name;
    double heldFor;
    glm::vec2 moveBy;
    std::vector<std::string> heard;
  };
  const float swipe = input::kSwipeThreshold;
  for (const Case& c :
       {Case{"quick still press", 0.1, {0, 0}, {"down 1", "tap 1 x1", "up 1"}},
        Case{"at the tap threshold", input::kTapThreshold, {0, 0}, {"down 1", "tap 1 x1", "up 1"}},
        Case{"small wobble", 0.1, {swipe - 1, 0}, {"down 1", "tap 1 x1", "up 1"}},
        Case{"quick flick", 0.1, {0, swipe}, {"down 1", "swipe 1", "up 1"}},
        Case{"long press", input::kTapThreshold + 0.1, {0, 0}, {"down 1", "up 1"}},
        Case{"slow drag", input::kTapThreshold + 0.1, {0, 3 * swipe}, {"down 1", "up 1"}}}) {
    SCOPED_TRACE(c.name);
    Run(1.0);  // far from any earlier tap
    Devices::TouchDown(1, {100, 100});
    Run(0.02);
    Devices::TouchMove(1, glm::vec2(100, 100) + c.moveBy);
    Run(c.heldFor - 0.02);
    Devices::TouchUp(1);
    Run(0.02);
    EXPECT_EQ(Take(), c.heard);
  }
}

TEST_F(TouchTest, TheFingerKnowsWhereItStartedAndIsNow) {
  Devices::TouchDown(3, {100, 100});
  Run(0.02);
  Devices::TouchMove(3, {100, 300});
  Run(0.04);
  ASSERT_EQ(Touch::Fingers().size(), 1u);
  EXPECT_EQ(Touch::Fingers()[0].startScreenPosition, glm::vec2(100, 100));
  EXPECT_EQ(Touch::Fingers()[0].screenPosition, glm::vec2(100, 300));
  Devices::TouchUp(3);
  Run(0.02);
  EXPECT_EQ(last.SwipeScreenDelta(), glm::vec2(0, 200));
  EXPECT_TRUE(Touch::Fingers().empty());
}

TEST_F(TouchTest, TwoQuickTapsInOnePlaceMakeADoubleTap) {
  for (int i = 0; i < 3; ++i) {
    Devices::TouchDown(1, {200, 200});
    Run(0.04);
    Devices::TouchUp(1);
    Run(0.04);
  }
  EXPECT_EQ(Take(), (std::vector<std::string>{"down 1", "tap 1 x1", "up 1", "down 1", "tap 1 x2", "up 1", "down 1",
                                              "tap 1 x3", "up 1"}));
  Run(input::kMultiTapInterval + 0.1);
  Devices::TouchDown(1, {200, 200});
  Devices::TouchUp(1);
  Run(0.02);
  EXPECT_EQ(Take(), (std::vector<std::string>{"down 1", "tap 1 x1", "up 1"})) << "too late to count with the others";
}

TEST_F(TouchTest, TheGestureListsTheFingersDownEveryFrameAndPinchScaleFollowsTheirSpread) {
  Devices::TouchDown(1, {400, 1000});
  Devices::TouchDown(2, {600, 1000});
  Run(0.02);
  ASSERT_EQ(gestures.size(), 1u);
  EXPECT_EQ(gestures.back().size(), 2u);
  Devices::TouchMove(1, {300, 1000});
  Devices::TouchMove(2, {700, 1000});
  Run(0.02);
  ASSERT_EQ(gestures.size(), 2u);
  EXPECT_FLOAT_EQ(Touch::GetPinchScale(gestures.back()), 2.0f);
  EXPECT_EQ(Touch::GetScreenCenter(gestures.back()), glm::vec2(500, 1000));
  Run(0.02);
  EXPECT_FLOAT_EQ(Touch::GetPinchScale(gestures.back()), 1.0f) << "no movement, no scale";
  Devices::TouchUp(1);
  Devices::TouchUp(2);
  Run(0.04);
  EXPECT_EQ(gestures.size(), 3u) << "no gesture without fingers";
  EXPECT_FLOAT_EQ(Touch::GetPinchScale({}), 1.0f);
}

TEST_F(TouchTest, AFingerOnAWidgetStartsOverTheUi) {
  auto canvas = ui::CreateUiObject("Canvas");
  canvas->AddComponent<ui::Canvas>();
  auto button = ui::CreateUiObject("Button", canvas);
  auto rect = button->GetComponent<ui::RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta({200, 200});
  button->AddComponent<ui::Image>();
  Devices::TouchDown(1, {100, 100});
  Run(0.02);
  ASSERT_EQ(Touch::Fingers().size(), 1u);
  EXPECT_TRUE(Touch::Fingers()[0].startedOverGui);
  Devices::TouchMove(1, {500, 500});
  Run(0.02);
  EXPECT_TRUE(Touch::Fingers()[0].startedOverGui);
  EXPECT_FALSE(Touch::Fingers()[0].isOverGui);
}

}  // namespace
