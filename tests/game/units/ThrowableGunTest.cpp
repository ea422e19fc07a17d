// The thrower: slotting a throwable when the inventory has one, the drag on the drag plane, the
// flick that throws or puts back, the curved path with its charged shift and aim help, spending one
// throwable per throw and the re-arm a second later (or the empty event after the last).
#include "game/tutorial/StubTutorial.h"
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Input/PlayerInputManager.h"
#include "Scripts/Misc/Bezier.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/Units/Weapons/Grenade.h"
#include "Scripts/Units/Weapons/ThrowableGun.h"
#include "Scripts/Units/Weapons/Web.h"
#include "game/inventory/InventoryTestContent.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"

namespace {

using namespace game;

// Shared by the drag plane and the thrower's mask. If the two differed, the pointer ray would miss
// the plane and the held item could not be dragged.
constexpr int kPlaneLayer = 9;

// Fixture with the scene a throw needs: camera, hand slot, drag plane, three curve markers, a
// pointer set by the test, and the thrower. A test slots webs with Slot, then drags and releases
// with Flick, or does these steps singly when it has to change something during the drag. The
// markers stay where the throw put them, so tests read the computed curve from their positions.
// The recorders hold throws, drag changes and the times of the empty event.
class ThrowableGunTest : public InventoryTestContent {
 protected:
  ThrowableGunTest() {
    // Gravity is off and the collider is a trigger, so neither falling nor contact pushes the web
    // off its path. The single key in the speed curve gives a constant speed of 10.
    engine::Templates::Register({"PlainWeb", [](engine::GameObject& root) {
                                   auto web = root.AddComponent<Web>();
                                   auto sphere = root.AddComponent<physics::SphereCollider>();
                                   sphere->SetRadius(0.1f);
                                   sphere->SetIsTrigger(true);
                                   web->_collider = sphere;
                                   web->_rigidbody = root.AddComponent<physics::Rigidbody>();
                                   web->_rigidbody->useGravity = false;
                                   web->_speedCurve.Keys = {{0.0f, 10.0f}};
                                 }});
    camera = engine::GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    // Slot, plane and markers are not handed to the thrower; their tags are how it can find them.
    // They are therefore created before the thrower, and their tags have to match the names it
    // looks for.
    slot = Tagged("ThrowSlot", camera);
    slot->transform().SetLocalPosition({0, -0.3f, 0.8f});
    auto plane = Tagged("PointerPlain");
    plane->SetLayer(kPlaneLayer);
    plane->transform().SetPosition({0, 0, 1});
    plane->AddComponent<physics::BoxCollider>()->SetSize({10, 10, 0.02f});
    start = Tagged("BezierStart");
    mid = Tagged("BezierMid");
    end = Tagged("BezierEnd");
    input = engine::GameObject::Create("Input")->AddComponent<PlayerInputManager>();
    input->SetEnabled(false);  // the test sets the pointer itself
    // The centre of the screen looks straight ahead from the camera at the origin, so the pointer
    // meets the plane at its middle, near z = 1.
    input->SetCursorPosition({engine::Screen::width() / 2, engine::Screen::height() / 2});
    thrower = engine::GameObject::Create("Thrower", camera)->AddComponent<ThrowableGun>();
    thrower->_pointColliderLayer = physics::LayerBit(kPlaneLayer);
    thrower->SetHolder(camera);
    thrower->OnThrown.Connect([this] { ++thrown; });
    // Stores the time and not a count, so a test can measure the delay after a throw. The unscaled
    // clock is used because the delay ignores the time scale.
    thrower->OnAmmoEmpty.Connect([this] { emptyAt.push_back(engine::Time::unscaledTime()); });
    thrower->OnMovingItem.Connect([this](bool moving) { moves.push_back(moving); });
  }
  static engine::Ref<engine::GameObject> Tagged(const std::string& tag, const engine::Ref<engine::GameObject>& parent = {}) {
    auto object = engine::GameObject::Create(tag, parent);
    object->SetTag(tag);
    return object;
  }
  // With 0 webs the inventory isn't touched, but the kind is still chosen. The template name can
  // be replaced to test one that builds the wrong class.
  void Slot(int webs, const std::string& templateName = "PlainWeb") {
    if (webs > 0) Inventory().InitializeInventory({Owned("weapon_web_normal", webs)});
    thrower->SlotAmmo({templateName, ThrowableType::Web, nullptr});
  }
  // A drag from the plane's middle and a release with that average finger movement.
  void Flick(const glm::vec2& delta, int dragFrames = 5) {
    thrower->OnPointerStarted();
    Frames(dragFrames);
    // One entry makes the average equal to delta. It is written after the drag frames and just
    // before the release that reads it.
    input->_cursorDeltaHistory = {delta};
    thrower->OnPointerCanceled();
  }

