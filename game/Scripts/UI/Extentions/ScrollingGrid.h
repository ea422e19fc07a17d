#pragma once
// The masked, scrolling list of cells the bag and inventory screens show their contents in.
#include <utility>

#include "engine/All.h"
#include "ui/RectMask.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/UiObject.h"
#include "ui/VirtualList.h"

namespace game::uibuild {

// Makes viewport a list of cells made from cellTemplate, laid out as layout, scrolling its
// "Content" child; the Adapter added beside it fills the cells and keeps the list as its `_list`.
template <typename Adapter>
engine::Ref<Adapter> AddScrollingGrid(engine::GameObject& viewport, engine::Template cellTemplate,
                                      const ui::ListLayout& layout) {
  viewport.AddComponent<ui::RectMask>();
  auto content = ui::CreateUiObject("Content", engine::RefTo(&viewport));
  auto scroll = viewport.AddComponent<ui::ScrollRect>();
  scroll->SetContent(content->GetComponent<ui::RectTransform>());
  auto list = viewport.AddComponent<ui::VirtualList>();
  auto adapter = viewport.AddComponent<Adapter>();
  adapter->_list = list;
  list->SetAdapter(adapter.Get());
  list->Setup(scroll, std::move(cellTemplate), layout);
  return adapter;
}

}  // namespace game::uibuild
