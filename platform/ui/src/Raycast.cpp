#include "ui/Raycast.h"

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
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

}  // namespace

std::vector<engine::Ref<Graphic>> GraphicsInDrawOrder() {
  DrawOrderCollector collector;
  engine::Engine::Current().VisitRootObjects([&](engine::GameObject& object) {
    collector.Visit(object, nullptr);
    return true;
  });
  return collector.Finish();
}

std::vector<engine::Ref<Graphic>> RaycastAll(const glm::vec2& screenPoint) {
  std::vector<engine::Ref<Graphic>> hits;
  const auto drawn = GraphicsInDrawOrder();
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    const Graphic& g = **it;
    if (!g.raycastTarget()) continue;
    const auto rt = g.rectTransform();
    if (!rt || !rt->ContainsScreenPoint(screenPoint) || !InsideMasks(g.gameObject(), screenPoint)) continue;
    hits.push_back(*it);
  }
  return hits;
}

}  // namespace ui
