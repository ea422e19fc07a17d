// Triggers: enters and exits heard in the fixed step by both objects' listeners, each exit once,
// also when the other collider is disabled, deactivated or destroyed.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "PhysicsTest.h"
#include "physics/Physics.h"
#include "physics/TriggerListener.h"

namespace {

using physics::Collider;

struct Heard {
  std::vector<std::string> lines;
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Listener : public engine::Component, public physics::TriggerListener {
 public:
  Listener(Heard& heard, std::string label) : _heard(heard), _label(std::move(label)) {}
  void OnTriggerEnter(Collider& other) override { _heard.lines.push_back(_label + " enter " + Describe(other)); }
  void OnTriggerExit(Collider& other) override { _heard.lines.push_back(_label + " exit " + Describe(other)); }

 private:
  static std::string Describe(Collider& other) {
    return other.gameObject().name() + "/" + other.tag() + (other.IsGone() ? " (gone)" : "");
  }
  Heard& _heard;
  std::string _label;
};

// A kinematic ship walks through an invasion area (a static trigger) of a hub.
class TriggerTest : public physicstest::PhysicsTest {
 protected:
  TriggerTest() {
    hub = Place("Hub", {0, 0, 0});
    area = engine::GameObject::Create("Area", hub);
    area->SetTag("InvasionArea");
    auto trigger = area->AddComponent<physics::SphereCollider>();
    trigger->SetRadius(2.0f);
    trigger->SetIsTrigger(true);
    area->AddComponent<Listener>(heard, "area");

    ship = engine::RefTo(&Sphere("Ship", {10, 0, 0}, 0.5f, 0, "Alien")->gameObject());
    ship->AddComponent<physics::Rigidbody>()->isKinematic = true;
    ship->AddComponent<Listener>(heard, "ship");
  }
  void MoveShip(float x) { ship->transform().SetPosition({x, 0, 0}); }

 public:
  // A frame without a fixed step: what it destroys is gone by its end.
  void FrameWithoutStep() { engine->Frame(0.0); }
  Heard heard;
  engine::Ref<engine::GameObject> hub, area, ship;
};

TEST_F(TriggerTest, EnterAndExitAreHeardByBothSidesInTheFixedStep) {
  Step();
  EXPECT_TRUE(heard.Take().empty());
  MoveShip(1.0f);
  EXPECT_TRUE(heard.Take().empty()) << "nothing before the step";
  Step();
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"area enter Ship/Alien", "ship enter Area/InvasionArea"}));
  MoveShip(-1.0f);
  Step(3);
  EXPECT_TRUE(heard.Take().empty()) << "staying inside says nothing";
  MoveShip(-10.0f);
  Step();
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"area exit Ship/Alien", "ship exit Area/InvasionArea"}));
  Step(3);
  EXPECT_TRUE(heard.Take().empty());
}

TEST_F(TriggerTest, TheStaticSideAloneNeverPairs) {
  // Two static colliders meet no one: pairs need a rigid body on one side.
  Sphere("Rock", {0, 0, 0}, 1.0f);
  Step(2);
  EXPECT_TRUE(heard.Take().empty());
}

// Each way the area can vanish while the ship is inside ends the pair once, in the next step.
struct VanishCase {
  std::string name;
  std::function<void(TriggerTest&)> vanish;
  std::vector<std::string> heard;  // the area's object hears it too while it stays active
  std::function<void(TriggerTest&)> restore;  // brings the area back, when it can come back
};
void PrintTo(const VanishCase& c, std::ostream* out) { *out << c.name; }

class TriggerVanishTest : public TriggerTest, public ::testing::WithParamInterface<VanishCase> {};

