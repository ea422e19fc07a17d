#include "World.h"

#include <algorithm>
#include <cmath>

#include "Convert.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RunState.h"
#include "engine/Time.h"
#include "physics/TriggerListener.h"

namespace physics {

namespace {

constexpr float kMinExtent = 1e-4f;
constexpr float kMinMass = 1e-4f;
constexpr float kPoseTolerance = 1e-6f;
// A body that follows its transform gives the broadphase its box stretched this many of its last
// moves ahead (up to kMaxLead metres) and kSlack around.
constexpr float kLeadSteps = 8.0f;
constexpr float kMaxLead = 1.0f;
constexpr float kSlack = 0.05f;

bool SamePose(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() <= kPoseTolerance * kPoseTolerance &&
         std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1.0f) <= kPoseTolerance;
}

btTransform PoseOf(const Collider& c) { return ToBt(c.WorldCenter(), c.transform().rotation()); }

bool Live(const engine::GameObject& go) { return !go.IsGone() && go.activeInHierarchy(); }

bool Contains(const btVector3& outerMin, const btVector3& outerMax, const btVector3& min, const btVector3& max) {
  return outerMin.x() <= min.x() && outerMin.y() <= min.y() && outerMin.z() <= min.z() && max.x() <= outerMax.x() &&
         max.y() <= outerMax.y() && max.z() <= outerMax.z();
}

// Whether two spheres, or a sphere and a box, overlap: the exact shapes Bullet keeps (a box is its
// inner box rounded by its margin, a sphere its centre rounded by its radius).
bool Overlap(const btCollisionObject& a, const btCollisionObject& b) {
  const auto* sa = static_cast<const btSphereShape*>(a.getCollisionShape());
  if (b.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    const auto* sb = static_cast<const btSphereShape*>(b.getCollisionShape());
    const btScalar distance = (a.getWorldTransform().getOrigin() - b.getWorldTransform().getOrigin()).length();
    return distance - (sa->getRadius() + sb->getRadius()) <= 0.0f;
  }
  const auto* box = static_cast<const btBoxShape*>(b.getCollisionShape());
  const btVector3 local = b.getWorldTransform().invXform(a.getWorldTransform().getOrigin());
  const btVector3& inner = box->getHalfExtentsWithoutMargin();
  btVector3 nearest = local;
  nearest.setMax(-inner);
  nearest.setMin(inner);
  return (local - nearest).length() - (sa->getRadius() + box->getMargin()) <= 0.0f;
}

bool IsSphere(const btCollisionObject& o) { return o.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE; }
bool IsBox(const btCollisionObject& o) { return o.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE; }

}  // namespace

// The colliders of one rigid body move together and never meet each other. Two solid bodies of
// which neither is dynamic push nothing and report nothing: their contact is not worked out.
// A trigger pair of spheres, or of a sphere and a box, only asks whether the shapes overlap: it is
// answered here (Sense), without Bullet's contact points, into the step's sensed pairs.
class World::Dispatcher final : public btCollisionDispatcher {
 public:
  explicit Dispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
    setNearCallback(&Dispatcher::Near);
  }
  Pairs sensed;  // the trigger pairs found touching in the step, by Sense

  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return !SameBody(a, b) && !Unseen(a, b) && btCollisionDispatcher::needsCollision(a, b);
  }
  bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
    return !SameBody(a, b) && btCollisionDispatcher::needsResponse(a, b);
  }

 private:
  static void Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto& self = static_cast<Dispatcher&>(dispatcher);
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!self.Sense(*a, *b)) defaultNearCallback(pair, dispatcher, info);
  }
  // Whether the pair is one this dispatcher answers itself; a touching one joins sensed.
  bool Sense(const btCollisionObject& a, const btCollisionObject& b) {
    const auto* x = static_cast<const Body*>(a.getUserPointer());
    const auto* y = static_cast<const Body*>(b.getUserPointer());
    if (!x || !y || (!x->trigger && !y->trigger)) return false;
    const btCollisionObject* sphere = IsSphere(a) ? &a : IsSphere(b) ? &b : nullptr;
    if (!sphere) return false;
    const btCollisionObject& other = sphere == &a ? b : a;
    if (!IsSphere(other) && !IsBox(other)) return false;
    if (needsCollision(&a, &b) && Overlap(*sphere, other)) sensed.push_back(PairOf(*x->collider, *y->collider));
    return true;
  }
  static bool SameBody(const btCollisionObject* a, const btCollisionObject* b) {
    const auto* x = static_cast<const Body*>(a->getUserPointer());
    const auto* y = static_cast<const Body*>(b->getUserPointer());
    return x && y && x->attached && x->attached == y->attached;
  }
  static bool Unseen(const btCollisionObject* a, const btCollisionObject* b) {
    const auto* x = static_cast<const Body*>(a->getUserPointer());
    const auto* y = static_cast<const Body*>(b->getUserPointer());
    return x && y && !x->trigger && !y->trigger && x->kind != BodyKind::Dynamic && y->kind != BodyKind::Dynamic;
  }
};