  engine::Ref<engine::GameObject> camera, slot, start, mid, end;
  engine::Ref<PlayerInputManager> input;
  engine::Ref<ThrowableGun> thrower;
  int thrown = 0;
  std::vector<double> emptyAt;
  std::vector<bool> moves;
};

struct FlickCase {
  const char* name;
  glm::vec2 delta;
  bool throws;
};

void PrintTo(const FlickCase& c, std::ostream* out) { *out << c.name; }

class Flicks : public ThrowableGunTest, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(Flicks, UpwardAndStrongEnoughThrowsElseItGoesBack) {
  Slot(3);
  auto held = thrower->Ammo();
  ASSERT_TRUE(held);
  Flick(GetParam().delta);
  // The drag is announced as begun and ended whether the item is thrown or put back.
  EXPECT_EQ(moves, (std::vector<bool>{true, false}));
  if (GetParam().throws) {
    EXPECT_EQ(thrown, 1);
    EXPECT_FALSE(thrower->Ammo());
    EXPECT_EQ(held->gameObject().parentObject(), nullptr) << "it leaves the hand";
    EXPECT_TRUE(held->IsFollowingPath());
  } else {
    EXPECT_EQ(thrown, 0);
    // The same object must be back in the hand, exactly at the slot, and not a new one built from
    // the template.
    EXPECT_EQ(thrower->Ammo(), held);
    EXPECT_EQ(held->transform().position(), slot->transform().position());
  }
}

// The force is 6 times the length of the finger movement: a length of 1 gives 6, and 0.15 gives
// 0.9, which is too weak even straight up. The direction is judged by its dot product with up, so
// {0.995, 0.0998} has nearly full force but a dot of about 0.1, and is refused.
INSTANTIATE_TEST_SUITE_P(Releases, Flicks,
                         ::testing::Values(FlickCase{"straight_up_force_6", {0, 1}, true},
                                           FlickCase{"up_and_right", {0.6f, 0.8f}, true},
                                           FlickCase{"sideways_dot_0", {1, 0}, false},
                                           FlickCase{"downward", {0, -1}, false},
                                           FlickCase{"weak_force_0_9", {0, 0.15f}, false},
                                           FlickCase{"barely_upward_dot_0_1", {0.995f, 0.0998f}, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ThrowableGunTest, ThePathRunsTheCurveOnToTOf1_8) {
  // Ten points over the range 0 to 2 are spaced 2 / 10 = 0.2 apart. The first is at t = 0 and the
  // last at 1.8, so the end of the range itself isn't a point. Values of t above 1 carry the web
  // beyond the end marker.
  const auto points = Bezier::GetExtrapolatedPath({0, 0, 0}, {0, 3, 3}, {0, 0, 6}, 0.0f, 2.0f, 10.0f);
  ASSERT_TRUE(points);
  ASSERT_EQ(points->size(), 10u);
  for (int i = 0; i < 10; ++i) {
    const float t = 0.2f * static_cast<float>(i);
    EXPECT_NEAR(glm::distance((*points)[i], Bezier::GetExtrapolatedPoint({0, 0, 0}, {0, 3, 3}, {0, 0, 6}, t)), 0.0f, 1e-4)
        << "t = " << t;
  }

  Slot(3);
  auto web = thrower->Ammo();
  Flick({0, 1});
  // Read from the marker after the throw, because the drag has moved the web from its slot to the
  // plane.
  const glm::vec3 s = start->transform().position();
  // With a force of 6 the end lies 6 ahead of the start. Their middle is 3 ahead, and the raise is
  // 6 x 0.5 = 3.
  EXPECT_NEAR(glm::distance(mid->transform().position(), s + glm::vec3(0, 3, 3)), 0.0f, 1e-4)
      << "the middle of start and end, raised by force x 0.5";
  ASSERT_TRUE(engine->RunUntil([&] { return !web->IsFollowingPath(); }, 5.0));
  const glm::vec3 last = Bezier::GetExtrapolatedPoint(s, s + glm::vec3(0, 3, 3), s + glm::vec3(0, 0, 6), 1.8f);
  // A wider tolerance than for the markers, since the web is moved frame by frame and may stop a
  // little off the last point.
  EXPECT_NEAR(glm::distance(web->transform().position(), last), 0.0f, 0.05f);
}

TEST_F(ThrowableGunTest, AChargedThrowCurvesAlongTheThrowersRight) {
  thrower->transform().SetEulerAngles({0, 90, 0});  // its forward is world +x, its right world -z
  Slot(3);
  auto web = thrower->Ammo();
  thrower->OnPointerStarted();
  // The spin is set during the drag, and one frame lets the web notice it. Without the charge
  // there would be no shift to test, so the assertion below stops the test in that case.
  web->_rigidbody->SetAngularVelocity({0, 20, 0});
  Frames(1);
  ASSERT_TRUE(web->IsCharged());
  // The alien stands where the shifted end point falls; with no pull, the end marker shows that point.
  const glm::vec3 s = web->transform().position();
  // The sideways part of the flick, 0.6, is added along the thrower's right, which is world -z
  // here, while forward counts as 1 whatever the upward part is.
  const glm::vec3 dir = glm::normalize(glm::vec3(1, 0, -0.6f));
  // Six units along dir are about (5.14, 0, -3.09). The charge adds 5 on the world z axis, the
  // axis of the thrower's right, and brings the end to about (5.14, 0, 1.91) from the start.
  const glm::vec3 expected = s + dir * 6.0f + glm::vec3(0, 0, 5);
  Tagged("Alien")->transform().SetPosition(expected + glm::vec3(0.5f, 0, 0));
  input->_cursorDeltaHistory = {{0.6f, 0.8f}};
  thrower->OnPointerCanceled();
  // The middle is taken between the start and the end before the shift; otherwise the web would
  // leave the hand already turned sideways. Its raise is 6 x 0.25 = 1.5.
  EXPECT_NEAR(glm::distance(end->transform().position(), expected), 0.0f, 1e-3);
  EXPECT_NEAR(glm::distance(mid->transform().position(), (s + s + dir * 6.0f) * 0.5f + glm::vec3(0, 1.5f, 0)), 0.0f, 1e-3)
      << "a charged throw's middle is raised half as much";
}

// The influence has one factor per axis for how far the end point moves towards the alien.
struct HelpCase {
  const char* name;
  glm::vec3 influence;
  bool endAtAlien;
};

void PrintTo(const HelpCase& c, std::ostream* out) { *out << c.name; }

class AimHelp : public ThrowableGunTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(AimHelp, PullsTheEndPointTowardANearAlien) {
  thrower->_helpInfluence = GetParam().influence;
  Slot(3);
  thrower->OnPointerStarted();
  Frames(5);
  // Worked out while the web is still held, because its position at the release is the start of
  // the curve. The 6 is the force of a flick of length 1 straight up.
  const glm::vec3 plainEnd = thrower->Ammo()->transform().position() + glm::vec3(0, 0, 6);
  auto alien = Tagged("Alien");
  alien->transform().SetPosition(plainEnd + glm::vec3(1.5f, 0, 0));
  input->_cursorDeltaHistory = {{0, 1}};
  thrower->OnPointerCanceled();
  const glm::vec3 expected = GetParam().endAtAlien ? alien->transform().position() : plainEnd;
  EXPECT_NEAR(glm::distance(end->transform().position(), expected), 0.0f, 1e-3);
}

// The alien stands 1.5 to the side of the plain end. An influence of 1 moves the end by 1.5, onto
// the alien. An influence of 3 without the clamp would move it 4.5 and overshoot by 3.
INSTANTIATE_TEST_SUITE_P(Influences, AimHelp,
                         ::testing::Values(HelpCase{"full_pull_lands_on_the_alien", {1, 1, 1}, true},
                                           HelpCase{"clamped_above_1", {3, 3, 3}, true},
                                           HelpCase{"no_pull_changes_nothing", {0, 0, 0}, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ThrowableGunTest, TheNextThrowableComesASecondLaterOnUnscaledTime) {
  // At half speed, a second of game time takes two unscaled seconds, so a delay counted on the
  // scaled clock would give 2.0 and fail the check for 1.0.
  engine::Time::SetTimeScale(0.5);
  Slot(3);
  Flick({0, 1});
  const double thrownAt = engine::Time::unscaledTime();
  // The web is spent at the release, not when it lands or when the next one is slotted.
  EXPECT_EQ(Inventory().GetInventoryItemCount("weapon_web_normal"), 2);
  ASSERT_TRUE(engine->RunUntil([&] { return static_cast<bool>(thrower->Ammo()); }, 3.0));
  EXPECT_NEAR(engine::Time::unscaledTime() - thrownAt, 1.0, 0.05);
  EXPECT_TRUE(emptyAt.empty());
}

TEST_F(ThrowableGunTest, TheLastThrowableLeavesTheHandEmptyAndSaysSoASecondLater) {
  Slot(1);
  Flick({0, 1});
  const double thrownAt = engine::Time::unscaledTime();
  // The count is already 0 at the release, but the empty event waits for the moment when the next
  // web would have been slotted.
  EXPECT_EQ(Inventory().GetInventoryItemCount("weapon_web_normal"), 0);
  engine->RunFor(2.0);
  ASSERT_EQ(emptyAt.size(), 1u);
  EXPECT_NEAR(emptyAt[0] - thrownAt, 1.0, 0.05);
  EXPECT_FALSE(thrower->Ammo());
}

TEST_F(ThrowableGunTest, DuringTheCombatTutorialThrowsSpendNothingAndTheNextAlwaysFollows) {
  auto* tutorials = TutorialManager::Instance();
  // The list has to hold the tutorial before it can be instantiated, and the tutorial must be
  // playing before the first throw for that throw to be free.
  tutorials->TutorialList = {StubTutorial(TutorialID::Combat, "CombatTutorial")};
  tutorials->InstantiateTutorial(TutorialID::Combat, false);
  ASSERT_TRUE(tutorials->IsTutorialPlaying(TutorialID::Combat));
  Slot(1);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(thrower->Ammo()) << "throw " << i;
    Flick({0, 1});
    // Passes the re-arm delay of 1.0, so the next round finds a web in the hand. Three throws from
    // a stock of one show that nothing is spent.
    engine->RunFor(1.1);
  }
  EXPECT_EQ(thrown, 3);
  EXPECT_EQ(Inventory().GetInventoryItemCount("weapon_web_normal"), 1);
  EXPECT_TRUE(emptyAt.empty());
}

TEST_F(ThrowableGunTest, SwitchingAwayCancelsTheReArmAndChoosingAgainSlotsAtOnce) {
  Slot(3);
  Flick({0, 1});
  engine->RunFor(0.5);
  // Comes halfway through the delay. The second of running that follows ends 1.5 after the throw,
  // so a re-arm that was still pending would have filled the hand by then.
  thrower->RemoveSlottedAmmo();
  engine->RunFor(1.0);
  EXPECT_FALSE(thrower->Ammo());
  EXPECT_FALSE(thrower->HasPrefabAmmo());
  // Calls SlotAmmo directly, since the Slot helper would also set up the inventory again. The web
  // is expected with no frame in between.
  thrower->SlotAmmo({"PlainWeb", ThrowableType::Web, nullptr});
  EXPECT_TRUE(thrower->Ammo());
}

TEST_F(ThrowableGunTest, AKindWithNoneInTheInventoryIsChosenButNothingIsHeld) {
  Slot(0);
  // The chosen kind and the held item are separate: the choice stays although the hand is empty,
  // so code that needs an item has to check Ammo and not HasPrefabAmmo.
  EXPECT_TRUE(thrower->HasPrefabAmmo());
  EXPECT_FALSE(thrower->Ammo());
  thrower->OnPointerStarted();
  EXPECT_TRUE(moves.empty()) << "no drag without a throwable";
}

TEST_F(ThrowableGunTest, ATemplateOfTheWrongClassIsRefused) {
  engine::Templates::Register({"GrenadeNotWeb", [](engine::GameObject& root) { root.AddComponent<Grenade>(); }});
  // Two webs are in stock, so the empty hand comes from the template's class and not from a lack
  // of webs.
  Slot(2, "GrenadeNotWeb");
  EXPECT_FALSE(thrower->Ammo());
  EXPECT_TRUE(log.Contains("[ThrowableGun] The template GrenadeNotWeb does not make a Web"));
}

}  // namespace
