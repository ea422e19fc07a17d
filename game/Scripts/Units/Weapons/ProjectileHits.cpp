/*
 * Finds the unit behind a touched collider and sends it a projectile's damage by the overload that
 * suits its type.
 */
#include "Scripts/Units/Weapons/ProjectileHits.h"

#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Player/PlayerEntity.h"
#include "Scripts/Units/Weapons/GunProjectile.h"
#include "physics/Collider.h"

namespace game {

engine::Ref<Entity> HitEntityOf(physics::Collider& other) {
  engine::GameObject* root = &other.gameObject();
  // The collider's own object comes first, then the root; parents in between are climbed past
  // without being asked for an Entity.
  if (auto entity = root->GetComponent<Entity>()) return entity;
  while (root->parentObject()) root = root->parentObject();
  return root->GetComponent<Entity>();
}

void DamageByProjectile(Entity& target, const GunProjectile& source) {
  if (auto* alien = dynamic_cast<Alien*>(&target))
    alien->TakeDamage(source.Damage(), source.DamageSource());
  else if (auto* player = dynamic_cast<PlayerEntity*>(&target))
    player->TakeDamage(source.Damage(), source);
  else
    target.TakeDamage(source.Damage());
}

}  // namespace game
