/*
 * Stores what a shot hands over and, when asked, starts the timed end that deactivates the
 * projectile instead of destroying it, so that a pool can reuse it.
 */
#include "Scripts/Units/Weapons/GunProjectile.h"

namespace game {

void GunProjectile::SetUpProjectile(const engine::Ref<engine::GameObject>& origin, float damage, float speed,
                                    float lifetime, BasicDamageType damageType, const DamageSourceInfo& damageSource,
                                    bool destroyAfterLifeTime) {
  _origin = origin;
  _damageSource = damageSource;
  Speed = speed;
  _damage = damage;
  _lifeTime = lifetime;
  _damageType = damageType;
  if (destroyAfterLifeTime) _destroyCoroutine = StartCoroutine(DestroyProjectile(lifetime));
}

engine::Routine GunProjectile::DestroyProjectile(double time) {
  co_await engine::WaitForSeconds{time};
  // Cleared before deactivation, so that a later StopTimedEnd finds no handle to a routine that is
  // already ending.
  _destroyCoroutine = {};
  gameObject().SetActive(false);
}

void GunProjectile::StopTimedEnd() {
  if (_destroyCoroutine) StopCoroutine(_destroyCoroutine);
  _destroyCoroutine = {};
}

}  // namespace game
