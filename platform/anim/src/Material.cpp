#include "anim/Material.h"

namespace anim {

bool Material::HasProperty(const std::string& property) const {
  return _floats.contains(property) || _colors.contains(property);
}

float Material::GetFloat(const std::string& property) const {
  const auto it = _floats.find(property);
  return it == _floats.end() ? 0.0f : it->second;
}

glm::vec4 Material::GetColor(const std::string& property) const {
  const auto it = _colors.find(property);
  return it == _colors.end() ? glm::vec4(0.0f, 0.0f, 0.0f, 1.0f) : it->second;
}

}  // namespace anim
