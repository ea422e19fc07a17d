/*
 * Answers ray, overlap and box sweep queries through Bullet and turns the results into engine hits
 * and references. A query refuses bad arguments with an empty result, then calls SyncFor before
 * asking Bullet, because edits to colliders are only queued until a sync. The callback structs
 * filter candidates by mask and trigger setting through World::Accepts. Lists are sorted by
 * distance or InstanceId, not left in Bullet's order.
 */
#include "physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Convert.h"
#include "World.h"
#include "engine/GameObject.h"

namespace physics {

namespace {

// Bullet works in floats: an unbounded query reaches this far.
constexpr float kFarthest = 1e6f;

// The negated test also catches NaN, so zero, negative and NaN distances all give 0, which the
// callers answer with no hit; infinity becomes 1e6, which keeps the end point finite.
float Reach(float maxDistance) {
  if (!(maxDistance > 0.0f)) return 0.0f;
  return std::min(maxDistance, kFarthest);
}

// The object must carry a Body in its user pointer, as ColliderOf reads it unchecked;
// World::Accepts has already turned away objects without one.
RaycastHit MakeHit(const btCollisionObject* object, const btVector3& point, const btVector3& normal, float distance) {
  Collider* c = World::ColliderOf(object);
  RaycastHit hit;
  hit.collider = engine::Ref<Collider>(c);
  hit.gameObject = engine::Ref<engine::GameObject>(&c->gameObject());
  hit.tag = c->tag();
  hit.point = ToGlm(point);
  // Normalizing a near-zero vector would divide by almost nothing, so such a normal is passed on
  // as it is.
  hit.normal = ToGlm(normal.fuzzyZero() ? normal : normal.normalized());
  hit.distance = distance;
  return hit;
}

bool Earlier(const RaycastHit& a, const RaycastHit& b) {
  if (a.distance != b.distance) return a.distance < b.distance;
  // Ties go to the lower InstanceId, so colliders hit at the same distance keep a definite order.
  return a.collider->InstanceId() < b.collider->InstanceId();
}

struct AllRay : btCollisionWorld::AllHitsRayResultCallback {
  AllRay(const btVector3& from, const btVector3& to, LayerMask mask, QueryTriggers triggers)
      : AllHitsRayResultCallback(from, to), mask(mask), triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return World::Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
  }
  LayerMask mask;
  QueryTriggers triggers;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
  Overlaps(const btCollisionObject* probe, LayerMask mask, QueryTriggers triggers)
      : probe(probe), mask(mask), triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return World::Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet also reports points where shapes are merely near: a distance of 0.01 is skipped,
    // while 0 (touching) and -0.01 (sunk in) count.
    if (cp.getDistance() > 0.0f) return 0;
    // Bullet may hand over the probe on either side, and the probe has no collider to look up.
    const btCollisionObject* other = a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
    found.insert(World::ColliderOf(other));
    return 0;
  }
  const btCollisionObject* probe;
  LayerMask mask;
  QueryTriggers triggers;
  std::set<Collider*> found;
};

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
  ClosestSweep(const btVector3& from, const btVector3& to, LayerMask mask, QueryTriggers triggers,
               const std::set<Collider*>& atStart)
      : ClosestConvexResultCallback(from, to), mask(mask), triggers(triggers), atStart(atStart) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return World::Accepts(object, mask, triggers) && !atStart.contains(World::ColliderOf(object));
  }
  LayerMask mask;
  QueryTriggers triggers;
  const std::set<Collider*>& atStart;
};

// Poses and shapes are read as they stand, so the caller syncs first. The probe is never added to
// the world, and the set keeps a collider once however many contact points it gives.
std::set<Collider*> Overlapping(btCollisionShape& shape, const btTransform& pose, LayerMask mask,
                                QueryTriggers triggers) {
  World& world = World::Current();
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  Overlaps result(&probe, mask, triggers);
  world.collisionWorld().contactTest(&probe, result);
  return std::move(result.found);
}

// A ray of the given reach (positive) along a direction of the given length (positive).
AllRay CastRay(const engine::Ray& ray, float reach, float length, LayerMask mask, QueryTriggers triggers) {
  World& world = World::Current();
  world.SyncFor(mask);
  const btVector3 from = ToBt(ray.origin);
  // Dividing by the length makes the reach independent of how long the direction is: (0, 0, 2)
  // with reach 10 ends 10 units away along z.
  const btVector3 to = ToBt(ray.origin + ray.direction / length * reach);
  AllRay result(from, to, mask, triggers);
  world.collisionWorld().rayTest(from, to, result);
  return result;
}