// Bullet's step, fitted to how this world keeps its bodies. A kinematic body's poses (now and
// interpolated) are always set together (SyncBody), so it has no velocity to work out from them.
// The bodies that follow their transforms give the broadphase their stretched boxes (Bound): a
// small fast bullet otherwise left its box, went back into the tree and searched it every step.
class World::Simulation final : public btDiscreteDynamicsWorld {
 public:
  Simulation(World& owner, btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
             btCollisionConfiguration* configuration)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), _owner(owner) {}

  // Only the moving bodies are awake: a static one rests, and its bounds follow it when it is moved
  // (SyncBody).
  void updateAabbs() override {
    for (Body* body : _owner._moving) {
      btCollisionObject* object = body->object.get();
      if (!object->isActive()) continue;
      if (Follows(*body))
        _owner.Bound(*body);
      else
        updateSingleAabb(object);
    }
  }

  // Islands and the solver move dynamic bodies only (the solver also gives them their forces and
  // gravity): without one they would find nothing to do.
  void calculateSimulationIslands() override {
    if (AnyDynamic()) btDiscreteDynamicsWorld::calculateSimulationIslands();
  }
  void solveConstraints(btContactSolverInfo& info) override {
    if (AnyDynamic()) btDiscreteDynamicsWorld::solveConstraints(info);
  }

  bool AnyDynamic() const {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
      if (!m_nonStaticRigidBodies[i]->isStaticOrKinematicObject()) return true;
    return false;
  }

 protected:
  void saveKinematicState(btScalar) override {}

 private:
  World& _owner;
};

World::World()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<Dispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<Simulation>(*this, _dispatcher.get(), _broadphase.get(), _solver.get(),
                                          _configuration.get())) {
  // Static bodies update their bounds themselves when their transform moved (Sync), so the step
  // only refreshes the moving ones.
  _world->setForceUpdateAllAabbs(false);
  _world->setGravity(ToBt(gravity));
  engine::Engine::Current().AddPhaseHook(engine::Phase::FixedStep, [this] { FixedStep(); });
}

World::~World() {
  // The colliders may already be torn down with the engine: only Bullet's own objects are freed.
  for (auto& [collider, body] : _bodies)
    if (body->object) _world->removeCollisionObject(body->object.get());
}

World& World::Current() { return engine::RunState<World>(); }

btCollisionWorld& World::collisionWorld() { return *_world; }

Collider* World::ColliderOf(const btCollisionObject* object) {
  return static_cast<Body*>(object->getUserPointer())->collider;
}

bool World::Accepts(const btCollisionObject* object, LayerMask mask, QueryTriggers triggers) {
  const auto* body = static_cast<const Body*>(object->getUserPointer());
  if (!body) return false;  // a query's own probe
  if (triggers == QueryTriggers::Ignore && body->trigger) return false;
  return InMask(mask, body->collider->layer());
}

void World::Add(Collider& collider) {
  auto& body = _bodies[&collider];
  if (!body) body = std::make_unique<Body>();
  body->collider = &collider;
  Unresolve(*body);
  UnresolveSiblings(collider);
}

void World::UnresolveSiblings(const Collider& collider) {
  for (const auto& other : collider.gameObject().GetComponents<Collider>()) {
    if (other.Get() == &collider) continue;
    if (const auto it = _bodies.find(other.Get()); it != _bodies.end()) Unresolve(*it->second);
  }
}

void World::RigidbodyChanged(const Rigidbody& rigidbody) {
  _carriers.emplace_back(&rigidbody.gameObject());
}

