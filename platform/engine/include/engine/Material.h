#pragma once
// A material as far as the game can tell: named float values that the renderer would read. Shared
// by whoever holds it.
#include <map>
#include <memory>
#include <string>

namespace engine {

class Material {
 public:
  explicit Material(std::string name = {}) : _name(std::move(name)) {}
  const std::string& name() const { return _name; }
  void SetFloat(const std::string& property, float value) {
    _floats[property] = value;
    ++_writes;
  }
  float GetFloat(const std::string& property, float fallback = 0.0f) const {
    const auto it = _floats.find(property);
    return it == _floats.end() ? fallback : it->second;
  }
  bool HasFloat(const std::string& property) const { return _floats.contains(property); }
  int writes() const { return _writes; }  // how many values were set, for tests and diagnostics

 private:
  std::string _name;
  std::map<std::string, float> _floats;
  int _writes = 0;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace engine
