#include "ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "ui/RectTransform.h"

namespace ui {

int GridLayoutGroup::ColumnsFor(int cells) const {
  const int count = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      return count;
    case Constraint::FixedRowCount:
      return std::max(1, (cells + count - 1) / count);
    case Constraint::Flexible:
      break;
  }
  const float step = cellSize.x + spacing.x;
  const auto rect = gameObject().GetComponent<RectTransform>();
  if (step <= 0.0f || !rect) return std::max(1, cells);
  const float width = rect->rect().width;
  return std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / step)));
}

void GridLayoutGroup::SetLayout() {
  std::vector<engine::Ref<RectTransform>> children;
  for (const auto& child : gameObject().children())
    if (child->activeSelf())
      if (auto rect = child->GetComponent<RectTransform>()) children.push_back(rect);
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const int columns = std::min(ColumnsFor(n), n);
  const int rows = (n + columns - 1) / columns;
  const glm::vec2 step = cellSize + spacing;
  for (int i = 0; i < n; ++i) {
    const int row = i / columns;
    const int column = i % columns;
    const int inRow = row == rows - 1 ? n - row * columns : columns;
    const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f) * step.x;
    const float y = (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(row)) * step.y;
    children[i]->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    children[i]->SetSizeDelta(cellSize);
    children[i]->SetAnchoredPosition({x, y});
  }
}

}  // namespace ui
