#include "Scripts/Core/Pooling/Poolable/PoolableMapTap.h"

namespace game {

bool PoolableMapTap::SetType(const PoolKey& key) {
  const auto type = key.As<MapTapPoolType>();
  if (type) _projectileType = *type;
  return type.has_value();
}

void PoolableMapTap::SetPosition(const glm::vec3& position, const glm::quat& rotation) {
  _selfTransform->SetPosition(position);
  _selfTransform->SetRotation(rotation);
  _transformSet = true;
}

void PoolableMapTap::OnPoolGet() { StartCoroutine(Life()); }

engine::Routine PoolableMapTap::Life() {
  co_await engine::WaitUntil{[this] { return _transformSet; }};
  if (_particle) _particle->Play();
  co_await engine::WaitUntil{[this] { return !_particle || _particle->isStopped(); }};
  ReturnToPool();
}

}  // namespace game
