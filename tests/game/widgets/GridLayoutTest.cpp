// The toolkit's grid and the game's grid that aligns its last row on its own: where the cells go for
// a last row that is full, one left short, a single row and no children at all.
#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/UI/Extentions/Widgets/GridLayoutGroupUpdated.h"
#include "helpers/EngineTest.h"
#include "ui/RectTransform.h"
#include "ui/UiObject.h"

namespace {

constexpr glm::vec2 kArea{1000.0f, 600.0f};
constexpr glm::vec2 kCell{200.0f, 100.0f};
constexpr glm::vec2 kSpacing{20.0f, 10.0f};
constexpr int kPerRow = 4;

struct LayoutGridCase {
  std::string name;
  int children;
};

void PrintTo(const LayoutGridCase& c, std::ostream* os) { *os << c.name; }

class GridLayoutTest : public EngineTest, public ::testing::WithParamInterface<LayoutGridCase> {
 protected:
  void SetUp() override { BootEmpty(); }

  template <class Grid>
  engine::Ref<Grid> Make(int children) {
    auto object = ui::CreateUiObject("Grid");
    object->GetComponent<ui::RectTransform>()->SetSizeDelta(kArea);
    auto grid = object->AddComponent<Grid>();
    grid->cellSize = kCell;
    grid->spacing = kSpacing;
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kPerRow;
    grid->childAlignment = ui::GridLayoutGroup::Alignment::MiddleCenter;
    for (int i = 0; i < children; ++i) cells.push_back(ui::CreateUiObject("Cell" + std::to_string(i), object));
    // An inactive child is not laid out and keeps where it was.
    hidden = ui::CreateUiObject("Hidden", object);
    hidden->GetComponent<ui::RectTransform>()->SetAnchoredPosition({7.0f, 9.0f});
    hidden->SetActive(false);
    return grid;
  }

  // The centre of cell i, from the grid's top-left corner, with the last row centred on rowCells(row).
  template <class RowCells>
  static glm::vec2 Expected(int i, int rows, RowCells rowCells) {
    const int row = i / kPerRow, column = i % kPerRow;
    const int inRow = rowCells(row);
    const float x0 = (kArea.x - (inRow * kCell.x + (inRow - 1) * kSpacing.x)) / 2.0f;
    const float y0 = (kArea.y - (rows * kCell.y + (rows - 1) * kSpacing.y)) / 2.0f;
    return {x0 + column * (kCell.x + kSpacing.x) + kCell.x / 2.0f, -(y0 + row * (kCell.y + kSpacing.y) + kCell.y / 2.0f)};
  }

  void ExpectCells(bool lastRowApart) {
    const int n = static_cast<int>(cells.size());
    const int rows = n == 0 ? 0 : (n + kPerRow - 1) / kPerRow;
    const int full = std::min(n, kPerRow);
    auto rowCells = [&](int row) { return lastRowApart && row == rows - 1 ? n - row * kPerRow : full; };
    for (int i = 0; i < n; ++i) {
      const auto rect = cells[i]->GetComponent<ui::RectTransform>();
      SCOPED_TRACE("cell " + std::to_string(i));
      EXPECT_EQ(rect->anchorMin(), glm::vec2(0.0f, 1.0f));
      EXPECT_EQ(rect->anchorMax(), glm::vec2(0.0f, 1.0f));
      EXPECT_EQ(rect->sizeDelta(), kCell);
      const glm::vec2 expected = Expected(i, rows, rowCells);
      EXPECT_FLOAT_EQ(rect->anchoredPosition().x, expected.x);
      EXPECT_FLOAT_EQ(rect->anchoredPosition().y, expected.y);
    }
    EXPECT_EQ(hidden->GetComponent<ui::RectTransform>()->anchoredPosition(), glm::vec2(7.0f, 9.0f));
  }

  std::vector<engine::Ref<engine::GameObject>> cells;
  engine::Ref<engine::GameObject> hidden;
};

TEST_P(GridLayoutTest, TheToolkitsGridStartsEveryRowAtTheBlocksOffset) {
  Make<ui::GridLayoutGroup>(GetParam().children)->SetLayout();
  ExpectCells(false);
}

TEST_P(GridLayoutTest, TheUpdatedGridCentresAShortLastRowOnItsOwnCells) {
  Make<game::GridLayoutGroupUpdated>(GetParam().children)->SetLayout();
  ExpectCells(true);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridLayoutTest,
                         ::testing::Values(LayoutGridCase{"TwoFullRows", 8}, LayoutGridCase{"LastRowShort", 6},
                                           LayoutGridCase{"SingleRow", 3}, LayoutGridCase{"None", 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(GridLayoutTest, AMirroredShortLastRowCountsColumnsFromTheFullRow) {
  auto grid = Make<game::GridLayoutGroupUpdated>(6);
  grid->startCorner = ui::GridLayoutGroup::Corner::UpperRight;
  grid->SetLayout();
  // The last row's two cells take columns 3 and 2 of four, from the offset of a two-cell block.
  const float x0 = (kArea.x - (2 * kCell.x + kSpacing.x)) / 2.0f;
  const float step = kCell.x + kSpacing.x;
  EXPECT_FLOAT_EQ(cells[4]->GetComponent<ui::RectTransform>()->anchoredPosition().x, x0 + 3 * step + kCell.x / 2.0f);
  EXPECT_FLOAT_EQ(cells[5]->GetComponent<ui::RectTransform>()->anchoredPosition().x, x0 + 2 * step + kCell.x / 2.0f);
  EXPECT_FLOAT_EQ(cells[0]->GetComponent<ui::RectTransform>()->anchoredPosition().x,
                  (kArea.x - (4 * kCell.x + 3 * kSpacing.x)) / 2.0f + 3 * step + kCell.x / 2.0f);
}

}  // namespace
