// The virtual list and grid: only the shown cells exist, cells are recycled and bound again as they
// scroll, the content is sized from the count, and the snapper centres a line.
#include <map>
#include <string>

#include "UiTest.h"
#include "ui/ListSnapper.h"
#include "ui/RectMask.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/VirtualList.h"

namespace {

class LabelHolder : public ui::CellHolder {
 public:
  engine::Ref<ui::Text> label;
  void CollectViews() override { label = FindComponent<ui::Text>("Name/Text"); }
};

class LabelAdapter : public ui::DataListAdapter<std::string> {
 public:
  std::unique_ptr<ui::CellHolder> CreateHolder() override { return std::make_unique<LabelHolder>(); }
  void BindCell(ui::CellHolder& holder) override {
    auto& cell = static_cast<LabelHolder&>(holder);
    if (cell.label) cell.label->SetText(Data[static_cast<std::size_t>(holder.itemIndex)]);
    ++binds[holder.itemIndex];
  }
  std::map<int, int> binds;
};

engine::Template LabelCell() {
  return {"Cell", [](engine::GameObject& root) {
            engine::Ref<engine::GameObject> self(&root);
            auto name = ui::CreateUiObject("Name", self);
            ui::CreateUiObject("Text", name)->AddComponent<ui::Text>();
          }};
}

class VirtualListTest : public UiTest {
 protected:
  void Build(const ui::ListLayout& layout, glm::vec2 viewport, int count) {
    auto canvas = MakeCanvas();
    auto view = MakeImage("List", canvas, {100, 100, viewport.x, viewport.y});
    view->AddComponent<ui::RectMask>();
    auto content = ui::CreateUiObject("Content", view);
    scroll = view->AddComponent<ui::ScrollRect>();
    scroll->SetContent(content->GetComponent<ui::RectTransform>());
    scroll->SetInertia(false);
    for (int i = 0; i < count; ++i) adapter.Data.push_back("item " + std::to_string(i));
    list = view->AddComponent<ui::VirtualList>();
    list->SetAdapter(&adapter);
    list->Setup(scroll, LabelCell(), layout);
  }
  std::vector<int> ShownIndices() const {
    std::vector<int> indices;
    for (auto* cell : list->VisibleCells()) indices.push_back(cell->itemIndex);
    std::sort(indices.begin(), indices.end());
    return indices;
  }
  static std::vector<int> Range(int from, int to) {
    std::vector<int> r;
    for (int i = from; i < to; ++i) r.push_back(i);
    return r;
  }

  LabelAdapter adapter;
  engine::Ref<ui::ScrollRect> scroll;
  engine::Ref<ui::VirtualList> list;
};

TEST_F(VirtualListTest, AGridMakesOnlyTheCellsInViewAndSizesItsContentFromTheCount) {
  Build({ui::Axis::Vertical, 3, {100, 100}, {10, 10}}, {320, 400}, 100);
  EXPECT_EQ(list->contentSize(), glm::vec2(320, 34 * 110 - 10)) << "34 rows of 3";
  EXPECT_EQ(list->viewportSize(), glm::vec2(320, 400));
  EXPECT_EQ(ShownIndices(), Range(0, 12)) << "rows 0 to 3 reach into the view";
  auto* cell = static_cast<LabelHolder*>(list->CellAt(4));
  ASSERT_TRUE(cell && cell->label) << "the part found by its path";
  EXPECT_EQ(cell->label->text(), "item 4");
  EXPECT_EQ(cell->rectTransform()->anchoredPosition(), glm::vec2(110, -110)) << "row 1, column 1";
}

TEST_F(VirtualListTest, ScrollingRecyclesTheCellsThatLeaveAndBindsThemToTheIndicesThatCome) {
  Build({ui::Axis::Vertical, 3, {100, 100}, {10, 10}}, {320, 400}, 100);
  const int made = list->createdCount();
  list->SetScrollOffset(1100);  // rows 10 to 13
  EXPECT_EQ(ShownIndices(), Range(30, 42));
  EXPECT_EQ(list->createdCount(), made) << "the cells of rows 0 to 3 serve rows 10 to 13";
  auto* cell = static_cast<LabelHolder*>(list->CellAt(31));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->label->text(), "item 31");
  list->SetScrollOffset(1000000);
  EXPECT_FLOAT_EQ(list->scrollOffset(), list->maxScrollOffset()) << "never past the end";
  EXPECT_EQ(ShownIndices().back(), 99);
}

TEST_F(VirtualListTest, ADataChangeRebindsTheShownCellsAndFewerItemsPullTheOffsetBack) {
  Build({ui::Axis::Vertical, 1, {300, 100}, {0, 0}}, {300, 400}, 50);
  list->SetScrollOffset(2000);
  adapter.Data.resize(5);
  adapter.Data[4] = "renamed";
  list->NotifyDataChanged();
  EXPECT_FLOAT_EQ(list->scrollOffset(), 100) << "5 rows of 100 in a view of 400";
  EXPECT_EQ(ShownIndices(), Range(1, 5));
  EXPECT_EQ(static_cast<LabelHolder*>(list->CellAt(4))->label->text(), "renamed");
  adapter.Data.clear();
  Frames(1);  // the count is checked every frame too
  EXPECT_TRUE(list->VisibleCells().empty());
  EXPECT_EQ(list->contentSize(), glm::vec2(0, 0));
  EXPECT_EQ(list->pooledCount(), list->createdCount()) << "every cell is kept for later";
}

TEST_F(VirtualListTest, TheSnapperCentresTheCellItIsSentToAndNamesIt) {
  Build({ui::Axis::Horizontal, 1, {200, 300}, {20, 0}}, {400, 300}, 6);
  auto snapper = list->gameObject().AddComponent<ui::ListSnapper>();
  snapper->SetList(list);
  std::vector<int> snapped;
  struct Recorder : engine::Component {
    std::vector<int>* out = nullptr;
    void On(int index) { out->push_back(index); }
  };
  auto recorder = list->gameObject().AddComponent<Recorder>();
  recorder->out = &snapped;
  snapper->onSnapped.Add(recorder.Get(), &Recorder::On);

  snapper->SnapTo(2);
  Frames(30);
  EXPECT_FLOAT_EQ(list->scrollOffset(), 2 * 220 + 100 - 200) << "cell 2's middle at the view's middle";
  EXPECT_EQ(snapped, std::vector<int>{2});
  snapper->SnapTo(5);
  Frames(30);
  EXPECT_FLOAT_EQ(list->scrollOffset(), list->maxScrollOffset()) << "the last cell cannot come further than the end";
  EXPECT_EQ(snapper->currentIndex(), 5);

  list->SetScrollOffset(300);  // the view's middle at 500: cell 1's at 320, cell 2's at 540
  EXPECT_EQ(snapper->NearestIndex(), 2);
}

}  // namespace
