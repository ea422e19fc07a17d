#pragma once
// Position, rotation and scale of a scene object, local to its parent; world values are composed
// through the parent chain on demand and kept until this transform or one above it changes (or the
// object moves under another parent). A change marks the transform and everything below it stale,
// so that reading world values, asked many times a frame, costs nothing while they hold.
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;
class Transform;

// Told when a watched transform's world values go stale: the transform, one above it, or its
// parenting changed. Called once per change after the values were last read (a stale transform
// stays quiet until someone composes it again).
class TransformWatcher {
 public:
  virtual void WorldMoved(Transform& moved) = 0;

 protected:
  ~TransformWatcher() = default;
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : _owner(owner) {}

  const glm::vec3& localPosition() const { return _localPosition; }
  void SetLocalPosition(const glm::vec3& p) {
    _localPosition = p;
    WorldChanged();
  }
  const glm::quat& localRotation() const { return _localRotation; }
  void SetLocalRotation(const glm::quat& q) {
    _localRotation = glm::normalize(q);
    WorldChanged();
  }
  const glm::vec3& localScale() const { return _localScale; }
  void SetLocalScale(const glm::vec3& s) {
    _localScale = s;
    WorldChanged();
  }

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 lossyScale() const;

  // Euler angles in degrees (pitch x, yaw y, roll z), applied in the order z, x, y.
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 forward() const;  // +z
  glm::vec3 up() const;       // +y
  glm::vec3 right() const;    // +x

  glm::mat4 localToWorld() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});
  void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }

  GameObject& gameObject() const { return _owner; }
  // Changes whenever the world values are composed anew: while it stands, they are unchanged.
  std::uint64_t worldStamp() const { return Composed().stamp; }
  // One watcher at a time, null for none: whoever keeps something in step with this transform
  // and would rather hear of its moves than look at it every frame.
  void SetWatcher(TransformWatcher* watcher) { _watcher = watcher; }
  TransformWatcher* watcher() const { return _watcher; }

  static glm::quat FromEuler(const glm::vec3& degrees);
  static glm::vec3 ToEuler(const glm::quat& q);

 private:
  friend class GameObject;
  friend class Engine;
  // The world values as last composed.
  struct World {
    glm::mat4 matrix{1.0f};
    glm::mat4 inverse{1.0f};
    bool inverseMade = false;
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::uint64_t stamp = 0;  // unique to each composition, across all transforms; 0: none yet
  };
  const Transform* ParentTransform() const;
  const World& Composed() const;
  // Marks this transform and those below it stale. A stale transform has only stale ones below
  // it (composing one composes its parents first), so the walk stops at the first stale one.
  void WorldChanged();
  GameObject& _owner;
  TransformWatcher* _watcher = nullptr;
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
  mutable bool _stale = true;
  mutable World _world;
};

}  // namespace engine
