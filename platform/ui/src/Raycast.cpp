#include "ui/Raycast.h"

#include <algorithm>
#include <memory>

#include "Layout.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/RunState.h"
#include "ui/Canvas.h"
#include "ui/RectMask.h"
#include "ui/RectTransform.h"

namespace ui {

namespace {

struct Layer {
  int sortingOrder;
  std::vector<engine::Ref<Graphic>> graphics;
};

class DrawOrderCollector {
 public:
  void Visit(engine::GameObject& object, Layer* layer) {
    if (!object.activeSelf() || object.IsGone() || object.IsDestroyRequested()) return;
    if (const auto canvas = object.GetComponent<Canvas>()) {
      if (!canvas->enabled()) return;
      if (canvas->DrawsOwnLayer()) {
        _layers.push_back(std::make_unique<Layer>(Layer{canvas->sortingOrder(), {}}));
        layer = _layers.back().get();
      }
    }
    if (layer)
      for (auto& graphic : object.GetComponents<Graphic>())
        if (graphic->enabled()) layer->graphics.push_back(graphic);
    for (const auto& child : object.children()) Visit(*child, layer);
  }

  std::vector<engine::Ref<Graphic>> Finish() {
    std::stable_sort(_layers.begin(), _layers.end(),
                     [](const auto& a, const auto& b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<engine::Ref<Graphic>> out;
    for (const auto& layer : _layers) out.insert(out.end(), layer->graphics.begin(), layer->graphics.end());
    return out;
  }

 private:
  // Stable addresses: a layer is filled while later ones are added.
  std::vector<std::unique_ptr<Layer>> _layers;
};

bool InsideMasks(const engine::GameObject& object, const glm::vec2& point) {
  for (const engine::GameObject* o = &object; o; o = o->parentObject()) {
    const auto mask = o->GetComponent<RectMask>();
    if (!mask || !mask->enabled()) continue;
    const auto rt = o->GetComponent<RectTransform>();
    if (rt && !rt->ContainsScreenPoint(point)) return false;
  }
  return true;
}

// Nothing outside a canvas is drawn, and the scenes hold far more objects than canvases: a walk
// from the roots would meet the canvases with no canvas above them first, so the walk starts there,
// in the order it would meet them.
bool MetByTheWalk(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->parentObject())
    if (!o->activeSelf() || o->IsGone() || o->IsDestroyRequested()) return false;
  return true;
}

std::vector<engine::GameObject*> RootCanvasObjects() {
  auto canvases = engine::detail::ActiveComponentsOf<Canvas>();
  std::erase_if(canvases, [](engine::Component* c) {
    return !MetByTheWalk(c->gameObject()) || !layout::IsRootCanvas(c->gameObject());
  });
  engine::detail::SortInWalkOrder(canvases);
  std::vector<engine::GameObject*> objects;
  for (engine::Component* c : canvases)
    if (objects.empty() || objects.back() != &c->gameObject()) objects.push_back(&c->gameObject());
  return objects;
}

// Every touch looks at the whole draw order, and scripted players ask where their touches would
// land every frame while they wait: the order holds until the tree or a canvas's sorting changes.
// Beside each graphic, what a hit test reads of it; plain pointers hold as long as the order does,
// since a graphic or rectangle that goes changes the tree.
struct Drawn {
  const Graphic* graphic;
  const RectTransform* rectTransform;  // null without one
};

struct DrawOrder {
  std::uint64_t treeStamp = 0;
  std::uint64_t sortingStamp = 0;
  std::vector<engine::Ref<Graphic>> graphics;
  std::vector<Drawn> drawn;  // in the same order
};

const DrawOrder& CurrentDrawOrder() {
  auto& order = engine::RunState<DrawOrder>();
  const auto tree = engine::GameObject::TreeStamp();
  const auto sorting = Canvas::SortingStamp();
  if (order.treeStamp == tree && order.sortingStamp == sorting) return order;
  DrawOrderCollector collector;
  for (engine::GameObject* object : RootCanvasObjects()) collector.Visit(*object, nullptr);
  order.graphics = collector.Finish();
  order.drawn.clear();
  order.drawn.reserve(order.graphics.size());
  for (const auto& graphic : order.graphics) order.drawn.push_back({graphic.Get(), graphic->rectTransform().Get()});
  order.treeStamp = tree;
  order.sortingStamp = sorting;
  return order;
}

}  // namespace

std::vector<engine::Ref<Graphic>> GraphicsInDrawOrder() { return CurrentDrawOrder().graphics; }

namespace {

bool Catches(const Drawn& d, const glm::vec2& screenPoint) {
  return d.graphic->raycastTarget() && d.rectTransform && d.rectTransform->ContainsScreenPoint(screenPoint) &&
         InsideMasks(d.graphic->gameObject(), screenPoint);
}

}  // namespace

std::vector<engine::Ref<Graphic>> RaycastAll(const glm::vec2& screenPoint) {
  std::vector<engine::Ref<Graphic>> hits;
  const DrawOrder& order = CurrentDrawOrder();
  for (std::size_t i = order.drawn.size(); i-- > 0;)
    if (Catches(order.drawn[i], screenPoint)) hits.push_back(order.graphics[i]);
  return hits;
}

engine::Ref<Graphic> RaycastTop(const glm::vec2& screenPoint) {
  const DrawOrder& order = CurrentDrawOrder();
  for (std::size_t i = order.drawn.size(); i-- > 0;)
    if (Catches(order.drawn[i], screenPoint)) return order.graphics[i];
  return {};
}

}  // namespace ui
