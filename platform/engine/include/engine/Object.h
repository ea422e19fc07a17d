#pragma once
// Base of everything the engine owns (scene objects, components, scenes). An object is owned by the
// engine's tree; others hold it through Ref<T>, which reads as empty once the object is destroyed.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return _name; }
  void SetName(std::string name);
  std::uint64_t InstanceId() const { return _id; }

  // True once the object has been torn down; it stays so even while someone still holds it.
  bool IsGone() const { return _gone; }
  // True from the moment Destroy was asked for, before the end of the frame takes it away.
  bool IsDestroyRequested() const { return _destroyRequested; }

 protected:
  explicit Object(std::string name);

 private:
  friend class Engine;
  friend class SceneManager;
  friend class GameObject;
  std::string _name;
  std::uint64_t _id;
  bool _gone = false;
  bool _destroyRequested = false;
};

}  // namespace engine
