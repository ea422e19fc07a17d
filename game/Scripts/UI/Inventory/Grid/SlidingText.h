#pragma once
// Scrolls a name that is too long for its cell: it enters from the right and runs left at a steady
// speed, starting over once it has left on the left. Under the inventory grid it hears every cell's
// name as cells are bound: its own long name starts scrolling from the right; any other name bound
// puts its text back in place.
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game {

class InventoryGridAdapter;

class SlidingText : public engine::Component {
 public:
  // The text's width is estimated from its characters: this fraction of the font size each.
  static constexpr float AVERAGE_GLYPH_WIDTH = 0.6f;

  // Designer-set.
  engine::Ref<ui::Text> _text;
  float _scrollSpeed = 80.0f;  // units per second
  int _maxNameLength = 12;     // characters

  void ChangeName(ui::Text& text);
  bool IsScrolling() const;
  float Width() const { return _width; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<InventoryGridAdapter> _inventoryGridAdapter;
  engine::Ref<ui::RectTransform> _textRT;
  float _width = 0;
  glm::vec2 _startPos{0.0f};
};

}  // namespace game
