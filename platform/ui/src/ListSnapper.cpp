#include "ui/ListSnapper.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace ui {

float ListSnapper::CentredOffset(int index) const {
  if (!_list) return 0.0f;
  const int along = _list->layout().axis == Axis::Vertical ? 1 : 0;
  const float cell = _list->layout().cellSize[along];
  const float view = _list->viewportSize()[along];
  return std::clamp(_list->CellStart(index) + cell / 2.0f - view / 2.0f, 0.0f, _list->maxScrollOffset());
}

int ListSnapper::NearestIndex() const {
  if (!_list || !_list->adapter() || _list->adapter()->ItemCount() == 0) return 0;
  const auto& layout = _list->layout();
  const int along = layout.axis == Axis::Vertical ? 1 : 0;
  const float stride = _list->lineStride();
  if (stride <= 0.0f) return 0;
  const float middle = _list->scrollOffset() + _list->viewportSize()[along] / 2.0f - layout.cellSize[along] / 2.0f;
  const int lines = (_list->adapter()->ItemCount() + layout.cellsPerLine - 1) / layout.cellsPerLine;
  const int line = std::clamp(static_cast<int>(std::lround(middle / stride)), 0, lines - 1);
  return line * layout.cellsPerLine;
}

void ListSnapper::SnapTo(int index) {
  if (!_list || !_list->adapter()) return;
  const int count = _list->adapter()->ItemCount();
  if (count == 0) return;
  Begin(std::clamp(index, 0, count - 1));
}

void ListSnapper::Begin(int index) {
  _target = index;
  _from = _list->scrollOffset();
  _elapsed = 0.0f;
  _snapping = true;
  if (auto scroll = _list->scroll()) scroll->StopMovement();
}

void ListSnapper::LateUpdate() {
  if (!_list) return;
  auto scroll = _list->scroll();
  if (!scroll) return;
  if (scroll->isDragging()) {
    _snapping = false;
    _wasDragged = true;
    return;
  }
  const int along = _list->layout().axis == Axis::Vertical ? 1 : 0;
  if (_wasDragged && !_snapping && std::fabs(scroll->velocity()[along]) < _snapBelowSpeed) {
    _wasDragged = false;
    Begin(NearestIndex());
  }
  if (!_snapping) return;
  scroll->StopMovement();
  _elapsed += static_cast<float>(engine::Time::unscaledDeltaTime());
  const float t = _duration > 0.0f ? std::min(1.0f, _elapsed / _duration) : 1.0f;
  const float eased = 1.0f - (1.0f - t) * (1.0f - t);
  const float to = CentredOffset(_target);
  _list->SetScrollOffset(_from + (to - _from) * eased);
  if (t >= 1.0f) {
    _snapping = false;
    _current = _target;
    onSnapped.Invoke(_current);
  }
}

}  // namespace ui
