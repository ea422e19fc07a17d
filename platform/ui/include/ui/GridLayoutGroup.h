#pragma once
// Lays the active children of its object out in a grid of equal cells: a horizontal pass that sizes
// every child to the cell and anchors it at the top-left corner, and a vertical pass that places them
// line by line from the start corner, the whole block aligned in the padded rectangle by the child
// alignment. Deterministic; it lays out when asked (SetLayout), e.g. after its children changed.
#include <glm/vec2.hpp>

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace ui {

class RectTransform;

class GridLayoutGroup : public engine::Component {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  // Where the block of cells sits in the padded rectangle: columns left, centre, right by rows
  // upper, middle, lower.
  enum class Alignment {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
  };
  struct Padding {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
  };

  glm::vec2 cellSize{100.0f, 100.0f};
  glm::vec2 spacing{0.0f, 0.0f};
  Padding padding;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Alignment childAlignment = Alignment::UpperLeft;
  Constraint constraint = Constraint::Flexible;  // Flexible: as many cells as the rectangle holds
  int constraintCount = 2;                       // columns or rows when fixed; at least 1

  // Columns for that many cells under the current settings (before clamping to the cells).
  int ColumnsFor(int cells) const;
  // The horizontal pass, then the vertical pass.
  void SetLayout();
  // Sizes and anchors every laid-out child.
  virtual void SetLayoutHorizontal();
  // Places every laid-out child.
  virtual void SetLayoutVertical();

 protected:
  // The active children with a rect transform, in order.
  std::vector<engine::Ref<RectTransform>> LaidOutChildren() const;
  // Places the children; with lastLineApart, an incomplete last line is aligned as a block of its
  // own cells on the start axis.
  void PlaceCells(bool lastLineApart);

 private:
  glm::ivec2 CellCounts(int n) const;
  float StartOffset(int axis, float requiredSpace) const;
};

}  // namespace ui