TEST_P(TriggerVanishTest, TheShipHearsOneExitAndEntersAgainWhenTheAreaReturns) {
  const VanishCase& c = GetParam();
  MoveShip(0.5f);
  Step();
  heard.Take();
  c.vanish(*this);
  EXPECT_TRUE(heard.Take().empty()) << "exits wait for the fixed step";
  Step();
  EXPECT_EQ(heard.Take(), c.heard);
  Step(3);
  EXPECT_TRUE(heard.Take().empty()) << "an exit is reported once";
  if (!c.restore) return;
  c.restore(*this);
  Step();
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"area enter Ship/Alien", "ship enter Area/InvasionArea"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerVanishTest,
    ::testing::Values(
        VanishCase{"HubDeactivated", [](TriggerTest& t) { t.hub->SetActive(false); },
                   {"ship exit Area/InvasionArea"},
                   [](TriggerTest& t) { t.hub->SetActive(true); }},
        VanishCase{"ColliderDisabled",
                   [](TriggerTest& t) { t.area->GetComponent<physics::SphereCollider>()->SetEnabled(false); },
                   {"area exit Ship/Alien", "ship exit Area/InvasionArea"},
                   [](TriggerTest& t) { t.area->GetComponent<physics::SphereCollider>()->SetEnabled(true); }},
        VanishCase{"HubDestroyed",
                   [](TriggerTest& t) {
                     engine::Destroy(t.hub);
                     t.FrameWithoutStep();
                   },
                   {"ship exit Area/InvasionArea (gone)"}, nullptr},
        VanishCase{"ColliderDestroyedAtOnce",
                   [](TriggerTest& t) { engine::DestroyImmediate(*t.area->GetComponent<physics::SphereCollider>()); },
                   {"area exit Ship/Alien", "ship exit Area/InvasionArea (gone)"}, nullptr}),
    [](const auto& info) { return info.param.name; });

// The ship rests at x = 5, beside the area, while both settle (the steps find nothing new); then one
// change to the resting area (which no rigid body moves) or to the resting ship brings them
// together, and the next step pairs them.
struct ReachCase {
  std::string name;
  std::function<void(TriggerTest&)> change;
};
void PrintTo(const ReachCase& c, std::ostream* out) { *out << c.name; }

class SettledChange : public TriggerTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(SettledChange, IsMetInTheNextStep) {
  MoveShip(5.0f);
  Step(3);
  ASSERT_TRUE(heard.Take().empty());
  GetParam().change(*this);
  Step();
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"area enter Ship/Alien", "ship enter Area/InvasionArea"}));
}

INSTANTIATE_TEST_SUITE_P(
    AreaChanges, SettledChange,
    ::testing::Values(
        ReachCase{"HubMoved", [](TriggerTest& t) { t.hub->transform().SetPosition({4, 0, 0}); }},
        ReachCase{"HubScaled", [](TriggerTest& t) { t.hub->transform().SetLocalScale({3, 3, 3}); }},
        ReachCase{"AreaMovedUnderItsHub", [](TriggerTest& t) { t.area->transform().SetLocalPosition({4, 0, 0}); }},
        ReachCase{"RadiusGrown",
                  [](TriggerTest& t) { t.area->GetComponent<physics::SphereCollider>()->SetRadius(5.0f); }},
        ReachCase{"CentreMoved",
                  [](TriggerTest& t) { t.area->GetComponent<physics::SphereCollider>()->SetCenter({4, 0, 0}); }},
        ReachCase{"MovedUnderAnotherParent",
                  [](TriggerTest& t) {
                    auto other = engine::GameObject::Create("Other");
                    other->transform().SetPosition({5, 0, 0});
                    t.area->SetParent(other, false);
                  }}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    ShipChanges, SettledChange,
    ::testing::Values(
        // The ray brings the ship's body to its new place before the step does.
        ReachCase{"MovedAndLookedAtByARay",
                  [](TriggerTest& t) {
                    t.ship->transform().SetPosition({1, 0, 0});
                    EXPECT_TRUE(physics::Physics::Raycast({{1, 5, 0}, {0, -1, 0}}, 10.0f).has_value());
                  }},
        ReachCase{"RadiusGrown",
                  [](TriggerTest& t) { t.ship->GetComponent<physics::SphereCollider>()->SetRadius(3.5f); }},
        ReachCase{"Scaled", [](TriggerTest& t) { t.ship->transform().SetLocalScale({7, 7, 7}); }},
        ReachCase{"CentreMoved",
                  [](TriggerTest& t) { t.ship->GetComponent<physics::SphereCollider>()->SetCenter({-4, 0, 0}); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(TriggerTest, AChildMovedToAnotherRigidBodyMeetsItsFormerSiblingsWhereItStands) {
  // The colliders of one body never meet; handed to another body in the same place, the rock is
  // still where it was, but now it meets the sensor.
  auto sensor = engine::GameObject::Create("Sensor", ship);
  sensor->AddComponent<Listener>(heard, "sensor");
  auto trigger = sensor->AddComponent<physics::SphereCollider>();
  trigger->SetRadius(0.5f);
  trigger->SetIsTrigger(true);
  auto rock = engine::GameObject::Create("Rock", ship);
  rock->AddComponent<physics::SphereCollider>()->SetRadius(0.5f);
  auto other = Place("Other", {10, 0, 0});
  other->AddComponent<physics::Rigidbody>()->isKinematic = true;
  Step(3);
  ASSERT_TRUE(heard.Take().empty());
  rock->SetParent(other);
  Step();
  auto lines = heard.Take();
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"sensor enter Rock/Untagged", "ship enter Rock/Untagged"}));
}

TEST_F(TriggerTest, ARestingColliderPairsOnceARigidBodyCarriesIt) {
  auto carrier = Place("Carrier", {0, 0, 0});
  auto rock = engine::GameObject::Create("Rock", carrier);
  rock->AddComponent<physics::SphereCollider>()->SetRadius(0.5f);
  Step(2);
  ASSERT_TRUE(heard.Take().empty()) << "two static colliders never meet";
  carrier->AddComponent<physics::Rigidbody>()->isKinematic = true;
  Step();
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"area enter Rock/Untagged"}));
}

