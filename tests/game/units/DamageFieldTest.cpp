// Area fields and the gun that makes them: the field grows to its maximum radius, damages each unit
// it touches once (not the unit that made it), and is destroyed at the end of its life however it
// ends; the area weapon's cycle makes one field per use at its fire point.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Scriptables/Items/AreaOfEffectItem.h"
#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Entity.h"
#include "Scripts/Units/Weapons/BaseAoeWeapon.h"
#include "Scripts/Units/Weapons/DamageField.h"
#include "anim/Animator.h"
#include "helpers/EngineTest.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"

namespace {

using namespace game;

// A unit with health alone, so any loss comes from the field.
class FieldTarget : public Entity {
 public:
  void SetGuns() override {}
  void SetActiveGun(int) override {}

 protected:
  void GunReadyCheck(WeaponStates) override {}
};

// With both flags off the field has no animation and starts growing at once.
struct FieldShape {
  bool animator = false;
  bool hasDelay = false;
};

// The field's template: a kinematic trigger sphere of radius 1, with the disappear graph if asked.
void RegisterField(const std::string& name, FieldShape shape) {
  // The builder runs at each Instantiate, long after this function has returned, so it holds its
  // own copy of the shape.
  engine::Templates::Register({name, [shape](engine::GameObject& root) {
                                 auto sphere = root.AddComponent<physics::SphereCollider>();
                                 sphere->SetRadius(1.0f);
                                 sphere->SetIsTrigger(true);
                                 // Kinematic, so forces do not move the sphere and its reach
                                 // depends on the radius alone.
                                 root.AddComponent<physics::Rigidbody>()->isKinematic = true;
                                 auto field = root.AddComponent<DamageField>();
                                 field->_hasDelay = shape.hasDelay;
                                 if (shape.animator) {
                                   // The animator is on a child, so it has to be looked up among
                                   // the field's children.
                                   auto visual = engine::GameObject::Create("Visual", engine::Ref<engine::GameObject>(&root));
                                   visual->AddComponent<anim::Animator>()->LoadController("Animations/DamageField");
                                 }
                               }});
}

class DamageFieldTest : public EngineTest {
 protected:
  DamageFieldTest() { BootEmpty(); }

