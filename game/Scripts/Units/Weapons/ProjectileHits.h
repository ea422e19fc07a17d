#pragma once
// The one dispatch of damage from whatever a gun launches (bullets, area fields): the unit on the
// touched collider's object or else on its root, hit as an alien by typed damage or as any other
// unit by plain damage; the player through its projectile path (parry, shield).
#include "engine/Ref.h"

namespace physics {
class Collider;
}

namespace game {

class Entity;
class GunProjectile;

engine::Ref<Entity> HitEntityOf(physics::Collider& other);
void DamageByProjectile(Entity& target, const GunProjectile& source);

}  // namespace game
