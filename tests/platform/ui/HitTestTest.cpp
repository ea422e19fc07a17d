// Which widget a touch lands on: the top-most one that catches touches, by canvas sorting order and
// then hierarchy order.
#include <ostream>
#include <functional>
#include <string>
#include <vector>

#include "UiTest.h"
#include "ui/EventSystem.h"
#include "ui/Raycast.h"
#include "ui/RectMask.h"

namespace {

using ui::Rect;

// Canvas: Back (the whole screen), Middle, Front, and Holder (no graphic) with Child, all over the
// touched point; Overlay, when a case makes one, is another root canvas with a Panel over it.
class HitTest : public UiTest {
 public:
  static constexpr glm::vec2 kPoint{350, 350};

  HitTest() {
    canvas = MakeCanvas("Canvas");
    MakeImage("Back", canvas, {0, 0, 1080, 1920});
    MakeImage("Middle", canvas, {100, 100, 400, 400});
    MakeImage("Front", canvas, {200, 200, 400, 400});
    holder = MakeRect("Holder", canvas, {0, 0, 1080, 1920});
    child = MakeImage("Child", holder, {300, 300, 100, 100});
  }

  GameObjectRef Object(const char* path) const { return canvas->Find(path); }
  engine::Ref<ui::Image> ImageAt(const char* path) const { return Object(path)->GetComponent<ui::Image>(); }

  GameObjectRef MakeOverlay(int sortingOrder) {
    auto overlay = MakeCanvas("Overlay", sortingOrder);
    MakeImage("Panel", overlay, {0, 0, 540, 960});
    return overlay;
  }

  static std::string TopAt(const glm::vec2& p) {
    const auto hit = ui::EventSystem::Current().ObjectAt(p);
    return hit ? hit->Path() : "nothing";
  }

  // World: a root object that is no canvas.
  GameObjectRef MakePlainRoot() { return world = engine::GameObject::Create("World"); }

