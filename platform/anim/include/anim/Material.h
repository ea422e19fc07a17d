#pragma once
// A material as game code sees it: a store of named float and colour values ("_Transition",
// "_OutlineColor") that shaders would read. Renderers share one material or hold their own copy.
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>

namespace anim {

class Material {
 public:
  explicit Material(std::string name) : _name(std::move(name)) {}
  static std::shared_ptr<Material> Create(std::string name) { return std::make_shared<Material>(std::move(name)); }

  const std::string& name() const { return _name; }
  bool HasProperty(const std::string& property) const;
  void SetFloat(const std::string& property, float value) { _floats[property] = value; }
  float GetFloat(const std::string& property) const;  // 0 when never set
  void SetColor(const std::string& property, const glm::vec4& value) { _colors[property] = value; }
  glm::vec4 GetColor(const std::string& property) const;  // opaque black when never set

 private:
  std::string _name;
  std::map<std::string, float> _floats;
  std::map<std::string, glm::vec4> _colors;
};

}  // namespace anim