TEST_F(TriggerTest, TheShipVanishingTellsTheAreaOnce) {
  MoveShip(0.5f);
  Step();
  heard.Take();
  ship->SetActive(false);
  Step(2);
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"area exit Ship/Alien"}));
}

TEST_F(TriggerTest, AListenerThatSwitchesTheAreaOffOnEnterHearsTheExitNextStep) {
  struct Switcher : engine::Component, physics::TriggerListener {
    engine::Ref<engine::GameObject> target;
    void OnTriggerEnter(Collider&) override { target->SetActive(false); }
  };
  ship->AddComponent<Switcher>()->target = hub;
  MoveShip(0.5f);
  Step();
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"area enter Ship/Alien", "ship enter Area/InvasionArea"}));
  Step();
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"ship exit Area/InvasionArea"}));
}

// The ship inside the area is switched off and on again one way or another; each switch is heard
// in the next step, and a query finds the ship again as soon as it is back, before any step.
struct SwitchCase {
  std::string name;
  std::function<void(TriggerTest&, bool)> set;  // on or off
  std::vector<std::string> off;                 // what the step after the switch off tells
  bool leaves;  // whether it takes the ship's collider out, so that off and on again is a new pair
};
void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class ShipSwitchTest : public TriggerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ShipSwitchTest, IsFoundAndPairedAgainOnceBack) {
  const SwitchCase& c = GetParam();
  const std::vector<std::string> enter{"area enter Ship/Alien", "ship enter Area/InvasionArea"};
  const engine::Ray down{{0.5f, 5, 0}, {0, -1, 0}};
  MoveShip(0.5f);
  Step();
  ASSERT_EQ(heard.Take(), enter);
  for (int round = 0; round < 2; ++round) {
    c.set(*this, false);
    Step();
    EXPECT_EQ(heard.Take(), c.off) << "round " << round;
    c.set(*this, true);
    const auto hit = physics::Physics::Raycast(down, 10.0f, physics::kAllLayers, physics::QueryTriggers::Ignore);
    ASSERT_TRUE(hit.has_value()) << "round " << round;
    EXPECT_EQ(hit->gameObject.Get(), ship.Get());
    Step();
    EXPECT_EQ(heard.Take(), enter) << "round " << round;
  }
}

TEST_P(ShipSwitchTest, OffAndOnBetweenTwoStepsIsAnExitThenAnEnter) {
  const std::vector<std::string> again{"area exit Ship/Alien", "ship exit Area/InvasionArea", "area enter Ship/Alien",
                                       "ship enter Area/InvasionArea"};
  MoveShip(0.5f);
  Step();
  heard.Take();
  for (int round = 0; round < 2; ++round) {
    GetParam().set(*this, false);
    GetParam().set(*this, true);
    Step();
    EXPECT_EQ(heard.Take(), GetParam().leaves ? again : std::vector<std::string>{}) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Switches, ShipSwitchTest,
    ::testing::Values(
        SwitchCase{"ObjectDeactivated", [](TriggerTest& t, bool on) { t.ship->SetActive(on); },
                   {"area exit Ship/Alien"}, true},
        SwitchCase{"ColliderDisabled",
                   [](TriggerTest& t, bool on) { t.ship->GetComponent<physics::SphereCollider>()->SetEnabled(on); },
                   {"area exit Ship/Alien", "ship exit Area/InvasionArea"}, true},
        // Without its rigid body the ship is static, and two static colliders never meet.
        SwitchCase{"RigidbodyDisabled",
                   [](TriggerTest& t, bool on) { t.ship->GetComponent<physics::Rigidbody>()->SetEnabled(on); },
                   {"area exit Ship/Alien", "ship exit Area/InvasionArea"}, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(TriggerTest, ARestingColliderMovedUnderARigidBodyMovesWithIt) {
  auto carrier = Place("Carrier", {0, 0, 0});
  carrier->AddComponent<physics::Rigidbody>()->isKinematic = true;
  auto rock = Sphere("Rock", {0.5f, 0, 0}, 0.5f);
  Step(2);
  ASSERT_TRUE(heard.Take().empty()) << "two static colliders never meet";
  rock->gameObject().SetParent(carrier);
  Step();
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"area enter Rock/Untagged"}));
  rock->gameObject().SetParent({});
  Step();
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"area exit Rock/Untagged"})) << "static again";
}

