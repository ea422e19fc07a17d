#pragma once
// The run's physics world on Bullet: one body per enabled collider, kept in step with the scene's
// transforms, stepped in the engine's fixed step, with the trigger pairs of the last step. Only
// this layer's sources see Bullet.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/Transform.h"
#include "physics/Collider.h"
#include "physics/LayerMask.h"
#include "physics/Rigidbody.h"

namespace physics {

class World final : engine::TransformWatcher {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();

  void Add(Collider& collider);
  // Takes the collider's body out at once; the exits of its pairs go out in the next fixed step.
  void Remove(Collider& collider);
  // The rigid body was enabled or disabled: the colliders it may carry learn again what they are
  // attached to in the next look.
  void RigidbodyChanged(const Rigidbody& rigidbody);
  // The collider's shape, centre or trigger flag changed.
  void Edited(const Collider& collider);

  // Brings every body to its collider's shape, kind and transform. The bodies that move with a rigid
  // body are looked at every time; a static one only once something it depends on changed (its
  // collider, its transform or one above it, or what it may be attached to), so that a map of
  // resting triggers costs nothing while they rest. What a body is attached to is learnt again only
  // for the bodies a change concerns: a collider coming or going and the others on its object, the
  // colliders a rigid body that came or went carries, a static body that moved (it may have moved
  // under a rigid body), and the moving bodies once any object changed its parent.
  void Sync() { Sync(false, std::nullopt); }
  // As Sync, for a query that can hit only colliders on the mask's layers: a moving body on
  // another layer is left to the next look when that leaves Bullet's objects as they were.
  void SyncFor(LayerMask mask) { Sync(false, mask); }
  btCollisionWorld& collisionWorld();
  static Collider* ColliderOf(const btCollisionObject* object);
  static bool Accepts(const btCollisionObject* object, LayerMask mask, QueryTriggers triggers);

  glm::vec3 gravity{0.0f, -9.81f, 0.0f};

 private:
  enum class BodyKind { Static, Follower, Dynamic, Kinematic };
  struct Body {
    Collider* collider = nullptr;  // registered from OnEnable to OnDisable, so never dangling here
    Rigidbody* rigidbody = nullptr;  // set when this body is the rigid body's own shape
    const Rigidbody* attached = nullptr;  // the rigid body this collider moves with, if any
    BodyKind kind = BodyKind::Static;
    ShapeKind shapeKind = ShapeKind::Sphere;
    glm::vec3 halfExtents{0.0f};
    bool trigger = false;
    float mass = 0.0f;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    btTransform written;  // the pose a dynamic body last wrote to its transform
    // The transform's world stamp and the collider's centre when the body last matched its pose:
    // while both stand, the pose is the same and needs no new look.
    std::uint64_t poseStamp = 0;
    glm::vec3 poseCenter{0.0f};
    // What the rigid body's part was resolved under: the objects' parenting and the body's kind;
    // unresolved until the first look, and again after a change that concerns it.
    std::uint64_t resolvedParenting = 0;
    bool resolvedKinematic = false;
    bool unresolved = true;
    bool queued = false;   // in _pending
    bool listed = false;   // in _moving
    bool watched = false;  // in _statics, under its transform
    // The box this body last gave the broadphase (Bound), and its own box's centre at its last look.
    bool bounded = false;
    btVector3 boundMin, boundMax, lastCentre;
  };
  static void PoseMatched(Body& body);
  static bool Follows(const Body& body) { return body.kind == BodyKind::Kinematic || body.kind == BodyKind::Follower; }
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;
  struct Pair {
    Collider* a = nullptr;
    Collider* b = nullptr;
  };
  // Keeps both colliders (and their objects) readable until their exit has been delivered.
  struct KeptPair {
    std::shared_ptr<Collider> a, b;
    std::shared_ptr<engine::Object> aObject, bObject;
  };
  enum class Kind { Enter, Exit };

  void FixedStep();
  // stepping: the world's step follows at once.
  void Sync(bool stepping, std::optional<LayerMask> only);
  // Whether what the body is attached to and its rigid body's kind stand since it was resolved (a
  // body that moves with a rigid body is resolved again when an object changed its parent).
  static bool ResolutionStands(const Body& body);
  // Whether Bullet's object for the body stands as built: resolved as it stands, not queued, the
  // same mass.
  static bool BuiltStands(const Body& body);
  // Whether a look at this moving body can be put off without changing Bullet's objects: it would
  // only move it.
  bool OnlyMoves(const Body& body) const;
  // Whether a look at this moving body would find it as it was: nothing it depends on changed since
  // its last look, and the step does not move it.
  bool Unchanged(const Body& body) const;
  void Bound(Body& body);
  void WorldMoved(engine::Transform& moved) override;
  void Queue(Body& body);
  void Unresolve(Body& body) {
    body.unresolved = true;
    Queue(body);
  }
  // The other colliders on the collider's object: which of them is a rigid body's own shape may change.
  void UnresolveSiblings(const Collider& collider);
  // Keeps the body in _moving or under its transform in _statics, as its kind now says.
  void Place(Body& body);
  void Unplace(Body& body);
  void SyncBody(Body& body, bool stepping);
  void Resolve(Body& body) const;
  void Rebuild(Body& body);
  void Unlink(Body& body);
  void WriteBack(Body& body);
  // The pairs by key, each once, in key order.
  using Pairs = std::vector<std::pair<PairKey, Pair>>;
  static std::pair<PairKey, Pair> PairOf(Collider& a, Collider& b);
  // Takes the dispatcher's sensed pairs with those of Bullet's contacts into out; false, leaving
  // out alone, when they are the pairs of the last pass (those _touching holds).
  bool TouchingTriggerPairs(Pairs& out);
  // Calls f with each pair of from whose key is not in in.
  template <class F>
  static void ForEachMissing(const Pairs& from, const Pairs& in, F&& f);
  static KeptPair Keep(Collider& a, Collider& b);
  static void Deliver(Kind kind, Collider& self, Collider& other);

  std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
  class Dispatcher;
  class Simulation;
  std::unique_ptr<Dispatcher> _dispatcher;
  std::unique_ptr<btBroadphaseInterface> _broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
  std::unique_ptr<Simulation> _world;
  // Whether a body was added, taken out, rebuilt, moved or attached anew since Bullet's last pass:
  // without that, and with nothing dynamic, a pass would find the same pairs.
  bool _edited = true;
  std::unordered_map<const Collider*, std::unique_ptr<Body>> _bodies;
  std::vector<Body*> _moving;   // the bodies that move with a rigid body
  std::vector<Body*> _pending;  // new bodies, and static ones to be looked at again
  std::vector<Body*> _visit;    // a look's bodies, kept between looks for its storage
  // The static bodies by the transform they rest on, which tells this world when it moves.
  std::unordered_map<engine::Transform*, std::vector<Body*>> _statics;
  // The objects of the rigid bodies enabled or disabled since the last look.
  std::vector<engine::Ref<engine::GameObject>> _carriers;
  Pairs _touching;
  // The keys of the touching pairs as the last pass met them, before they were put in order; less
  // those of colliders taken out since, as in _touching.
  std::vector<PairKey> _found;
  Pairs _nowTouching;  // kept between steps for its storage
  std::vector<KeptPair> _vanished;
};

}  // namespace physics
