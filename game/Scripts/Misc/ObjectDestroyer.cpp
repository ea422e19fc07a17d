#include "Scripts/Misc/ObjectDestroyer.h"

namespace game {

void ObjectDestroyer::OnEnable() { StartCoroutine(DestroyAfterLifeTime()); }

void ObjectDestroyer::OnDisable() { StopAllCoroutines(); }

engine::Routine ObjectDestroyer::DestroyAfterLifeTime() {
  co_await engine::WaitForSeconds{_lifeTime};
  engine::Destroy(gameObject());
}

}  // namespace game
