#include "ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/GameObject.h"
#include "ui/RectTransform.h"

namespace ui {

namespace {

int CeilDiv(int a, int b) { return a / b + (a % b != 0 ? 1 : 0); }

// Cells of size cell with spacing between them that fit in space, at least one.
int FlexibleCount(float space, float padding, float cell, float gap) {
  if (cell + gap <= 0.0f) return INT_MAX;
  return std::max(1, static_cast<int>(std::floor((space - padding + gap + 0.001f) / (cell + gap))));
}

}  // namespace

std::vector<engine::Ref<RectTransform>> GridLayoutGroup::LaidOutChildren() const {
  std::vector<engine::Ref<RectTransform>> children;
  for (const auto& child : gameObject().children())
    if (child->activeSelf())
      if (auto rect = child->GetComponent<RectTransform>()) children.push_back(rect);
  return children;
}

glm::ivec2 GridLayoutGroup::CellCounts(int n) const {
  const int count = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      return {count, n > count ? CeilDiv(n, count) : 1};
    case Constraint::FixedRowCount:
      return {n > count ? CeilDiv(n, count) : 1, count};
    case Constraint::Flexible:
      break;
  }
  const auto rect = gameObject().GetComponent<RectTransform>();
  const Rect r = rect ? rect->rect() : Rect{};
  return {FlexibleCount(r.width, padding.left + padding.right, cellSize.x, spacing.x),
          FlexibleCount(r.height, padding.top + padding.bottom, cellSize.y, spacing.y)};
}

int GridLayoutGroup::ColumnsFor(int cells) const { return CellCounts(cells).x; }

float GridLayoutGroup::StartOffset(int axis, float requiredSpace) const {
  const auto rect = gameObject().GetComponent<RectTransform>();
  const Rect r = rect ? rect->rect() : Rect{};
  const int a = static_cast<int>(childAlignment);
  if (axis == 0) {
    const float available = r.width - padding.left - padding.right;
    return padding.left + (available - requiredSpace) * static_cast<float>(a % 3) * 0.5f;
  }
  const float available = r.height - padding.top - padding.bottom;
  return padding.top + (available - requiredSpace) * static_cast<float>(a / 3) * 0.5f;
}

void GridLayoutGroup::SetLayout() {
  SetLayoutHorizontal();
  SetLayoutVertical();
}

void GridLayoutGroup::SetLayoutHorizontal() {
  for (const auto& child : LaidOutChildren()) {
    child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child->SetSizeDelta(cellSize);
  }
}

void GridLayoutGroup::SetLayoutVertical() { PlaceCells(false); }

void GridLayoutGroup::PlaceCells(bool lastLineApart) {
  const auto children = LaidOutChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const glm::ivec2 cells = CellCounts(n);
  const int cornerX = static_cast<int>(startCorner) % 2;
  const int cornerY = static_cast<int>(startCorner) / 2;
  const bool horizontal = startAxis == Axis::Horizontal;
  int perLine = 0, actualX = 0, actualY = 0;
  if (horizontal) {
    perLine = cells.x;
    actualX = std::clamp(cells.x, 1, n);
    actualY = std::max(1, std::min(cells.y, CeilDiv(n, perLine)));
  } else {
    perLine = cells.y;
    actualY = std::clamp(cells.y, 1, n);
    actualX = std::max(1, std::min(cells.x, CeilDiv(n, perLine)));
  }
  auto block = [](int count, float cell, float gap) { return count * cell + (count - 1) * gap; };
  const glm::vec2 start{StartOffset(0, block(actualX, cellSize.x, spacing.x)),
                        StartOffset(1, block(actualY, cellSize.y, spacing.y))};
  const int k = n % perLine == 0 ? perLine : n % perLine;
  glm::vec2 lastStart = start;
  if (lastLineApart) {
    if (horizontal)
      lastStart.x = StartOffset(0, block(k, cellSize.x, spacing.x));
    else
      lastStart.y = StartOffset(1, block(k, cellSize.y, spacing.y));
  }
  for (int i = 0; i < n; ++i) {
    int column = horizontal ? i % perLine : i / perLine;
    int row = horizontal ? i / perLine : i % perLine;
    if (cornerX == 1) column = actualX - 1 - column;
    if (cornerY == 1) row = actualY - 1 - row;
    const glm::vec2 offset = i >= n - k ? lastStart : start;
    const float x = offset.x + (cellSize.x + spacing.x) * static_cast<float>(column);
    const float y = offset.y + (cellSize.y + spacing.y) * static_cast<float>(row);
    // From the top-left anchor to the child's pivot: right on x, down on y.
    const glm::vec2 pivot = children[i]->pivot();
    children[i]->SetAnchoredPosition({x + cellSize.x * pivot.x, -y - cellSize.y * (1.0f - pivot.y)});
  }
}

}  // namespace ui
