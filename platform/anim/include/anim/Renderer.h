#pragma once
// A renderer's material slot. sharedMaterial is the material as assigned, shared with every other
// renderer that holds it; material() gives this renderer its own copy on first use, as engines do.
#include <memory>

#include "anim/Material.h"
#include "engine/Component.h"

namespace anim {

class Renderer : public engine::Component {
 public:
  const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material: a copy of the shared one, made once; empty without a material.
  const std::shared_ptr<Material>& material();
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

 private:
  std::shared_ptr<Material> _material;
  bool _ownCopy = false;
};

}  // namespace anim