void World::Edited(const Collider& collider) {
  const auto it = _bodies.find(&collider);
  if (it != _bodies.end()) Queue(*it->second);
}

void World::Queue(Body& body) {
  if (body.queued) return;
  body.queued = true;
  _pending.push_back(&body);
}

void World::WorldMoved(engine::Transform& moved) {
  const auto it = _statics.find(&moved);
  if (it == _statics.end()) return;
  for (Body* body : it->second) Unresolve(*body);
}

void World::Place(Body& body) {
  if (body.kind != BodyKind::Static) {
    if (body.watched) Unplace(body);
    if (!body.listed) {
      _moving.push_back(&body);
      body.listed = true;
    }
    return;
  }
  if (body.listed) Unplace(body);
  if (body.watched) return;
  engine::Transform& t = body.collider->transform();
  _statics[&t].push_back(&body);
  t.SetWatcher(this);
  body.watched = true;
}

void World::Unplace(Body& body) {
  if (body.listed) {
    std::erase(_moving, &body);
    body.listed = false;
  }
  if (!body.watched) return;
  body.watched = false;
  engine::Transform& t = body.collider->transform();
  const auto it = _statics.find(&t);
  if (it == _statics.end()) return;
  std::erase(it->second, &body);
  if (!it->second.empty()) return;
  _statics.erase(it);
  t.SetWatcher(nullptr);
}

void World::Remove(Collider& collider) {
  auto it = _bodies.find(&collider);
  if (it == _bodies.end()) return;
  Body& body = *it->second;
  Unplace(body);
  if (body.queued) std::erase(_pending, &body);
  Unlink(body);
  _bodies.erase(it);
  std::erase_if(_touching, [&](const auto& entry) {
    const Pair& pair = entry.second;
    if (pair.a != &collider && pair.b != &collider) return false;
    _vanished.push_back(Keep(*pair.a, *pair.b));
    return true;
  });
  const std::uint64_t id = collider.InstanceId();
  std::erase_if(_found, [id](const PairKey& key) { return key.first == id || key.second == id; });
  UnresolveSiblings(collider);
}

void World::Resolve(Body& body) const {
  Collider& c = *body.collider;
  body.rigidbody = nullptr;
  body.attached = nullptr;
  body.unresolved = false;
  body.resolvedParenting = engine::GameObject::ParentingStamp();
  auto rb = c.attachedRigidbody();
  body.resolvedKinematic = rb && rb->isKinematic;
  if (!rb || !rb->isActiveAndEnabled()) {
    body.kind = BodyKind::Static;
    return;
  }
  body.attached = rb.Get();
  // The rigid body's own shape is the first enabled collider on its object; the others follow.
  Collider* primary = nullptr;
  if (&rb->gameObject() == &c.gameObject())
    for (const auto& other : c.gameObject().GetComponents<Collider>())
      if (other->enabled()) {
        primary = other.Get();
        break;
      }
  if (primary == &c) {
    body.rigidbody = rb.Get();
    body.kind = rb->isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
  } else {
    body.kind = BodyKind::Follower;
  }
}

void World::Unlink(Body& body) {
  _edited = true;
  if (body.object) _world->removeCollisionObject(body.object.get());
  body.object.reset();
  body.shape.reset();
}

