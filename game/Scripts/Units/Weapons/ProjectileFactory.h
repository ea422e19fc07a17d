#pragma once
// The scene's bullet pool: when it starts it makes poolSize inactive bullets per key from the key's
// template; a shot takes a stored one (or makes one when the key's stack is empty), and a bullet that
// ends comes back. A bullet is stored at most once, however often it is handed back.
#include <map>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/Core/Pools/PoolableBulletType.h"
#include "Scripts/Units/Weapons/Bullet.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace game {

class ProjectileFactory : public engine::Component {
 public:
  int poolSize = 20;
  std::map<PoolableBulletType, std::string> BulletTemplates;  // designer-set: template name per key

  // None, with an error logged, when the key has no template.
  engine::Ref<Bullet> SpawnProjectile(PoolableBulletType type, const glm::vec3& position, const glm::quat& rotation,
                                      const engine::Ref<engine::GameObject>& origin, float damage, float speed,
                                      float lifetime, BasicDamageType damageType, const DamageSourceInfo& source);
  std::size_t Stored(PoolableBulletType type) const;

 protected:
  void Start() override;

 private:
  engine::Ref<Bullet> Create(PoolableBulletType type);
  engine::Routine RestartTrails(engine::Ref<Bullet> bullet);
  void Return(IPoolable& pooled);

  std::map<PoolableBulletType, std::vector<engine::Ref<Bullet>>> _stored;
  engine::Connections _returns;  // the returns of every bullet made here
};

}  // namespace game
