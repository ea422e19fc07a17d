// Widgets' screen places are worked out once and kept: a place asked right after a change is the
// changed one, whichever change it was.
#include <functional>
#include <ostream>
#include <string>

#include "UiTest.h"
#include "ui/EventSystem.h"

namespace {

using ui::Rect;

// Canvas/Holder (the whole screen, from the lower left) with Child at (300, 300) and Stretch
// covering Holder; Front, beside Holder, at (200, 200).
class ScreenPlace : public UiTest {
 public:
  ScreenPlace() {
    canvas = MakeCanvas("Canvas");
    holder = MakeRect("Holder", canvas, {0, 0, 1080, 1920});
    child = MakeImage("Child", holder, {300, 300, 100, 100});
    stretch = ui::CreateUiObject("Stretch", holder);
    stretch->GetComponent<ui::RectTransform>()->FillParent();
    front = MakeRect("Front", canvas, {200, 200, 400, 400});
  }

  GameObjectRef canvas;
  GameObjectRef holder;
  GameObjectRef child;
  GameObjectRef stretch;
  GameObjectRef front;
};

ui::RectTransform& RectOf(const UiTest::GameObjectRef& o) { return *o->GetComponent<ui::RectTransform>(); }

struct PlaceCase {
  const char* name;
  std::function<void(ScreenPlace&)> change;
  Rect child;    // Child's screen bounds after it
  Rect stretch;  // Stretch's own rectangle after it
};
void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class PlaceAfterChange : public ScreenPlace, public ::testing::WithParamInterface<PlaceCase> {};

void ExpectPlace(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

TEST_P(PlaceAfterChange, IsTheChangedOne) {
  // Asked first, so that what is kept is the place before the change.
  ExpectPlace(RectOf(child).ScreenBounds(), {300, 300, 100, 100}, "before");
  ExpectPlace(RectOf(stretch).rect(), {-540, -960, 1080, 1920}, "before");
  EXPECT_EQ(ui::EventSystem::Current().ObjectAt({350, 350}), child);

  GetParam().change(*this);
  const Rect& moved = GetParam().child;
  ExpectPlace(RectOf(child).ScreenBounds(), moved, "child after");
  ExpectPlace(RectOf(stretch).rect(), GetParam().stretch, "stretch after");
  const glm::vec2 inside = moved.min() + glm::vec2(1, 1);
  EXPECT_TRUE(RectOf(child).ContainsScreenPoint(inside));
  EXPECT_EQ(RectOf(child).ContainsScreenPoint({350, 350}), moved.Contains({350, 350}));
  EXPECT_EQ(ui::EventSystem::Current().ObjectAt(inside), child) << "a touch at the new place lands on it";
}

constexpr Rect kWholeScreen{-540, -960, 1080, 1920};

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceAfterChange,
    ::testing::Values(
        PlaceCase{"ParentMoved", [](ScreenPlace& t) { RectOf(t.holder).SetAnchoredPosition({50, 20}); },
                  {350, 320, 100, 100}, kWholeScreen},
        PlaceCase{"ParentScaled", [](ScreenPlace& t) { t.holder->transform().SetLocalScale({2, 2, 1}); },
                  {600, 600, 200, 200}, kWholeScreen},
        PlaceCase{"ParentTurned", [](ScreenPlace& t) { RectOf(t.holder).SetLocalRotationZ(90); },
                  {-400, 300, 100, 100}, kWholeScreen},
        PlaceCase{"ParentResized",
                  [](ScreenPlace& t) { RectOf(t.holder).SetSizeDelta({540, 960}); },
                  {300, 300, 100, 100}, {-270, -480, 540, 960}},
        PlaceCase{"ParentPivotMoved", [](ScreenPlace& t) { RectOf(t.holder).SetPivot({1, 1}); },
                  {-780, -1620, 100, 100}, kWholeScreen},
        PlaceCase{"ScreenResized",
                  [](ScreenPlace& t) { t.canvas->GetComponent<ui::Canvas>()->SetReferenceResolution({540, 960}); },
                  {300, 300, 100, 100}, kWholeScreen},
        PlaceCase{"MovedUnderAnotherParent",
                  [](ScreenPlace& t) { t.child->SetParent(t.front, false); }, {500, 500, 100, 100}, kWholeScreen},
        PlaceCase{"ParentMadeACanvasOfItsOwn",
                  [](ScreenPlace& t) {
                    t.holder->SetParent({}, false);
                    t.holder->AddComponent<ui::Canvas>()->SetReferenceResolution({540, 960});
                  },
                  {840, 1260, 100, 100}, {-270, -480, 540, 960}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST_F(ScreenPlace, AScreenResizeReachesTheRectanglesThatFollowIt) {
  auto cover = ui::CreateUiObject("Cover", canvas);
  RectOf(cover).FillParent();
  ExpectPlace(RectOf(cover).rect(), kWholeScreen, "before");
  ExpectPlace(RectOf(cover).ScreenBounds(), {0, 0, 1080, 1920}, "before");

  canvas->GetComponent<ui::Canvas>()->SetReferenceResolution({540, 960});
  ExpectPlace(RectOf(cover).rect(), {-270, -480, 540, 960}, "after");
  ExpectPlace(RectOf(cover).ScreenBounds(), {0, 0, 540, 960}, "after");
  EXPECT_FALSE(RectOf(cover).ContainsScreenPoint({600, 1000}));
}

}  // namespace
