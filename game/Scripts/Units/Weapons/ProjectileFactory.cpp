/*
 * Keeps one stack of inactive bullets per key and moves bullets between it and the scene. Start
 * fills the stacks through Create and Return, SpawnProjectile pops or creates a bullet and sets it
 * up, and the bullet's onPoolReturn event leads back to Return.
 */
#include "Scripts/Units/Weapons/ProjectileFactory.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Template.h"

namespace game {

void ProjectileFactory::Start() {
  for (const auto& [type, name] : BulletTemplates)
    for (int i = 0; i < poolSize; ++i)
      if (auto bullet = Create(type)) Return(*bullet);
}

engine::Ref<Bullet> ProjectileFactory::Create(PoolableBulletType type) {
  const auto it = BulletTemplates.find(type);
  if (it == BulletTemplates.end()) {
    engine::Log::Error("[ProjectileFactory] No bullet template for key " + std::to_string(static_cast<int>(type)));
    return {};
  }
  const auto object = engine::Templates::Instantiate(it->second);
  const auto bullet = object ? object->GetComponent<Bullet>() : engine::Ref<Bullet>{};
  if (!bullet) {
    engine::Log::Error("[ProjectileFactory] The template " + it->second + " makes no bullet");
    return {};
  }
  bullet->SetType(PoolKey::Of(type));
  // Subscribed once, at creation; a reused bullet keeps this connection, so SpawnProjectile must
  // not subscribe again.
  _returns += bullet->onPoolReturn.Subscribe(this, &ProjectileFactory::Return);
  return bullet;
}

void ProjectileFactory::Return(IPoolable& pooled) {
  auto* bullet = dynamic_cast<Bullet*>(&pooled);
  // The key stored by SetType in Create picks the stack; a poolable that is no Bullet or has
  // another kind of key is ignored.
  const auto type = pooled.Type().As<PoolableBulletType>();
  if (!bullet || !type) return;
  bullet->OnPoolReturn();
  bullet->gameObject().SetActive(false);
  auto& stack = _stored[*type];
  const engine::Ref<Bullet> ref(bullet);
  // Handed back twice, a bullet stored twice would later fly for two shots at once.
  if (std::find(stack.begin(), stack.end(), ref) == stack.end()) stack.push_back(ref);
}

engine::Ref<Bullet> ProjectileFactory::SpawnProjectile(PoolableBulletType type, const glm::vec3& position,
                                                       const glm::quat& rotation,
                                                       const engine::Ref<engine::GameObject>& origin, float damage,
                                                       float speed, float lifetime, BasicDamageType damageType,
                                                       const DamageSourceInfo& source) {
  engine::Ref<Bullet> bullet;
  auto& stack = _stored[type];
  // A stored reference may have gone empty because its bullet was destroyed; such entries are
  // dropped until a live bullet turns up or the stack runs out.
  while (!bullet && !stack.empty()) {
    bullet = stack.back();
    stack.pop_back();
  }
  if (!bullet) bullet = Create(type);
  if (!bullet) return {};
  bullet->gameObject().SetActive(true);
  bullet->OnPoolGet();
  // Started on the factory rather than on the bullet, so the routine does not belong to an object
  // that may be deactivated before it ends.
  if (!bullet->Trails.empty()) StartCoroutine(RestartTrails(bullet));
  bullet->SetUpProjectile(origin, damage, speed, lifetime, damageType, source, true);
  bullet->SetBulletPosition(position, rotation);
  return bullet;
}

// A reused bullet would draw a streak from where it ended: its trails are cleared and held for one
// physics step, then emit from the new place.
engine::Routine ProjectileFactory::RestartTrails(engine::Ref<Bullet> bullet) {
  co_await engine::WaitForFixedUpdate{};
  if (!bullet) co_return;
  for (const auto& trail : bullet->Trails)
    if (trail) {
      trail->Clear();
      trail->SetEmitting(false);
    }
  co_await engine::WaitForFixedUpdate{};
  // Checked again after each wait, since the bullet can be destroyed in between.
  if (!bullet) co_return;
  for (const auto& trail : bullet->Trails)
    if (trail) trail->SetEmitting(true);
}

std::size_t ProjectileFactory::Stored(PoolableBulletType type) const {
  // Looks the key up with find, so asking about an unused key adds no empty stack.
  const auto it = _stored.find(type);
  return it == _stored.end() ? 0 : it->second.size();
}

}  // namespace game