  // Each collider is a 0.4 cube at the unit's own position on a child object. More than one makes
  // the same unit touch the field several times.
  engine::Ref<FieldTarget> UnitAt(const glm::vec3& position, int colliders = 1) {
    auto object = engine::GameObject::Create("Unit");
    object->transform().SetPosition(position);
    auto unit = object->AddComponent<FieldTarget>();
    unit->MaxHealth(100.0f);
    unit->CurrentHealth(100.0f);
    for (int i = 0; i < colliders; ++i) {
      auto part = engine::GameObject::Create("Part" + std::to_string(i), object);
      part->AddComponent<physics::BoxCollider>()->SetSize(glm::vec3(0.4f));
    }
    return unit;
  }
  engine::Ref<DamageField> Field(FieldShape shape, float lifetime, const engine::Ref<engine::GameObject>& origin = {}) {
    RegisterField("TestField", shape);
    auto field = engine::Templates::Instantiate("TestField")->GetComponent<DamageField>();
    // The speed of 0 keeps the field in place. An empty origin means that no unit is left out of
    // the damage.
    field->SetUpProjectile(origin, 10.0f, 0.0f, lifetime, BasicDamageType::None, DamageSourceInfo{}, true);
    return field;
  }
};

TEST_F(DamageFieldTest, GrowsAt30PerSecondAndStopsHittingBeyondRadius5) {
  auto nearUnit = UnitAt({0, 0, 2});
  // The box reaches from 4.5 to 4.9, so the sphere touches it shortly before it stops. The far
  // unit's box begins at 7.8, out of reach.
  auto edgeUnit = UnitAt({4.7f, 0, 0});
  auto farUnit = UnitAt({0, 0, -8});
  auto field = Field({}, 10.0f);
  auto sphere = field->GetComponent<physics::SphereCollider>();
  Frames(2);  // 0.5 a frame at 60 frames a second
  // From radius 1, two frames of 30 / 60 = 0.5 each give 2.
  EXPECT_NEAR(sphere->radius(), 2.0f, 1e-4);
  ASSERT_TRUE(engine->RunUntil([&] { return !sphere->enabled(); }, 1.0));
  EXPECT_GT(sphere->radius(), 5.0f);
  // The limit is tested as "above 5", so a radius of exactly 5 still grows by one more step; that
  // step is why up to 5.5 is allowed.
  EXPECT_LE(sphere->radius(), 5.0f + 0.5f + 1e-4) << "the first frame above 5 disables it";
  const float last = sphere->radius();
  // The life time of 10 s is far from over, so the radius stays the same because growing has
  // stopped and not because the field is gone.
  Frames(30);
  EXPECT_FLOAT_EQ(sphere->radius(), last);
  EXPECT_FLOAT_EQ(nearUnit->CurrentHealth(), 90.0f);
  EXPECT_FLOAT_EQ(edgeUnit->CurrentHealth(), 90.0f);
  EXPECT_FLOAT_EQ(farUnit->CurrentHealth(), 100.0f);
}

TEST_F(DamageFieldTest, EachUnitOnceAndNeverTheUnitThatMadeIt) {
  auto multi = UnitAt({0, 0, 2}, 3);
  // The maker stands in the centre and is inside the sphere from the start, so its full health can
  // only mean that it was left out.
  auto maker = UnitAt({0, 0, 0}, 2);
  auto field = Field({}, 10.0f, engine::Ref<engine::GameObject>(&maker->gameObject()));
  engine->RunFor(0.5);
  EXPECT_FLOAT_EQ(multi->CurrentHealth(), 90.0f) << "three colliders, one hit";
  EXPECT_FLOAT_EQ(maker->CurrentHealth(), 100.0f);
  // The maker is not entered in the list of hit units either.
  EXPECT_EQ(field->EntitiesHit().size(), 1u);
}

TEST_F(DamageFieldTest, AnAlienIsHitByTypedDamage) {
  auto object = engine::GameObject::Create("Alien");
  object->transform().SetPosition({0, 0, 2});
  auto alien = object->AddComponent<Alien>();
  alien->MaxHealth(100.0f);
  alien->CurrentHealth(100.0f);
  alien->IsInWeb(true);  // the typed path refuses a webbed alien; the plain one would not
  object->AddComponent<physics::BoxCollider>();
  Field({}, 10.0f);
  engine->RunFor(0.5);
  // A plain hit would have left 90, so the full health shows that the field took the typed path.
  EXPECT_FLOAT_EQ(alien->CurrentHealth(), 100.0f);
}

TEST_F(DamageFieldTest, ADelayedFieldDoesNotGrowButHitsWhatItHolds) {
  auto inside = UnitAt({0, 0, 0.8f});
  auto outside = UnitAt({0, 0, 3});
  auto field = Field({.animator = false, .hasDelay = true}, 10.0f);
  auto sphere = field->GetComponent<physics::SphereCollider>();
  // During the delay the sphere keeps its radius of 1. That already covers the near unit, whose
  // box begins at 0.6, but not the other, whose box begins at 2.8.
  engine->RunFor(0.45);
  EXPECT_FLOAT_EQ(sphere->radius(), 1.0f);
  EXPECT_FLOAT_EQ(inside->CurrentHealth(), 90.0f);
  EXPECT_FLOAT_EQ(outside->CurrentHealth(), 100.0f);
  // 0.75 s have passed and the delay is over. Growing from 1 to 2.8 at 30 a second takes 0.06 s,
  // so the next 0.2 s are ample.
  engine->RunFor(0.3);
  EXPECT_GT(sphere->radius(), 1.0f);
  engine->RunFor(0.2);
  EXPECT_FLOAT_EQ(outside->CurrentHealth(), 90.0f);
}

struct LifeCase {
  const char* name;
  bool animator;
  float lifetime;
  double gone;  // seconds after which the field's object no longer exists
};

void PrintTo(const LifeCase& c, std::ostream* out) { *out << c.name; }

class FieldLife : public DamageFieldTest, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(FieldLife, TheObjectIsDestroyedAtTheEndOfItsLife) {
  const LifeCase& c = GetParam();
  auto field = Field({.animator = c.animator}, c.lifetime);
  // Taken while the object exists; this reference turns false once the object is destroyed, which
  // is how the test sees the end.
  auto object = engine::Ref<engine::GameObject>(&field->gameObject());
  // Looks 0.05 s before and 0.05 s after the expected moment, so an end that is too early fails as
  // well as one that is too late.
  engine->RunFor(c.gone - 0.05);
  EXPECT_TRUE(object) << "still there shortly before";
  engine->RunFor(0.1);
  EXPECT_FALSE(object) << "gone at " << c.gone << " s";
}

// With a life time of 2 the disappear animation finishes first and ends the field at 1.8. A life
// time of 1 is over before that animation begins, so the timer ends the field, just as it does
// without an animator.
INSTANTIATE_TEST_SUITE_P(Fields, FieldLife,
                         ::testing::Values(LifeCase{"animator_lifetime_2_disappears_at_1_8", true, 2.0f, 1.8},
                                           LifeCase{"animator_lifetime_1_ends_at_1", true, 1.0f, 1.0},
                                           LifeCase{"no_animator_lifetime_1_ends_at_1", false, 1.0f, 1.0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DamageFieldTest, TheDisappearAnimationPlaysBeforeTheEnd) {
  auto field = Field({.animator = true}, 2.0f);
  auto animator = field->gameObject().GetComponentInChildren<anim::Animator>();
  // The animation changes between 1.15 and 1.25 s, which leaves time to play it before the field
  // goes at 1.8 s.
  engine->RunFor(1.15);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Burn"));
  engine->RunFor(0.1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Disappear"));
}

// One area weapon on an alien's object, with its field template registered under the name the gun
// asks for and its announcements recorded from after SetStats on.
class AreaWeaponTest : public DamageFieldTest {
 protected:
  AreaWeaponTest() {
    RegisterField("AlienBlast", {});
    holder = engine::GameObject::Create("Alien");
    auto point = engine::GameObject::Create("FirePoint", holder);
    // Away from the origin, so a field made at the holder's position instead of the fire point
    // would be noticed.
    point->transform().SetPosition({1, 2, 3});
    gun = holder->AddComponent<BaseAoeWeapon>();
    gun->SelectedAmmoPrefab = "AlienBlast";
    gun->FirePoint(&point->transform());
    gun->SetHolder(holder);
    auto item = std::make_shared<AreaOfEffectItem>();
    item->FriendlyID = "alien_blast";
    item->Damage = 12.0f;
    item->ShootTime = 0.5f;
    item->CoolDownTime = 1.0f;
    gun->SetStats(item);
    gun->OnStateChanged.Connect([this](WeaponStates s) { states.push_back(s); });
    gun->OnCoolDownSwipe.Connect([this](float s) { swipes.push_back(s); });
  }
  engine::Ref<engine::GameObject> holder;
  engine::Ref<BaseAoeWeapon> gun;
  std::vector<WeaponStates> states;
  std::vector<float> swipes;
};

TEST_F(AreaWeaponTest, AUseMakesAFieldAtTheFirePointWithTheItemsDamage) {
  gun->Damage = 24.0f;  // the alien's scaling
  gun->Use();
  EXPECT_EQ(states, std::vector<WeaponStates>{WeaponStates::Using});
  // The swipe covers the shoot time and the cool-down together, 0.5 + 1, and it is announced
  // before any frame has run.
  EXPECT_EQ(swipes, std::vector<float>{1.5f});
  // The field is due at the shoot time of 0.5 s, so there is none at 0.45 and one at 0.55.
  engine->RunFor(0.45);
  EXPECT_TRUE(gun->ShotProjectiles().empty());
  engine->RunFor(0.1);
  ASSERT_EQ(gun->ShotProjectiles().size(), 1u);
  const auto& field = gun->ShotProjectiles()[0];
  EXPECT_EQ(field->transform().position(), glm::vec3(1, 2, 3));
  // The field gets the 12 of the item, not the 24 set on the gun above.
  EXPECT_FLOAT_EQ(field->Damage(), 12.0f);
  EXPECT_EQ(field->Origin(), holder);
  EXPECT_FLOAT_EQ(field->LifeTime(), 2.0f);
  // 1.55 s after the use, just past the 1.5 s of the whole cycle, so Ready has been announced.
  engine->RunFor(1.0);
  EXPECT_EQ(states, (std::vector<WeaponStates>{WeaponStates::Using, WeaponStates::CoolDown, WeaponStates::Ready}));
}

TEST_F(AreaWeaponTest, TwoUsesCloseTogetherMakeTwoFields) {
  gun->Use();
  engine->RunFor(0.1);
  // The gun does not refuse a use while it is in Using. The second use runs its own cycle and
  // makes its field at 0.6 s, after the first one's at 0.5 s.
  gun->Use();
  engine->RunFor(0.6);
  EXPECT_EQ(gun->ShotProjectiles().size(), 2u);
}

TEST_F(AreaWeaponTest, ATemplateWithoutAFieldIsRefused) {
  // The builder adds nothing, so the template exists under its name but has no field component.
  engine::Templates::Register({"NotAField", [](engine::GameObject&) {}});
  gun->SelectedAmmoPrefab = "NotAField";
  gun->Use();
  // Runs past the shoot time of 0.5 s, when a field would have been made. The refusal leaves a log
  // line and no entry among the shot projectiles.
  engine->RunFor(0.6);
  EXPECT_TRUE(gun->ShotProjectiles().empty());
  EXPECT_TRUE(log.Contains("[BaseAoeWeapon] The template NotAField holds no DamageField"));
}

}  // namespace