// The set is ordered by address; sorting by InstanceId gives an order that does not hang on memory
// layout.
std::vector<engine::Ref<Collider>> InCreationOrder(const std::set<Collider*>& found) {
  std::vector<Collider*> sorted(found.begin(), found.end());
  std::sort(sorted.begin(), sorted.end(), [](Collider* a, Collider* b) { return a->InstanceId() < b->InstanceId(); });
  std::vector<engine::Ref<Collider>> out;
  out.reserve(sorted.size());
  for (Collider* c : sorted) out.emplace_back(c);
  return out;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const engine::Ray& ray, float maxDistance, LayerMask mask,
                                           QueryTriggers triggers) {
  const float reach = Reach(maxDistance);
  const float length = glm::length(ray.direction);
  // A zero or NaN direction fails the length test; CastRay would otherwise divide by it.
  if (reach <= 0.0f || !(length > 0.0f)) return std::nullopt;
  AllRay result = CastRay(ray, reach, length, mask, triggers);
  // The first of all hits, as RaycastAll orders them, without making the others.
  int first = -1;
  float firstDistance = 0.0f;
  for (int i = 0; i < result.m_collisionObjects.size(); ++i) {
    // Fractions run from 0 to 1 along the ray: with reach 20, hits at 0.5 and 0.25 lie at 10 and
    // 5, and the second replaces the first.
    const float distance = result.m_hitFractions[i] * reach;
    if (first >= 0 && (distance > firstDistance ||
                       (distance == firstDistance &&
                        World::ColliderOf(result.m_collisionObjects[i])->InstanceId() >
                            World::ColliderOf(result.m_collisionObjects[first])->InstanceId())))
      continue;
    first = i;
    firstDistance = distance;
  }
  if (first < 0) return std::nullopt;
  return MakeHit(result.m_collisionObjects[first], result.m_hitPointWorld[first], result.m_hitNormalWorld[first],
                 firstDistance);
}

std::vector<RaycastHit> Physics::RaycastAll(const engine::Ray& ray, float maxDistance, LayerMask mask,
                                            QueryTriggers triggers) {
  const float reach = Reach(maxDistance);
  const float length = glm::length(ray.direction);
  if (reach <= 0.0f || !(length > 0.0f)) return {};
  AllRay result = CastRay(ray, reach, length, mask, triggers);
  std::vector<RaycastHit> hits;
  for (int i = 0; i < result.m_collisionObjects.size(); ++i)
    hits.push_back(MakeHit(result.m_collisionObjects[i], result.m_hitPointWorld[i], result.m_hitNormalWorld[i],
                           result.m_hitFractions[i] * reach));
  std::sort(hits.begin(), hits.end(), Earlier);
  return hits;
}

std::vector<engine::Ref<Collider>> Physics::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                                          QueryTriggers triggers) {
  // Negative, NaN and infinite radii find nothing, but zero is allowed and grows to 1e-4, close to
  // a point test.
  if (!(radius >= 0.0f) || !std::isfinite(radius)) return {};
  World::Current().SyncFor(mask);
  btSphereShape shape(std::max(radius, 1e-4f));
  return InCreationOrder(Overlapping(shape, btTransform(btQuaternion::getIdentity(), ToBt(center)), mask, triggers));
}

std::vector<engine::Ref<Collider>> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                                       const glm::quat& orientation, LayerMask mask,
                                                       QueryTriggers triggers) {
  // One negative or NaN half extent is enough to refuse the box; zero passes and is raised to 1e-4
  // below.
  if (!glm::all(glm::greaterThanEqual(halfExtents, glm::vec3(0.0f)))) return {};
  World::Current().SyncFor(mask);
  btBoxShape shape(ToBt(glm::max(halfExtents, glm::vec3(1e-4f))));
  return InCreationOrder(Overlapping(shape, ToBt(center, glm::normalize(orientation)), mask, triggers));
}

std::optional<RaycastHit> Physics::BoxCast(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::vec3& direction, const glm::quat& orientation,
                                           float maxDistance, LayerMask mask, QueryTriggers triggers) {
  const float reach = Reach(maxDistance);
  const float length = glm::length(direction);
  if (reach <= 0.0f || !(length > 0.0f) || !glm::all(glm::greaterThanEqual(halfExtents, glm::vec3(0.0f))))
    return std::nullopt;
  World& world = World::Current();
  world.SyncFor(mask);
  btBoxShape shape(ToBt(glm::max(halfExtents, glm::vec3(1e-4f))));
  const glm::quat q = glm::normalize(orientation);
  const btTransform from = ToBt(center, q);
  const btTransform to = ToBt(center + direction / length * reach, q);
  // Colliders the box already touches or overlaps at the start are left out of the sweep, so the
  // hit is one it newly meets.
  const std::set<Collider*> atStart = Overlapping(shape, from, mask, triggers);
  ClosestSweep result(from.getOrigin(), to.getOrigin(), mask, triggers, atStart);
  world.collisionWorld().convexSweepTest(&shape, from, to, result);
  if (!result.hasHit()) return std::nullopt;
  // The distance is how far the box's centre travelled, not how far away the hit point is:
  // fraction 0.3 of reach 10 gives 3.
  return MakeHit(result.m_hitCollisionObject, result.m_hitPointWorld, result.m_hitNormalWorld,
                 result.m_closestHitFraction * reach);
}

glm::vec3 Physics::gravity() { return World::Current().gravity; }

void Physics::SetGravity(const glm::vec3& g) {
  World::Current().gravity = g;  // bodies take it in the next step
}

}  // namespace physics
