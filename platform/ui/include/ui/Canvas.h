#pragma once
// The surface widgets are drawn on. A root canvas (one with no canvas above it) covers the screen
// at its reference resolution; its widgets draw in hierarchy order, parents before children. A
// canvas nested in another draws with its parent's widgets unless it overrides the sorting; then it
// draws as a layer of its own. Layers draw by sorting order, lowest first; layers of equal order in
// scene and hierarchy order. A disabled canvas hides everything under it.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace ui {

class Canvas : public engine::Component {
 public:
  static constexpr glm::vec2 kDefaultReferenceResolution{1080.0f, 1920.0f};

  // The size of the screen in points; read on root canvases only.
  const glm::vec2& referenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(const glm::vec2& value);

  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int value);
  // Nested canvases only: draw as a layer of its own at its sorting order.
  bool overrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool value);
  // Changes whenever any canvas's sorting order or override changes.
  static std::uint64_t SortingStamp();

  bool isRootCanvas() const;
  // The top-most canvas above this one, or this one.
  engine::Ref<Canvas> rootCanvas() const;
  bool DrawsOwnLayer() const { return isRootCanvas() || _overrideSorting; }

 protected:
  void Awake() override;

 private:
  glm::vec2 _referenceResolution = kDefaultReferenceResolution;
  int _sortingOrder = 0;
  bool _overrideSorting = false;
};

}  // namespace ui