void World::Rebuild(Body& body) {
  Unlink(body);
  const glm::vec3 h = glm::max(body.halfExtents, glm::vec3(kMinExtent));
  if (body.shapeKind == ShapeKind::Sphere)
    body.shape = std::make_unique<btSphereShape>(h.x);
  else
    body.shape = std::make_unique<btBoxShape>(ToBt(h));
  const btTransform pose = PoseOf(*body.collider);
  if (body.kind == BodyKind::Dynamic || body.kind == BodyKind::Kinematic) {
    const float mass = body.kind == BodyKind::Dynamic ? body.mass : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) body.shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body.shape.get(), inertia);
    info.m_startWorldTransform = pose;
    auto rigid = std::make_unique<btRigidBody>(info);
    if (body.kind == BodyKind::Kinematic)
      rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.object = std::move(rigid);
  } else {
    body.object = std::make_unique<btCollisionObject>();
    body.object->setCollisionShape(body.shape.get());
    body.object->setWorldTransform(pose);
    body.object->setCollisionFlags(body.kind == BodyKind::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                                  : btCollisionObject::CF_KINEMATIC_OBJECT);
  }
  if (body.trigger)
    body.object->setCollisionFlags(body.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  body.object->setUserPointer(&body);
  body.bounded = false;
  body.written = pose;
  PoseMatched(body);
  // Moving bodies never sleep, so a resting one keeps its trigger pairs; static ones rest and are
  // paired only with moving ones, as no two static colliders ever meet.
  if (body.kind == BodyKind::Static) {
    body.object->setActivationState(ISLAND_SLEEPING);
    _world->addCollisionObject(body.object.get(), btBroadphaseProxy::StaticFilter,
                               btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  } else {
    body.object->setActivationState(DISABLE_DEACTIVATION);
    if (auto* rigid = btRigidBody::upcast(body.object.get()))
      _world->addRigidBody(rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    else
      _world->addCollisionObject(body.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  }
}

void World::SyncBody(Body& body, bool stepping) {
  Collider& c = *body.collider;
  const BodyKind oldKind = body.kind;
  const Rigidbody* oldRigidbody = body.rigidbody;
  const Rigidbody* oldAttached = body.attached;
  if (body.unresolved || !ResolutionStands(body)) {
    Resolve(body);
    // Which of its pairs count follows what it is attached to.
    if (body.attached != oldAttached) _edited = true;
  }
  const glm::vec3 h = c.WorldHalfExtents();
  const float mass = body.rigidbody ? std::max(body.rigidbody->mass, kMinMass) : 0.0f;
  const bool rebuild = !body.object || body.kind != oldKind || body.rigidbody != oldRigidbody ||
                       body.shapeKind != c.kind() || body.trigger != c.isTrigger() || body.mass != mass ||
                       glm::any(glm::greaterThan(glm::abs(h - body.halfExtents), glm::vec3(kPoseTolerance)));
  body.shapeKind = c.kind();
  body.halfExtents = h;
  body.trigger = c.isTrigger();
  body.mass = mass;
  if (rebuild) {
    Rebuild(body);
  } else if (c.transform().worldStamp() != body.poseStamp || c.center() != body.poseCenter) {
    const btTransform pose = PoseOf(c);
    // A dynamic body is moved by the step; a transform set by someone else since is a teleport.
    const btTransform& current = body.kind == BodyKind::Dynamic ? body.written : body.object->getWorldTransform();
    if (!SamePose(pose, current)) {
      _edited = true;
      body.object->setWorldTransform(pose);
      body.object->setInterpolationWorldTransform(pose);
      body.written = pose;
      // The step brings the bounds of what follows its transform up to date itself, to the same box.
      if (!Follows(body))
        _world->updateSingleAabb(body.object.get());
      else if (!stepping)
        Bound(body);
    }
    PoseMatched(body);
  }
  if (auto* rigid = btRigidBody::upcast(body.object.get()); rigid && body.rigidbody) {
    Rigidbody& rb = *body.rigidbody;
    if (body.kind == BodyKind::Dynamic) {
      rigid->setGravity(rb.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
      rigid->setDamping(rb.drag, rb.angularDrag);
      if (rb._velocityDirty) {
        rigid->setLinearVelocity(ToBt(rb._velocity));
        rigid->setAngularVelocity(ToBt(rb._angularVelocity));
      }
      if (rb._pendingForce != glm::vec3(0.0f)) rigid->applyCentralForce(ToBt(rb._pendingForce));
    }
    rb._velocityDirty = false;
    rb._pendingForce = glm::vec3(0.0f);
  }
}

// The step moves only dynamic bodies, and those write their pose back (WriteBack): nothing else
// changes a body's pose behind its transform.
void World::PoseMatched(Body& body) {
  body.poseStamp = body.collider->transform().worldStamp();
  body.poseCenter = body.collider->center();
}

void World::Bound(Body& body) {
  btCollisionObject& object = *body.object;
  btVector3 min, max;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  // Bullet's own margin for contacts about to begin.
  const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  min -= threshold;
  max += threshold;
  const btVector3 centre = (min + max) * 0.5f;
  btVector3 lead = body.bounded ? (centre - body.lastCentre) * kLeadSteps : btVector3(0, 0, 0);
  body.lastCentre = centre;
  if (body.bounded && Contains(body.boundMin, body.boundMax, min, max)) return;
  _edited = true;
  if ((max - min).length2() >= 1e12f) {  // Bullet takes such a body out of the simulation
    body.bounded = false;
    _world->updateSingleAabb(&object);
    return;
  }
  if (lead.length2() > kMaxLead * kMaxLead) lead *= kMaxLead / lead.length();
  const btVector3 slack(kSlack, kSlack, kSlack);
  body.boundMin = min;
  body.boundMin.setMin(min + lead);
  body.boundMin -= slack;
  body.boundMax = max;
  body.boundMax.setMax(max + lead);
  body.boundMax += slack;
  _broadphase->setAabb(object.getBroadphaseHandle(), body.boundMin, body.boundMax, _dispatcher.get());
  body.bounded = true;
}

bool World::ResolutionStands(const Body& body) {
  if (body.attached && body.resolvedParenting != engine::GameObject::ParentingStamp()) return false;
  return !body.rigidbody || body.resolvedKinematic == body.rigidbody->isKinematic;
}

bool World::BuiltStands(const Body& body) {
  if (body.queued || !body.object || !ResolutionStands(body)) return false;
  return !body.rigidbody || std::max(body.rigidbody->mass, kMinMass) == body.mass;
}

bool World::OnlyMoves(const Body& body) const {
  if (!BuiltStands(body)) return false;
  const glm::vec3 h = body.collider->WorldHalfExtents();
  return !glm::any(glm::greaterThan(glm::abs(h - body.halfExtents), glm::vec3(kPoseTolerance)));
}

bool World::Unchanged(const Body& body) const {
  if (body.kind == BodyKind::Dynamic || !BuiltStands(body)) return false;
  if (const Rigidbody* rb = body.rigidbody; rb && (rb->_velocityDirty || rb->_pendingForce != glm::vec3(0.0f)))
    return false;
  // The shape's size changes with the collider's values, which queue the body, or with the scale,
  // which changes the world stamp.
  return body.collider->transform().worldStamp() == body.poseStamp && body.collider->center() == body.poseCenter;
}

void World::Sync(bool stepping, std::optional<LayerMask> only) {
  // What the rigid bodies that came or went carry (their objects and those below) is queued as
  // unresolved, so that no query puts it off.
  for (const auto& carrier : _carriers)
    if (carrier)
      for (const auto& collider : carrier->GetComponentsInChildren<Collider>())
        if (const auto it = _bodies.find(collider.Get()); it != _bodies.end()) Unresolve(*it->second);
  _carriers.clear();
  // Taking a look may move a body between the lists (a kind changed).
  _visit.clear();
  for (Body* body : _moving)
    if (!Unchanged(*body) && (!only || InMask(*only, body->collider->layer()) || !OnlyMoves(*body)))
      _visit.push_back(body);
  for (Body* body : _pending) {
    body->queued = false;
    if (!body->listed) _visit.push_back(body);
  }
  _pending.clear();
  for (Body* body : _visit) {
    SyncBody(*body, stepping);
    Place(*body);
  }
}

void World::WriteBack(Body& body) {
  if (body.kind != BodyKind::Dynamic || !body.rigidbody) return;
  auto* rigid = btRigidBody::upcast(body.object.get());
  const btTransform& pose = rigid->getWorldTransform();
  Collider& c = *body.collider;
  engine::Transform& t = c.transform();
  const glm::quat rotation = ToGlm(pose.getRotation());
  t.SetRotation(rotation);
  t.SetPosition(ToGlm(pose.getOrigin()) - rotation * (c.center() * t.lossyScale()));
  body.written = PoseOf(c);
  PoseMatched(body);
  body.rigidbody->_velocity = ToGlm(rigid->getLinearVelocity());
  body.rigidbody->_angularVelocity = ToGlm(rigid->getAngularVelocity());
}

std::pair<World::PairKey, World::Pair> World::PairOf(Collider& a, Collider& b) {
  if (a.InstanceId() > b.InstanceId()) return PairOf(b, a);
  return {{a.InstanceId(), b.InstanceId()}, {&a, &b}};
}

bool World::TouchingTriggerPairs(Pairs& out) {
  Pairs& found = _dispatcher->sensed;
  const int n = _dispatcher->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
    const auto* a = static_cast<const Body*>(m->getBody0()->getUserPointer());
    const auto* b = static_cast<const Body*>(m->getBody1()->getUserPointer());
    if (!a || !b || (!a->trigger && !b->trigger)) continue;
    bool touching = false;
    for (int k = 0; k < m->getNumContacts() && !touching; ++k) touching = m->getContactPoint(k).getDistance() <= 0.0f;
    if (!touching) continue;
    found.push_back(PairOf(*a->collider, *b->collider));
  }
  // Bullet meets its pairs in the order it keeps them, which changes only as pairs come and go.
  const bool same = std::equal(found.begin(), found.end(), _found.begin(), _found.end(),
                               [](const auto& entry, const PairKey& key) { return entry.first == key; });
  if (same) {
    found.clear();
    return false;
  }
  _found.clear();
  for (const auto& entry : found) _found.push_back(entry.first);
  out.swap(found);
  found.clear();
  std::sort(out.begin(), out.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  out.erase(std::unique(out.begin(), out.end(), [](const auto& x, const auto& y) { return x.first == y.first; }),
            out.end());
  return true;
}

template <class F>
void World::ForEachMissing(const Pairs& from, const Pairs& in, F&& f) {
  auto it = in.begin();
  for (const auto& [key, pair] : from) {
    while (it != in.end() && it->first < key) ++it;
    if (it == in.end() || it->first != key) f(pair);
  }
}

World::KeptPair World::Keep(Collider& a, Collider& b) {
  return {std::static_pointer_cast<Collider>(a.shared_from_this()),
          std::static_pointer_cast<Collider>(b.shared_from_this()), a.gameObject().shared_from_this(),
          b.gameObject().shared_from_this()};
}

void World::Deliver(Kind kind, Collider& self, Collider& other) {
  engine::GameObject& go = self.gameObject();
  if (!Live(go)) return;
  std::vector<engine::Ref<engine::Component>> listeners;
  for (const auto& c : go.components()) listeners.emplace_back(c);
  if (auto rb = self.attachedRigidbody(); rb && &rb->gameObject() != &go)
    for (const auto& c : rb->gameObject().components()) listeners.emplace_back(c);
  for (const auto& ref : listeners) {
    engine::Component* c = ref.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    auto* listener = dynamic_cast<TriggerListener*>(c);
    if (!listener) continue;
    if (kind == Kind::Enter)
      listener->OnTriggerEnter(other);
    else
      listener->OnTriggerExit(other);
  }
}

void World::FixedStep() {
  Sync(true, std::nullopt);
  // Without an edit since Bullet's last pass and with nothing dynamic to move, a pass would find
  // the pairs it found then: the touching pairs stand.
  const bool pass = _edited || _world->AnyDynamic();
  if (pass) {
    _dispatcher->sensed.clear();
    // Bullet rebalances its tree of resting proxies a few leaves a pass, over all of them, each
    // time a proxy joins it; a moving body whose stretched box holds it for two passes joins it,
    // and its next box takes it out again, so with a few bodies on the move that never ended. The
    // tree stays as proxies are put in (each where it grows the tree least).
    static_cast<btDbvtBroadphase&>(*_broadphase).m_fixedleft = 0;
    _world->stepSimulation(static_cast<btScalar>(engine::Time::fixedDeltaTime()), 0);
    for (Body* body : _moving) WriteBack(*body);
    _edited = false;
  }

  // The pairs are settled before anyone hears of them, so that a listener that switches a collider
  // off ends its pairs for the next step.
  std::vector<std::pair<Kind, KeptPair>> events;
  for (auto& kept : _vanished) events.emplace_back(Kind::Exit, std::move(kept));
  _vanished.clear();
  if (pass && TouchingTriggerPairs(_nowTouching)) {
    ForEachMissing(_touching, _nowTouching,
                   [&](const Pair& pair) { events.emplace_back(Kind::Exit, Keep(*pair.a, *pair.b)); });
    ForEachMissing(_nowTouching, _touching,
                   [&](const Pair& pair) { events.emplace_back(Kind::Enter, Keep(*pair.a, *pair.b)); });
    std::swap(_touching, _nowTouching);
  }

  for (const auto& [kind, kept] : events) {
    Deliver(kind, *kept.a, *kept.b);
    Deliver(kind, *kept.b, *kept.a);
  }
}

}  // namespace physics
