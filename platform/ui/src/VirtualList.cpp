#include "ui/VirtualList.h"

#include <algorithm>
#include <cmath>

#include "engine/Find.h"
#include "ui/UiObject.h"

namespace ui {

namespace {

int Along(Axis axis) { return axis == Axis::Vertical ? 1 : 0; }
int Across(Axis axis) { return axis == Axis::Vertical ? 0 : 1; }

}  // namespace

engine::Ref<engine::GameObject> CellHolder::Find(const std::string& path) const {
  if (!root) return {};
  return root->Find(path);
}

engine::Ref<RectTransform> CellHolder::rectTransform() const {
  return root ? root->GetComponent<RectTransform>() : engine::Ref<RectTransform>{};
}

void VirtualList::Setup(const engine::Ref<ScrollRect>& scroll, engine::Template cellTemplate, const ListLayout& layout) {
  if (_scroll) _scroll->onValueChanged.Remove(this, &VirtualList::OnScrolled);
  _scroll = scroll;
  _cellTemplate = std::move(cellTemplate);
  _layout = layout;
  _layout.cellsPerLine = std::max(1, _layout.cellsPerLine);
  if (!_scroll) return;
  _scroll->SetHorizontal(_layout.axis == Axis::Horizontal);
  _scroll->SetVertical(_layout.axis == Axis::Vertical);
  _scroll->onValueChanged.Add(this, &VirtualList::OnScrolled);
  if (auto content = _scroll->content()) {
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});
  }
  NotifyDataChanged();
}

void VirtualList::SetAdapter(ListAdapter* adapter) {
  while (!_active.empty()) {
    auto holder = std::move(_active.back());
    _active.pop_back();
    Recycle(std::move(holder));
  }
  // Cells made for another adapter carry its holders' type: they go.
  for (auto& holder : _pool)
    if (holder->root) engine::Destroy(holder->root);
  _pool.clear();
  _adapter = adapter;
  NotifyDataChanged();
}

void VirtualList::NotifyDataChanged() {
  ResizeContent();
  Refresh(true);
}

glm::vec2 VirtualList::viewportSize() const {
  if (!_scroll) return {0, 0};
  auto viewport = _scroll->viewport();
  return viewport ? viewport->rect().size() : glm::vec2{0, 0};
}

glm::vec2 VirtualList::contentSize() const {
  if (!_scroll || !_scroll->content()) return {0, 0};
  return _scroll->content()->rect().size();
}

float VirtualList::lineStride() const { return _layout.cellSize[Along(_layout.axis)] + _layout.spacing[Along(_layout.axis)]; }

float VirtualList::CellStart(int index) const {
  return static_cast<float>(index / _layout.cellsPerLine) * lineStride();
}

float VirtualList::scrollOffset() const {
  if (!_scroll || !_scroll->content()) return 0.0f;
  const glm::vec2 position = _scroll->content()->anchoredPosition();
  return _layout.axis == Axis::Vertical ? position.y : -position.x;
}

void VirtualList::SetScrollOffset(float offset) {
  if (!_scroll || !_scroll->content()) return;
  offset = std::clamp(offset, 0.0f, maxScrollOffset());
  auto content = _scroll->content();
  glm::vec2 position = content->anchoredPosition();
  if (_layout.axis == Axis::Vertical)
    position.y = offset;
  else
    position.x = -offset;
  content->SetAnchoredPosition(position);
  Refresh(false);
}

float VirtualList::maxScrollOffset() const {
  const int along = Along(_layout.axis);
  return std::max(0.0f, contentSize()[along] - viewportSize()[along]);
}

std::vector<CellHolder*> VirtualList::VisibleCells() const {
  std::vector<CellHolder*> cells;
  for (const auto& holder : _active) cells.push_back(holder.get());
  return cells;
}

CellHolder* VirtualList::CellAt(int index) const {
  for (const auto& holder : _active)
    if (holder->itemIndex == index) return holder.get();
  return nullptr;
}

void VirtualList::OnScrolled(glm::vec2 /*normalized*/) { Refresh(false); }

void VirtualList::LateUpdate() {
  const int count = _adapter ? _adapter->ItemCount() : 0;
  if (count != _lastCount) {
    NotifyDataChanged();
  } else if (scrollOffset() != _lastOffset) {
    Refresh(false);
  }
}

void VirtualList::OnDestroy() {
  if (_scroll) _scroll->onValueChanged.Remove(this, &VirtualList::OnScrolled);
  _active.clear();
  _pool.clear();
}

