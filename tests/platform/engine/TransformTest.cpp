// Transforms: world values composed through parents, reparenting, Euler angles and directions, and
// kept world values that follow every change above them.
#include <functional>
#include <ostream>
#include <string>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "helpers/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Transform;

constexpr float kEps = 1e-4f;

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected) {
  if (glm::all(glm::epsilonEqual(actual, expected, kEps))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// q and -q are the same rotation.
::testing::AssertionResult SameRotation(const glm::quat& a, const glm::quat& b) {
  if (std::abs(glm::dot(a, b)) > 1.0f - kEps) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ";
}

class TransformTest : public EngineTest {
 protected:
  TransformTest() {
    BootEmpty();
    parent = GameObject::Create("Parent");
    child = GameObject::Create("Child", parent);
    parent->transform().SetLocalPosition({1, 2, 3});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
  }
  engine::Ref<GameObject> parent, child;
};

TEST_F(TransformTest, WorldValuesComposeThroughTheParent) {
  Transform& t = child->transform();
  t.SetLocalPosition({0, 0, 1});
  t.SetLocalEulerAngles({30, 0, 0});
  EXPECT_TRUE(Near(t.position(), {2, 2, 3}));  // the parent's yaw turns +z into +x
  EXPECT_TRUE(SameRotation(t.rotation(), Transform::FromEuler({0, 90, 0}) * Transform::FromEuler({30, 0, 0})));

  parent->transform().SetLocalScale({2, 2, 2});
  EXPECT_TRUE(Near(t.position(), {3, 2, 3}));
  EXPECT_TRUE(Near(t.lossyScale(), {2, 2, 2}));

  t.SetPosition({0, 0, 0});
  EXPECT_TRUE(Near(t.position(), {0, 0, 0}));
  EXPECT_TRUE(Near(t.InverseTransformPoint(t.TransformPoint({1, -2, 5})), {1, -2, 5}));
  t.SetRotation(glm::quat(1, 0, 0, 0));
  EXPECT_TRUE(SameRotation(t.rotation(), glm::quat(1, 0, 0, 0)));
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOnlyWhenAsked) {
  auto other = GameObject::Create("Other");
  other->transform().SetLocalPosition({10, 0, 0});
  child->transform().SetLocalPosition({0, 0, 1});
  const glm::vec3 world = child->transform().position();
  const glm::quat worldRotation = child->transform().rotation();

  child->SetParent(other, true);
  EXPECT_TRUE(Near(child->transform().position(), world));
  EXPECT_TRUE(SameRotation(child->transform().rotation(), worldRotation));
  EXPECT_EQ(other->GetChild(0), child);
  EXPECT_EQ(parent->childCount(), 0);

  const glm::vec3 local = child->transform().localPosition();
  child->SetParent(parent, false);
  EXPECT_TRUE(Near(child->transform().localPosition(), local));

  child->SetParent({}, true);
  EXPECT_FALSE(child->parent());
  EXPECT_EQ(child->scene()->name(), "Boot");
  EXPECT_TRUE(Near(child->transform().position(), parent->transform().TransformPoint(local)));
}

TEST_F(TransformTest, ParentingUnderItsOwnDescendantIsRefused) {
  parent->SetParent(child);
  EXPECT_FALSE(parent->parent());
  EXPECT_EQ(child->parent(), parent);
  EXPECT_TRUE(log.Contains("[Engine] Cannot parent Parent under its own descendant"));
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
  struct Case {
    glm::vec3 set, read;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},       {{30, 45, 60}, {30, 45, 60}},   {{-30, 200, 10}, {330, 200, 10}},
      {{10, -90, -45}, {10, 270, 315}}, {{80, 10, 0}, {80, 10, 0}}, {{0, 360, 0}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.set.x << ", " << c.set.y << ", " << c.set.z);
    Transform& t = child->transform();
    t.SetLocalEulerAngles(c.set);
    const glm::vec3 read = t.localEulerAngles();
    // 0 and 360 are the same angle.
    EXPECT_TRUE(Near(glm::mod(read + 0.001f, 360.0f) - 0.001f, c.read));
    EXPECT_TRUE(SameRotation(Transform::FromEuler(read), Transform::FromEuler(c.set)));
    t.SetEulerAngles(c.set);
    EXPECT_TRUE(SameRotation(t.rotation(), Transform::FromEuler(c.set)));
  }
  // Looking straight up or down, yaw and roll share an axis; the rotation is what must survive.
  for (const glm::vec3 steep : {glm::vec3{90, 30, 20}, glm::vec3{-90, 30, 20}}) {
    child->transform().SetLocalEulerAngles(steep);
    const glm::vec3 read = child->transform().localEulerAngles();
    EXPECT_TRUE(SameRotation(Transform::FromEuler(read), Transform::FromEuler(steep)));
  }
}

TEST_F(TransformTest, DirectionsFollowTheRotation) {
  struct Case {
    glm::vec3 euler, forward, up, right;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
      {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
      {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}, {1, 0, 0}},  // pitching down
      {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
  };
  auto root = GameObject::Create("Root");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
    root->transform().SetEulerAngles(c.euler);
    EXPECT_TRUE(Near(root->transform().forward(), c.forward));
    EXPECT_TRUE(Near(root->transform().up(), c.up));
    EXPECT_TRUE(Near(root->transform().right(), c.right));
  }
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
  Transform& t = child->transform();
  const glm::vec3 target{4, 7, -3};
  t.LookAt(target);
  EXPECT_TRUE(Near(t.forward(), glm::normalize(target - t.position())));
  EXPECT_GT(t.up().y, 0.0f);
}

// World values kept from an earlier read must follow any change above: each case reads every level
// of a four-deep chain (so that all are kept), changes one thing, then checks the levels below
// against the locals composed afresh; a level read in between must not hide the change from the
// levels below it.
struct ChainChange {
  std::string name;
  std::function<void(GameObject& top, GameObject& middle, GameObject& low, GameObject& other)> change;
};
void PrintTo(const ChainChange& c, std::ostream* out) { *out << c.name; }

class KeptWorldValues : public EngineTest, public ::testing::WithParamInterface<ChainChange> {
 protected:
  KeptWorldValues() {
    BootEmpty();
    top = GameObject::Create("Top");
    middle = GameObject::Create("Middle", top);
    low = GameObject::Create("Low", middle);
    leaf = GameObject::Create("Leaf", low);
    other = GameObject::Create("Other");
    other->transform().SetLocalPosition({-5, 1, 0});
    other->transform().SetLocalEulerAngles({0, 0, 45});
    top->transform().SetLocalPosition({1, 2, 3});
    top->transform().SetLocalEulerAngles({0, 90, 0});
    middle->transform().SetLocalPosition({0, 0, 2});
    middle->transform().SetLocalScale({2, 2, 2});
    low->transform().SetLocalPosition({1, 0, 0});
    low->transform().SetLocalEulerAngles({30, 0, 0});
    leaf->transform().SetLocalPosition({0, 1, 1});
  }

  // The world matrix from the locals alone, nothing kept.
  static glm::mat4 Afresh(const GameObject& o) {
    const Transform& t = o.transform();
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                            glm::scale(glm::mat4(1.0f), t.localScale());
    return o.parentObject() ? Afresh(*o.parentObject()) * local : local;
  }
  static void ExpectAfresh(const GameObject& o) {
    SCOPED_TRACE(o.name());
    const glm::mat4 m = Afresh(o);
    EXPECT_TRUE(Near(o.transform().position(), glm::vec3(m[3])));
    EXPECT_TRUE(Near(o.transform().TransformPoint({1, 2, 3}), glm::vec3(m * glm::vec4(1, 2, 3, 1))));
    EXPECT_TRUE(Near(o.transform().InverseTransformPoint(glm::vec3(m * glm::vec4(1, 2, 3, 1))), {1, 2, 3}));
    EXPECT_TRUE(Near(o.transform().forward(), glm::normalize(glm::vec3(m * glm::vec4(0, 0, 1, 0)))));
  }

  engine::Ref<GameObject> top, middle, low, leaf, other;
};

TEST_P(KeptWorldValues, FollowEveryChangeAbove) {
  std::uint64_t stamps[2];
  for (const auto* o : {top.Get(), middle.Get(), low.Get(), leaf.Get()}) ExpectAfresh(*o);
  stamps[0] = leaf->transform().worldStamp();
  EXPECT_EQ(leaf->transform().worldStamp(), stamps[0]) << "reading again changes nothing";

  GetParam().change(*top, *middle, *low, *other);
  // Only the middle level is read first: its parents are composed again, the levels below not yet.
  middle->transform().position();
  ExpectAfresh(*low);
  ExpectAfresh(*leaf);
  stamps[1] = leaf->transform().worldStamp();
  EXPECT_NE(stamps[1], stamps[0]) << "the leaf's world values were composed anew";

  // A second change while the lower levels are kept again.
  GetParam().change(*top, *middle, *low, *other);
  ExpectAfresh(*leaf);
  ExpectAfresh(*low);
}

struct MoveCounter final : engine::TransformWatcher {
  void WorldMoved(Transform&) override { ++heard; }
  int heard = 0;
};

TEST_P(KeptWorldValues, TellTheLeafsWatcherOnceAfterEachRead) {
  MoveCounter watcher;
  leaf->transform().SetWatcher(&watcher);
  leaf->transform().position();
  GetParam().change(*top, *middle, *low, *other);
  EXPECT_EQ(watcher.heard, 1);
  GetParam().change(*top, *middle, *low, *other);
  EXPECT_EQ(watcher.heard, 1) << "stale since the last change: nothing new to tell until it is read";
  leaf->transform().position();
  GetParam().change(*top, *middle, *low, *other);
  EXPECT_EQ(watcher.heard, 2);
  leaf->transform().SetWatcher(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptWorldValues,
    ::testing::Values(
        ChainChange{"TopMoved",
                    [](GameObject& top, GameObject&, GameObject&, GameObject&) {
                      top.transform().SetLocalPosition(top.transform().localPosition() + glm::vec3(1, 0, 0));
                    }},
        ChainChange{"TopTurned",
                    [](GameObject& top, GameObject&, GameObject&, GameObject&) {
                      top.transform().SetLocalRotation(Transform::FromEuler({0, 30, 0}) * top.transform().localRotation());
                    }},
        ChainChange{"TopScaled",
                    [](GameObject& top, GameObject&, GameObject&, GameObject&) {
                      top.transform().SetLocalScale(top.transform().localScale() * 1.5f);
                    }},
        ChainChange{"MiddlePlacedInTheWorld",
                    [](GameObject&, GameObject& middle, GameObject&, GameObject&) {
                      middle.transform().SetPosition(middle.transform().position() + glm::vec3(0, 3, 0));
                    }},
        ChainChange{"LowTurnedByEulerAngles",
                    [](GameObject&, GameObject&, GameObject& low, GameObject&) {
                      low.transform().SetLocalEulerAngles(low.transform().localEulerAngles() + glm::vec3(0, 0, 20));
                    }},
        ChainChange{"LowMovedUnderAnotherParentKeepingItsLocals",
                    [](GameObject&, GameObject& middle, GameObject& low, GameObject& other) {
                      low.SetParent(engine::Ref<GameObject>(low.parentObject() == &middle ? &other : &middle), false);
                    }},
        ChainChange{"MiddleMadeARootKeepingItsLocals",
                    [](GameObject& top, GameObject& middle, GameObject&, GameObject&) {
                      middle.SetParent(middle.parentObject() ? engine::Ref<GameObject>{} : engine::Ref<GameObject>(&top),
                                       false);
                    }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
