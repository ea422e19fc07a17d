#include "Scripts/Core/Pooling/Poolable/PoolableVfx.h"

namespace game {

bool PoolableVfx::SetType(const PoolKey& key) {
  const auto type = key.As<PoolableVfxType>();
  if (type) _projectileType = *type;
  return type.has_value();
}

void PoolableVfx::SetTransform(const glm::vec3& position, const glm::quat& rotation) {
  engine::Transform& t = _selfTransform ? _selfTransform->transform() : transform();
  t.SetPosition(position);
  t.SetRotation(rotation);
  _isTransformSet = true;
}

void PoolableVfx::OnPoolGet() { StartCoroutine(Life()); }

engine::Routine PoolableVfx::Life() {
  co_await engine::WaitUntil{[this] { return _isTransformSet; }};
  if (_particle) _particle->Play();
  co_await engine::WaitUntil{[this] { return !_particle || !_particle->IsAlive(); }};
  ReturnToPool();
}

}  // namespace game
