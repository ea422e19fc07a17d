#include "anim/Renderer.h"

namespace anim {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  _material = std::move(material);
  _ownCopy = false;
}

const std::shared_ptr<Material>& Renderer::material() {
  if (_material && !_ownCopy) {
    _material = std::make_shared<Material>(*_material);
    _ownCopy = true;
  }
  return _material;
}

}  // namespace anim