  GameObjectRef canvas;
  GameObjectRef holder;
  GameObjectRef child;
  GameObjectRef world;
};

struct HitCase {
  const char* name;
  std::function<void(HitTest&)> change;
  const char* top;
};
void PrintTo(const HitCase& c, std::ostream* out) { *out << c.name; }

class TouchLandsOn : public HitTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(TouchLandsOn, TheTopMostWidgetThatCatchesTouches) {
  GetParam().change(*this);
  EXPECT_EQ(TopAt(kPoint), GetParam().top);
}

// What a touch found is kept for the next one: a touch right after the change still sees it.
TEST_P(TouchLandsOn, TheSameRightAfterAnEarlierTouch) {
  EXPECT_EQ(TopAt(kPoint), "Canvas/Holder/Child");
  GetParam().change(*this);
  EXPECT_EQ(TopAt(kPoint), GetParam().top);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TouchLandsOn,
    ::testing::Values(
        HitCase{"LastDrawn", [](HitTest&) {}, "Canvas/Holder/Child"},
        HitCase{"InactiveParentHidesItsChildren", [](HitTest& t) { t.Object("Holder")->SetActive(false); }, "Canvas/Front"},
        HitCase{"DisabledImageDoesNotCatch", [](HitTest& t) { t.ImageAt("Holder/Child")->SetEnabled(false); }, "Canvas/Front"},
        HitCase{"ImageThatIsNoRaycastTarget", [](HitTest& t) { t.ImageAt("Holder/Child")->SetRaycastTarget(false); },
                "Canvas/Front"},
        HitCase{"ALaterSiblingDrawsOnTop", [](HitTest& t) { t.Object("Middle")->SetAsLastSibling(); }, "Canvas/Middle"},
        HitCase{"AnInvisibleImageStillCatches", [](HitTest& t) { t.ImageAt("Holder/Child")->SetAlpha(0); },
                "Canvas/Holder/Child"},
        HitCase{"ObjectBeingDestroyed", [](HitTest& t) { engine::Destroy(t.Object("Holder/Child")); }, "Canvas/Front"},
        HitCase{"HigherSortingOrderOnTop", [](HitTest& t) { t.MakeOverlay(1); }, "Overlay/Panel"},
        HitCase{"EqualSortingOrderLaterCanvasOnTop", [](HitTest& t) { t.MakeOverlay(0); }, "Overlay/Panel"},
        HitCase{"LowerSortingOrderBelowWhateverTheHierarchy", [](HitTest& t) { t.MakeOverlay(-1); },
                "Canvas/Holder/Child"},
        HitCase{"NestedCanvasDrawsInPlace",
                [](HitTest& t) { t.Object("Holder")->AddComponent<ui::Canvas>()->SetSortingOrder(-5); },
                "Canvas/Holder/Child"},
        HitCase{"NestedCanvasOverridingItsSorting",
                [](HitTest& t) {
                  auto c = t.Object("Holder")->AddComponent<ui::Canvas>();
                  c->SetOverrideSorting(true);
                  c->SetSortingOrder(-5);
                },
                "Canvas/Front"},
        HitCase{"DisabledCanvasHidesAll",
                [](HitTest& t) { t.Object("Holder")->AddComponent<ui::Canvas>()->SetEnabled(false); }, "Canvas/Front"},
        HitCase{"MaskClipsWhatIsOutsideIt",
                [](HitTest& t) {
                  auto h = t.Object("Holder");
                  h->AddComponent<ui::RectMask>();
                  h->GetComponent<ui::RectTransform>()->SetSizeDelta({320, 1920});
                },
                "Canvas/Front"},
        HitCase{"MaskHoldingThePoint", [](HitTest& t) { t.Object("Holder")->AddComponent<ui::RectMask>(); },
                "Canvas/Holder/Child"},
        HitCase{"InactiveCanvasCatchesNothing", [](HitTest& t) { t.canvas->SetActive(false); }, "nothing"},
        HitCase{"CanvasUnderAPlainObject", [](HitTest& t) { t.MakeOverlay(1)->SetParent(t.MakePlainRoot()); },
                "World/Overlay/Panel"},
        HitCase{"CanvasUnderAnInactiveObject",
                [](HitTest& t) {
                  t.MakeOverlay(1)->SetParent(t.MakePlainRoot());
                  t.world->SetActive(false);
                },
                "Canvas/Holder/Child"},
        HitCase{"CanvasUnderAnObjectBeingDestroyed",
                [](HitTest& t) {
                  t.MakeOverlay(1)->SetParent(t.MakePlainRoot());
                  engine::Destroy(t.world);
                },
                "Canvas/Holder/Child"}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(HitTest, DrawOrderIsLayersBySortingOrderEachInHierarchyOrder) {
  MakePlainRoot();
  auto popups = MakeCanvas("Popups", 10);
  MakeImage("Dialog", popups, {0, 0, 10, 10});
  auto nested = holder->AddComponent<ui::Canvas>();
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(5);
  auto hud = MakeCanvas("Hud", 5);
  MakeImage("Bar", hud, {0, 0, 10, 10});
  auto hidden = MakeImage("Hidden", canvas, {0, 0, 10, 10});
  hidden->SetActive(false);
  auto label = ui::CreateUiObject("Label", canvas);
  label->AddComponent<ui::Text>();
  // Made after Popups, but met before it: World is the earlier root.
  auto inner = MakeCanvas("Inner", 10);
  inner->SetParent(world);
  MakeImage("Thing", inner, {0, 0, 10, 10});
  MakeImage("Outside", world, {0, 0, 10, 10});

  std::vector<std::string> order;
  for (const auto& g : ui::GraphicsInDrawOrder()) order.push_back(g->gameObject().Path());
  EXPECT_EQ(order, (std::vector<std::string>{"Canvas/Back", "Canvas/Middle", "Canvas/Front", "Canvas/Label",
                                             "Canvas/Holder/Child", "Hud/Bar", "World/Inner/Thing", "Popups/Dialog"}))
      << "a canvas under an object that is none draws in walk order; graphics outside canvases do not";
  EXPECT_EQ(TopAt({5, 5}), "Popups/Dialog");
  EXPECT_EQ(TopAt(kPoint), "Canvas/Holder/Child") << "the nested layer at 5 is above the root layer at 0";
}

TEST_F(HitTest, RaycastListsEveryCatcherTopFirstAndOnlyThoseHoldingThePoint) {
  std::vector<std::string> hits;
  for (const auto& g : ui::RaycastAll({150, 150})) hits.push_back(g->gameObject().Path());
  EXPECT_EQ(hits, (std::vector<std::string>{"Canvas/Middle", "Canvas/Back"}));
  EXPECT_EQ(ui::RaycastTop({150, 150})->gameObject().Path(), "Canvas/Middle");
  EXPECT_FALSE(ui::RaycastTop({-1, 5}));
  EXPECT_TRUE(ui::EventSystem::Current().IsOverUi({150, 150}));

  canvas->Find("Back")->GetComponent<ui::Image>()->SetRaycastTarget(false);
  EXPECT_FALSE(ui::EventSystem::Current().IsOverUi({1000, 1800}));
  EXPECT_FALSE(ui::EventSystem::Current().IsOverUi({-1, 5})) << "off the screen";
}

}  // namespace