TEST_F(TriggerTest, ADisabledListenerHearsNothing) {
  ship->GetComponent<Listener>()->SetEnabled(false);
  MoveShip(0.5f);
  Step();
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"area enter Ship/Alien"}));
}

TEST_F(TriggerTest, ChildCollidersReportToTheRigidBodysObjectToo) {
  // The ship's sensor is a child trigger; the body's object hears it as well as the child's own, and
  // the colliders of one body never meet each other.
  auto sensor = engine::GameObject::Create("Sensor", ship);
  sensor->AddComponent<Listener>(heard, "sensor");
  auto s = sensor->AddComponent<physics::SphereCollider>();
  s->SetRadius(0.5f);
  s->SetIsTrigger(true);
  auto rock = Sphere("Rock", {20, 0, 0}, 0.5f);
  MoveShip(20.0f);
  Step();
  auto lines = heard.Take();
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"sensor enter Rock/Untagged", "ship enter Rock/Untagged"}));
}

}  // namespace

// The ship moves fast (up to metres a step), turns, stops short and jumps; its pairs follow its
// shape, not the room the broadphase keeps for its moves. Each step's x, then what that step told.
struct PathCase {
  std::string name;
  std::vector<float> xs;
  std::vector<std::string> told;  // per step: "", "enter" or "exit"
};
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

// With a ray between the steps that cannot hit the ship, so the ship's look waits for the step.
class ShipPathTest : public TriggerTest, public ::testing::WithParamInterface<std::tuple<PathCase, bool>> {};

