#pragma once
// A virtualised scroll list or grid: only the cells that the viewport shows exist, each a copy of a
// cell template under the scroll view's content; a cell that scrolls out is kept in a pool and
// bound again to the next index that scrolls in. Lines run along the scroll axis (rows of a
// vertical list, columns of a horizontal one); a grid has several cells per line, a list one.
//
// The content's rectangle is set from the item count: anchored at the top (vertical) or the left
// (horizontal) of the viewport, its size the lines' length along the axis. The adapter says how
// many items there are, makes a holder for each new cell and binds a holder to an index.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

namespace ui {

// One cell: its root object (the template's copy) and the index it is bound to.
class CellHolder {
 public:
  virtual ~CellHolder() = default;

  engine::Ref<engine::GameObject> root;
  int itemIndex = -1;

  // Run once, after the cell is made: find the parts that binding fills.
  virtual void CollectViews() {}

  // A descendant of the root by a path of names ("Name/Text"); empty when there is none.
  engine::Ref<engine::GameObject> Find(const std::string& path) const;
  template <class T>
  engine::Ref<T> FindComponent(const std::string& path) const {
    auto object = Find(path);
    return object ? object->GetComponent<T>() : engine::Ref<T>{};
  }
  engine::Ref<RectTransform> rectTransform() const;
};

class ListAdapter {
 public:
  virtual ~ListAdapter() = default;
  virtual int ItemCount() const = 0;
  virtual std::unique_ptr<CellHolder> CreateHolder() { return std::make_unique<CellHolder>(); }
  // After CollectViews, once per new cell.
  virtual void OnCellCreated(CellHolder& /*holder*/) {}
  // The holder now shows the item at holder.itemIndex.
  virtual void BindCell(CellHolder& holder) = 0;
};

// An adapter over a plain data list.
template <class Item>
class DataListAdapter : public ListAdapter {
 public:
  std::vector<Item> Data;
  int ItemCount() const override { return static_cast<int>(Data.size()); }
};

struct ListLayout {
  Axis axis = Axis::Vertical;
  int cellsPerLine = 1;  // more than one makes a grid
  glm::vec2 cellSize{100.0f, 100.0f};
  glm::vec2 spacing{0.0f, 0.0f};
};

class VirtualList : public engine::Component {
 public:
  // The scroll view whose content holds the cells; its horizontal and vertical flags follow the
  // layout's axis.
  void Setup(const engine::Ref<ScrollRect>& scroll, engine::Template cellTemplate, const ListLayout& layout);
  // Not owned: the adapter must outlive the list or be replaced first.
  void SetAdapter(ListAdapter* adapter);
  ListAdapter* adapter() const { return _adapter; }
  const ListLayout& layout() const { return _layout; }
  engine::Ref<ScrollRect> scroll() const { return _scroll; }

  // The item count or the items changed: the content is resized and every shown cell bound again.
  void NotifyDataChanged();

  glm::vec2 viewportSize() const;
  glm::vec2 contentSize() const;
  // How far the content is scrolled from its start along the axis, 0 at the start.
  float scrollOffset() const;
  void SetScrollOffset(float offset);
  // The largest offset that keeps the viewport covered (0 when everything fits).
  float maxScrollOffset() const;
  // The length of one line along the axis, spacing included.
  float lineStride() const;
  // Where the cell of that index starts along the axis, from the content's start.
  float CellStart(int index) const;

  // The holders of the cells shown now, in no particular order.
  std::vector<CellHolder*> VisibleCells() const;
  // The holder bound to that index, or null when its cell is not shown.
  CellHolder* CellAt(int index) const;
  int pooledCount() const { return static_cast<int>(_pool.size()); }
  int createdCount() const { return _created; }

  // Raised after a cell was made and its views collected.
  std::function<void(CellHolder&)> onCellCreated;

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnScrolled(glm::vec2 normalized);
  void Refresh(bool rebindAll);
  void ResizeContent();
  void PlaceCell(CellHolder& holder) const;
  CellHolder& TakeCell(int index);
  void Recycle(std::unique_ptr<CellHolder> holder);

  engine::Ref<ScrollRect> _scroll;
  engine::Template _cellTemplate;
  ListLayout _layout;
  ListAdapter* _adapter = nullptr;
  std::vector<std::unique_ptr<CellHolder>> _active;
  std::vector<std::unique_ptr<CellHolder>> _pool;
  float _lastOffset = -1.0f;
  int _lastCount = -1;
  int _created = 0;
};

}  // namespace ui
