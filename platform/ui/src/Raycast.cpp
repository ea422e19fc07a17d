#include "ui/Raycast.h"

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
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
    const auto children = object.children();
    for (const auto& child : children) Visit(*child, layer);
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

// Every touch looks at the whole draw order, and scripted players ask where their touches would
// land every frame while they wait: the order holds until the tree or a canvas's sorting changes.
struct DrawOrder {
  std::uint64_t treeStamp = 0;
  std::uint64_t sortingStamp = 0;
  std::vector<engine::Ref<Graphic>> graphics;
};

const std::vector<engine::Ref<Graphic>>& CurrentDrawOrder() {
  auto& order = engine::RunState<DrawOrder>();
  const auto tree = engine::GameObject::TreeStamp();
  const auto sorting = Canvas::SortingStamp();
  if (order.treeStamp == tree && order.sortingStamp == sorting) return order.graphics;
  DrawOrderCollector collector;
  engine::Engine::Current().VisitRootObjects([&](engine::GameObject& object) {
    collector.Visit(object, nullptr);
    return true;
  });
  order.graphics = collector.Finish();
  order.treeStamp = tree;
  order.sortingStamp = sorting;
  return order.graphics;
}

}  // namespace

std::vector<engine::Ref<Graphic>> GraphicsInDrawOrder() { return CurrentDrawOrder(); }

namespace {

bool Catches(const Graphic& g, const glm::vec2& screenPoint) {
  if (!g.raycastTarget()) return false;
  const auto rt = g.rectTransform();
  return rt && rt->ContainsScreenPoint(screenPoint) && InsideMasks(g.gameObject(), screenPoint);
}

}  // namespace

std::vector<engine::Ref<Graphic>> RaycastAll(const glm::vec2& screenPoint) {
  std::vector<engine::Ref<Graphic>> hits;
  const auto& drawn = CurrentDrawOrder();
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
    if (Catches(**it, screenPoint)) hits.push_back(*it);
  return hits;
}

engine::Ref<Graphic> RaycastTop(const glm::vec2& screenPoint) {
  const auto& drawn = CurrentDrawOrder();
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
    if (Catches(**it, screenPoint)) return *it;
  return {};
}

}  // namespace ui
