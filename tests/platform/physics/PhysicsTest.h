/*
 * Boots an engine for each physics test and fills it with named objects. The collider helpers
 * place an object through one shared helper, add a sphere or box, size it and return the collider,
 * so that a test can go on to move it, disable it or make it a trigger. Time passes only when a
 * test steps, so a query can also be made before the first step.
 */
#pragma once
// A booted engine and helpers that place collider objects; Step runs exactly one fixed step.
#include <string>

#include <glm/glm.hpp>

#include "helpers/EngineTest.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"

namespace physicstest {

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() { BootEmpty(); }

  engine::Ref<engine::GameObject> Place(const std::string& name, const glm::vec3& at, int layer = 0,
                                        const std::string& tag = "Untagged") {
    auto go = engine::GameObject::Create(name);
    go->transform().SetPosition(at);
    go->SetLayer(layer);
    go->SetTag(tag);
    return go;
  }
  engine::Ref<physics::SphereCollider> Sphere(const std::string& name, const glm::vec3& at, float radius,
                                              int layer = 0, const std::string& tag = "Untagged") {
    auto c = Place(name, at, layer, tag)->AddComponent<physics::SphereCollider>();
    c->SetRadius(radius);
    return c;
  }
  engine::Ref<physics::BoxCollider> Box(const std::string& name, const glm::vec3& at, const glm::vec3& size,
                                        int layer = 0, const std::string& tag = "Untagged") {
    auto c = Place(name, at, layer, tag)->AddComponent<physics::BoxCollider>();
    c->SetSize(size);
    return c;
  }
  void Step(int n = 1) {
    // A frame as long as the fixed step, so frames and steps stay one to one.
    const double dt = engine::Time::fixedDeltaTime();
    for (int i = 0; i < n; ++i) engine->Frame(dt);
  }
};

}  // namespace physicstest