void VirtualList::ResizeContent() {
  if (!_scroll || !_scroll->content()) return;
  const int count = _adapter ? _adapter->ItemCount() : 0;
  const int lines = (count + _layout.cellsPerLine - 1) / _layout.cellsPerLine;
  const int along = Along(_layout.axis);
  const int across = Across(_layout.axis);
  glm::vec2 size{0, 0};
  size[along] = lines > 0 ? static_cast<float>(lines) * lineStride() - _layout.spacing[along] : 0.0f;
  const int perLine = std::min(count, _layout.cellsPerLine);
  size[across] = perLine > 0 ? static_cast<float>(perLine) * (_layout.cellSize[across] + _layout.spacing[across]) -
                                   _layout.spacing[across]
                             : 0.0f;
  _scroll->content()->SetSizeDelta(size);
  // Fewer items may leave the content scrolled past its new end.
  const float offset = scrollOffset();
  if (offset > maxScrollOffset()) {
    glm::vec2 position = _scroll->content()->anchoredPosition();
    if (_layout.axis == Axis::Vertical)
      position.y = maxScrollOffset();
    else
      position.x = -maxScrollOffset();
    _scroll->content()->SetAnchoredPosition(position);
  }
}

void VirtualList::Refresh(bool rebindAll) {
  const int count = _adapter ? _adapter->ItemCount() : 0;
  _lastCount = count;
  _lastOffset = scrollOffset();
  int first = 0;
  int end = 0;
  const float stride = lineStride();
  if (count > 0 && stride > 0.0f && _scroll) {
    const int lines = (count + _layout.cellsPerLine - 1) / _layout.cellsPerLine;
    const float view = viewportSize()[Along(_layout.axis)];
    const int firstLine = std::clamp(static_cast<int>(std::floor(_lastOffset / stride)), 0, lines);
    // A line counts as shown while any of it is inside the view, the spacing after it excluded.
    const int endLine = std::clamp(
        static_cast<int>(std::ceil((_lastOffset + view + _layout.spacing[Along(_layout.axis)]) / stride)), 0, lines);
    first = firstLine * _layout.cellsPerLine;
    end = std::min(count, endLine * _layout.cellsPerLine);
  }
  for (std::size_t i = 0; i < _active.size();) {
    const int index = _active[i]->itemIndex;
    if (index < first || index >= end) {
      auto holder = std::move(_active[i]);
      _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(i));
      Recycle(std::move(holder));
    } else {
      if (rebindAll) _adapter->BindCell(*_active[i]);
      ++i;
    }
  }
  for (int index = first; index < end; ++index)
    if (!CellAt(index)) TakeCell(index);
}

void VirtualList::PlaceCell(CellHolder& holder) const {
  auto rect = holder.rectTransform();
  if (!rect) return;
  const int line = holder.itemIndex / _layout.cellsPerLine;
  const int slot = holder.itemIndex % _layout.cellsPerLine;
  const int along = Along(_layout.axis);
  const int across = Across(_layout.axis);
  glm::vec2 position{0, 0};
  position[along] = static_cast<float>(line) * lineStride();
  position[across] = static_cast<float>(slot) * (_layout.cellSize[across] + _layout.spacing[across]);
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetSizeDelta(_layout.cellSize);
  rect->SetAnchoredPosition({position.x, -position.y});
}

CellHolder& VirtualList::TakeCell(int index) {
  std::unique_ptr<CellHolder> holder;
  if (!_pool.empty()) {
    holder = std::move(_pool.back());
    _pool.pop_back();
  } else {
    holder = _adapter->CreateHolder();
    engine::Ref<engine::GameObject> content(&_scroll->content()->gameObject());
    holder->root = _cellTemplate ? engine::Instantiate(_cellTemplate, content) : CreateUiObject("Cell", content);
    EnsureRectTransform(*holder->root);
    holder->CollectViews();
    ++_created;
    _adapter->OnCellCreated(*holder);
    if (onCellCreated) onCellCreated(*holder);
  }
  holder->itemIndex = index;
  PlaceCell(*holder);
  if (holder->root) holder->root->SetActive(true);
  _adapter->BindCell(*holder);
  _active.push_back(std::move(holder));
  return *_active.back();
}

void VirtualList::Recycle(std::unique_ptr<CellHolder> holder) {
  if (holder->root) holder->root->SetActive(false);
  holder->itemIndex = -1;
  _pool.push_back(std::move(holder));
}

}  // namespace ui
