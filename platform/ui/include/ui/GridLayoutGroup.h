#pragma once
// Lays the active children of its object out in a grid of equal cells, row by row from the top,
// centred in the object's rectangle. A last row that is not full is centred on its own cells, so
// that two cells under rows of four sit under the middle of them.
#include <glm/vec2.hpp>

#include "engine/Component.h"

namespace ui {

class GridLayoutGroup : public engine::Component {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  glm::vec2 cellSize{100.0f, 100.0f};
  glm::vec2 spacing{0.0f, 0.0f};
  Constraint constraint = Constraint::Flexible;  // Flexible: as many columns as the width holds
  int constraintCount = 2;                       // columns or rows when fixed; at least 1

  // Columns for that many cells under the current settings.
  int ColumnsFor(int cells) const;
  // Sizes and places every active child now.
  void SetLayout();
};

}  // namespace ui
