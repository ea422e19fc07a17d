/*
 * Switches a button's look between active and inactive, with each kind of change behind its own
 * flag and skipped when its target is missing.
 */
#include "Scripts/UI/Inventory/InventoryButtonMain.h"

#include "engine/GameObject.h"

namespace game {

void InventoryButtonMain::SetActive(bool active) {
  Active = active;
  if (_hasTextChange && _text) {
    if (_disablingText) _text->gameObject().SetActive(active);
    _text->SetColor(active ? _textActiveColor : _textInactiveColor);
  }
  if (_hasImageChange) {
    if (_image) _image->SetSprite(active ? _activeSprite : _inactiveSprite);
    if (_hasSizeChange && _transform) {
      const glm::vec2 size = active ? _activeSize : _inactiveSize;
      // The size works as a scale factor, so 1.2 shows the object a fifth larger.
      _transform->gameObject().transform().SetLocalScale({size.x, size.y, 0.0f});
    }
  }
  if (_hasCustomLayering && _canvas) _canvas->SetSortingOrder(active ? _activeLayer : _inactiveLayer);
}

}  // namespace game