TEST_P(ShipPathTest, PairsOnlyWhileTheShapesTouch) {
  const auto& [path, rayBetween] = GetParam();
  Step();
  heard.Take();
  const std::vector<std::string> enter{"area enter Ship/Alien", "ship enter Area/InvasionArea"};
  const std::vector<std::string> exit{"area exit Ship/Alien", "ship exit Area/InvasionArea"};
  for (std::size_t i = 0; i < path.xs.size(); ++i) {
    MoveShip(path.xs[i]);
    if (rayBetween) physics::Physics::Raycast({{0, 5, 0}, {0, -1, 0}}, 10.0f, physics::LayerBit(5));
    Step();
    const std::string& told = path.told[i];
    EXPECT_EQ(heard.Take(), told == "enter" ? enter : told == "exit" ? exit : std::vector<std::string>{})
        << "step " << i << " at x = " << path.xs[i];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ShipPathTest,
    ::testing::Combine(
        ::testing::Values(
            PathCase{"ThroughAtSpeed", {6, 2.6f, 2.4f, 0, -2.4f, -2.6f, -6}, {"", "", "enter", "", "", "exit", ""}},
            PathCase{"StopsJustShort", {8, 6, 4, 2.6f, 2.6f, 2.6f, 8}, {"", "", "", "", "", "", ""}},
            PathCase{"TurnsBackInside", {6, 2.4f, 2.0f, 2.4f, 2.6f, 6}, {"", "enter", "", "", "exit", ""}},
            PathCase{"CreepsIn", {2.56f, 2.53f, 2.47f, 2.53f}, {"", "", "enter", "exit"}},
            PathCase{"JumpsInAndOut", {100, 0, 100, -100, 0}, {"", "enter", "exit", "", "enter"}},
            PathCase{"TurnsAgainstItsMoves", {6, 9, 12, 2.4f}, {"", "", "", "enter"}}),
        ::testing::Bool()),
    [](const auto& info) {
      return std::get<0>(info.param).name + (std::get<1>(info.param) ? "WithARayBetween" : "");
    });

namespace {

// A kinematic ship (a sphere of radius 0.5, or a unit box) walks past a static area of another
// shape, the trigger on one side; each step's place, then what the ship heard in that step.
struct ShapeCase {
  std::string name;
  bool areaIsBox;         // a box of size 2 (under areaScale, turned areaTurn degrees about y), else a sphere of radius 1
  glm::vec3 areaScale;
  float areaTurn;
  bool areaIsTrigger;     // else the ship is the trigger
  bool shipIsBox;
  std::vector<glm::vec3> at;
  std::vector<std::string> told;  // per step: "", "enter" or "exit"
};
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class TriggerShapeTest : public physicstest::PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(TriggerShapeTest, PairsOnlyWhileTheShapesTouch) {
  const ShapeCase& c = GetParam();
  auto area = Place("Area", {0, 0, 0});
  area->transform().SetLocalScale(c.areaScale);
  area->transform().SetRotation(glm::angleAxis(glm::radians(c.areaTurn), glm::vec3(0, 1, 0)));
  engine::Ref<Collider> areaShape;
  if (c.areaIsBox) {
    auto box = area->AddComponent<physics::BoxCollider>();
    box->SetSize({2, 2, 2});
    areaShape = box;
  } else {
    auto sphere = area->AddComponent<physics::SphereCollider>();
    sphere->SetRadius(1.0f);
    areaShape = sphere;
  }
  areaShape->SetIsTrigger(c.areaIsTrigger);
  auto ship = Place("Ship", {10, 0, 0});
  engine::Ref<Collider> shipShape;
  if (c.shipIsBox)
    shipShape = ship->AddComponent<physics::BoxCollider>();
  else
    shipShape = ship->AddComponent<physics::SphereCollider>();
  shipShape->SetIsTrigger(!c.areaIsTrigger);
  ship->AddComponent<physics::Rigidbody>()->isKinematic = true;
  Heard heard;
  ship->AddComponent<Listener>(heard, "ship");
  Step();
  ASSERT_TRUE(heard.Take().empty());
  for (std::size_t i = 0; i < c.at.size(); ++i) {
    ship->transform().SetPosition(c.at[i]);
    Step();
    const std::string& told = c.told[i];
    EXPECT_EQ(heard.Take(), told.empty() ? std::vector<std::string>{} : std::vector<std::string>{"ship " + told + " Area/Untagged"})
        << "step " << i << " at (" << c.at[i].x << ", " << c.at[i].y << ", " << c.at[i].z << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TriggerShapeTest,
    ::testing::Values(
        ShapeCase{"SphereAtABoxsFace", true, {1, 1, 1}, 0, true, false,
                  {{1.6f, 0, 0}, {1.45f, 0, 0}, {0, 0, 0}, {1.45f, 0, 0}, {1.55f, 0, 0}}, {"", "enter", "", "", "exit"}},
        ShapeCase{"SphereTriggerAtASolidBox", true, {1, 1, 1}, 0, false, false,
                  {{0, 1.6f, 0}, {0, 1.45f, 0}, {0, -1.45f, 0}, {0, -1.55f, 0}}, {"", "enter", "", "exit"}},
        ShapeCase{"SphereAtABoxsEdge", true, {1, 1, 1}, 0, true, false,
                  {{1.4f, 0, 1.4f}, {1.3f, 0, 1.3f}, {1.4f, 0, 1.4f}}, {"", "enter", "exit"}},
        ShapeCase{"SphereAtATurnedBoxsCorner", true, {1, 1, 1}, 45, true, false,
                  {{1.95f, 0, 0}, {1.85f, 0, 0}, {1.95f, 0, 0}}, {"", "enter", "exit"}},
        ShapeCase{"SphereAtAScaledBox", true, {2, 1, 1}, 0, true, false,
                  {{2.6f, 0, 0}, {2.4f, 0, 0}, {2.6f, 0, 0}}, {"", "enter", "exit"}},
        ShapeCase{"SphereJumpsIntoABox", true, {1, 1, 1}, 0, true, false,
                  {{0, 0, 0}, {0.5f, 0, 0}, {-10, 0, 0}}, {"enter", "", "exit"}},
        ShapeCase{"SphereAtAScaledSphere", false, {2, 2, 2}, 0, true, false,
                  {{2.6f, 0, 0}, {2.4f, 0, 0}, {2.6f, 0, 0}}, {"", "enter", "exit"}},
        ShapeCase{"BoxAtASphere", false, {1, 1, 1}, 0, true, true,
                  {{1.6f, 0, 0}, {1.4f, 0, 0}, {1.6f, 0, 0}}, {"", "enter", "exit"}},
        ShapeCase{"BoxAtABox", true, {1, 1, 1}, 0, true, true,
                  {{1.6f, 0, 0}, {1.4f, 0, 0}, {1.6f, 0, 0}}, {"", "enter", "exit"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
