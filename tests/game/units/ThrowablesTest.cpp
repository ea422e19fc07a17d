// Grenades and webs: the first counted contact (never while held, never the thrower's own object),
// the grenade's field, the web's catch roll with its capture or break, the end of every throwable
// (also one that never touches anything) and the charged spin.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Animation/WebAnimation.h"
#include "Scripts/Units/Feedback/WebFeedBackController.h"
#include "Scripts/Units/Weapons/DamageField.h"
#include "Scripts/Units/Weapons/Grenade.h"
#include "Scripts/Units/Weapons/Web.h"
#include "anim/Animator.h"
#include "helpers/EngineTest.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"

namespace {

using namespace game;

// Drives throwables through their life by hand: a test builds one with Make, sends it off with
// Launch or Throw, then either calls OnTriggerEnter itself with a chosen collider or lets frames
// run. Objects come from three templates that RegisterThrowables puts in place before the fixture
// creates anything. MakeAlien supplies the target and leaves its collider in alienBody, so it has
// to run before a test uses that member. The thrower is a ThrowTarget, whose overrides are empty
// because the tests need only its health and identity.
class ThrowTarget : public Entity {
 public:
  void SetGuns() override {}
  void SetActiveGun(int) override {}

 protected:
  void GunReadyCheck(WeaponStates) override {}
};

// Hands the new components back through the two references, so a caller can pass a throwable's own
// fields and have them filled directly. The sphere is a trigger, which matches the tests' use of
// OnTriggerEnter. Gravity starts switched off; the fall seen in the flight test begins only after
// the path has ended.
void AddBody(engine::GameObject& root, engine::Ref<physics::Rigidbody>& body, engine::Ref<physics::Collider>& collider) {
  auto sphere = root.AddComponent<physics::SphereCollider>();
  sphere->SetRadius(0.1f);
  sphere->SetIsTrigger(true);
  collider = sphere;
  body = root.AddComponent<physics::Rigidbody>();
  body->useGravity = false;
}

// A feedback player that plays until stopped, so that a test reads what was played.
game::FeedbackRef Looping(const std::string& name) {
  return audio::FeedbackPlayer::Create({name, 0.0, true}, audio::Track::Sfx);
}

// Each template is a function that builds onto an empty root and wires by hand the references the
// components need. The names given here are the ones Make and _explosionPrefab use, so a renamed
// template has to be renamed there too.
void RegisterThrowables() {
  engine::Templates::Register({"TestWeb", [](engine::GameObject& root) {
                                 auto web = root.AddComponent<Web>();
                                 AddBody(root, web->_rigidbody, web->_collider);
                                 auto net = engine::GameObject::Create("Net", engine::Ref<engine::GameObject>(&root));
                                 // The net starts hidden, so an active net later on proves that a
                                 // contact was counted, and a net still hidden proves that it was
                                 // ignored.
                                 net->SetActive(false);
                                 web->_webVisual = net;
                                 net->AddComponent<anim::Animator>()->LoadController("Animations/Web");
                                 web->_webAnim = net->AddComponent<WebAnimation>();
                                 auto feedback = root.AddComponent<WebFeedBackController>();
                                 feedback->_onHitFeedBack = Looping("hit");
                                 feedback->_onCaptureFeedBack = Looping("capture");
                                 feedback->_onBreakFeedBack = Looping("break");
                                 web->_feedbackController = feedback;
                                 auto sizes = std::make_shared<WebSizingSettings>();
                                 // The key has to equal the FriendlyId that MakeAlien sets. The
                                 // size 2 comes back as the expected net scale in the alien rows
                                 // of the web table, while the wall row keeps scale 1.
                                 sizes->WebAlienSizes["Blobber"] = glm::vec3(2.0f);
                                 // Works as a playback speed in the expected times: the break
                                 // lasts 0.95 s on a wall, and 0.95 / 0.5 = 1.9 s on this kind of
                                 // alien.
                                 sizes->WebAlienBreakTiming["Blobber"] = 0.5f;
                                 web->_webSizingSettings = sizes;
                               }});
  // The field a grenade leaves behind. Its body is kinematic, so it stays where it was placed, and
  // its trigger of radius 1 decides whom it reaches.
  engine::Templates::Register({"TestBlast", [](engine::GameObject& root) {
                                 auto sphere = root.AddComponent<physics::SphereCollider>();
                                 sphere->SetRadius(1.0f);
                                 sphere->SetIsTrigger(true);
                                 root.AddComponent<physics::Rigidbody>()->isKinematic = true;
                                 root.AddComponent<DamageField>();
                               }});
  engine::Templates::Register({"TestGrenade", [](engine::GameObject& root) {
                                 auto grenade = root.AddComponent<Grenade>();
                                 // AddBody needs somewhere to put the collider. Only the web has a
                                 // field filled with it here, so for the grenade a local takes it
                                 // and is dropped.
                                 engine::Ref<physics::Collider> collider;
                                 AddBody(root, grenade->_rigidbody, collider);
                                 grenade->_explosionPrefab = "TestBlast";
                               }});
}

// The player is both the thrower passed to Init and an entity with health, so one object serves to
// check that its own body sets nothing off and that its own blast costs it nothing. The collider
// sits on a child, so recognising the thrower has to work from a part of it and not just from the
// root.
class ThrowablesTest : public EngineTest {
 protected:
  ThrowablesTest() {
    BootEmpty();
    RegisterThrowables();
    player = engine::GameObject::Create("MainCamera");
    player->SetTag("MainCamera");
    playerUnit = player->AddComponent<ThrowTarget>();
    playerUnit->MaxHealth(100.0f);
    playerUnit->CurrentHealth(100.0f);
    playerBody = engine::GameObject::Create("Body", player)->AddComponent<physics::BoxCollider>();
  }
  // T has to be the component that the named template adds, since it is looked up on the new
  // instance. The stats go in before Init, and the result is still held: contacts do not count
  // until it is thrown. The damage of 30 and the life of 3 s are the numbers the grenade and
  // lifetime tests calculate with.
  template <class T>
  engine::Ref<T> Make(const std::string& name, float catchChance = 1.0f) {
    auto item = std::make_shared<ThrowableItem>();
    item->FriendlyID = name == "TestWeb" ? "weapon_web_normal" : "weapon_explosive";
    item->Damage = 30.0f;
    item->ProjectileLifeTime = 3.0f;
    item->CatchChance = catchChance;
    auto throwable = engine::Templates::Instantiate(name)->GetComponent<T>();
    throwable->Stats(item);
    throwable->Init(player, DamageSourceInfo{});
    return throwable;
  }
  // Thrown along a short path that touches nothing.
  static void Launch(BaseThrowable& throwable) {
    // The path starts at the present position, so a test that wants another starting point has to
    // move the throwable before calling this.
    const glm::vec3 p = throwable.transform().position();
    throwable.Throw({p, p + glm::vec3(0, 0, 0.1f)});
  }
  // The alien stands 4 units ahead of the player, who is at the origin. Each call replaces
  // alienBody, so it refers to the latest alien. VisualMid is set because the capture shrinks that
  // transform.
  engine::Ref<Alien> MakeAlien(bool inWeb = false) {
    auto object = engine::GameObject::Create("Alien");
    object->SetTag("Alien");
    object->transform().SetPosition({0, 0, 4});
    auto alien = object->AddComponent<Alien>();
    alien->FriendlyId = "Blobber";
    alien->MaxHealth(100.0f);
    alien->CurrentHealth(100.0f);
    alien->IsInWeb(inWeb);
    alienBody = engine::GameObject::Create("Body", object)->AddComponent<physics::BoxCollider>();
    alien->VisualMid = &engine::GameObject::Create("VisualMid", object)->transform();
    return alien;
  }

  engine::Ref<engine::GameObject> player;
  engine::Ref<ThrowTarget> playerUnit;
  engine::Ref<physics::BoxCollider> playerBody;
  engine::Ref<physics::BoxCollider> alienBody;
};

// One web thrown at one thing: the first fields set up the contact, the rest say what has to
// follow from it.
struct ThrownWebCase {
  const char* name;
  float chance;
  bool alien;
  bool alreadyInWeb;
  // Expected from IsCaught straight after the contact, before any frame has run.
  bool caught;
  const char* played;    // what the net plays once it has appeared
  double playsFor;       // seconds from the net's appearance to the end of what it plays
  glm::vec3 netScale;
  // Whether the throw is reported as unsuccessful. Only the wall row expects it: a web that
  // reaches an alien and fails to hold it is not a miss.
  bool missed;
};

// GoogleTest finds this by name and prints the case's name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const ThrownWebCase& c, std::ostream* out) { *out << c.name; }

class WebContacts : public ThrowablesTest, public ::testing::WithParamInterface<ThrownWebCase> {};

// Checks in two stages: first what the contact does at once, then, after the web has destroyed
// itself, which animation ran and for how long. The listeners are connected before the launch so
// that nothing raised during the contact is lost.
TEST_P(WebContacts, PlayTheCaptureOrTheBreakAndEndTheWeb) {
  const ThrownWebCase& c = GetParam();
  auto web = Make<Web>("TestWeb", c.chance);
  int missed = 0;
  web->OnUnsuccesfullThrow.Connect([&] { ++missed; });
  std::vector<std::string> played;
  // Stays at -1 if its event never comes. With both events missing the difference is 0, which is
  // far from each expected duration, so the test still fails.
  double appearedAt = -1.0;
  double endedAt = -1.0;
  // Timing starts when the net has finished appearing, so the length of the appear animation has
  // no part in playsFor.
  web->_webAnim->OnFinishAppearAnim.Connect([&] { appearedAt = engine::Time::time(); });
  web->_webAnim->OnStartSuccCaptureAnim.Connect([&] { played.push_back("capture"); });
  web->_webAnim->OnFinishSuccCaptureAnim.Connect([&] { endedAt = engine::Time::time(); });
  // The break is recorded at its end and the capture at its start, yet each adds a single entry,
  // so a web that played both would show two.
  web->_webAnim->OnFinishFailCaptureAnim.Connect([&] {
    played.push_back("break");
    endedAt = engine::Time::time();
  });
  engine::Ref<Alien> alien;
  engine::Ref<physics::BoxCollider> wall;
  if (c.alien) {
    alien = MakeAlien(c.alreadyInWeb);
  } else {
    wall = engine::GameObject::Create("Wall")->AddComponent<physics::BoxCollider>();
  }
  const auto feedback = web->gameObject().GetComponent<WebFeedBackController>();
  // Taken before the contact because two of them are read after the web and its controller have
  // been destroyed.
  const game::FeedbackRef hit = feedback->_onHitFeedBack, capture = feedback->_onCaptureFeedBack,
                          breakFree = feedback->_onBreakFeedBack;
  Launch(*web);
  web->OnTriggerEnter(c.alien ? *alienBody : *wall);
  EXPECT_TRUE(hit->IsPlaying()) << "the contact plays the hit feedback";
  EXPECT_EQ(missed, c.missed ? 1 : 0);
  if (alien) EXPECT_EQ(alien->IsCaught(), c.caught) << "the roll happens during the contact";
  EXPECT_TRUE(web->_webVisual->activeSelf());
  EXPECT_EQ(web->_webVisual->transform().localScale(), c.netScale);
  // A kinematic body and a disabled collider keep the web where it struck and prevent a second
  // contact while the animation plays.
  EXPECT_TRUE(web->_rigidbody->isKinematic);
  EXPECT_FALSE(web->_collider->enabled());

  // This reference becomes empty when the object is destroyed, which is the condition the run
  // waits for.
  auto object = engine::Ref<engine::GameObject>(&web->gameObject());
  ASSERT_TRUE(engine->RunUntil([&] { return !object; }, 5.0)) << "the web is destroyed after its animation";
  EXPECT_EQ(played, std::vector<std::string>{c.played});
  // The clips loop until stopped, so a player still running after the web has gone shows which of
  // the two feedbacks was started.
  EXPECT_EQ(capture->IsPlaying(), std::string(c.played) == "capture");
  EXPECT_EQ(breakFree->IsPlaying(), std::string(c.played) == "break");
  // The tolerance leaves room for event times that fall on whole frames.
  EXPECT_NEAR(endedAt - appearedAt, c.playsFor, 0.05);
  if (alien && c.caught) EXPECT_LT(alien->VisualMid->localScale().x, 1.0f) << "the caught alien shrinks";
}

// The last row gives a chance of 1 and still expects no catch: a roll would have succeeded, so the
// result shows that none was made. It otherwise behaves like the failed catch, with the same size,
// break and 1.9 s.
INSTANTIATE_TEST_SUITE_P(
    Webs, WebContacts,
    ::testing::Values(ThrownWebCase{"a_wall_misses", 1.0f, false, false, false, "break", 0.95, glm::vec3(1.0f), true},
                      ThrownWebCase{"chance_1_catches", 1.0f, true, false, true, "capture", 1.425, glm::vec3(2.0f), false},
                      ThrownWebCase{"chance_0_breaks_at_the_kinds_timing", 0.0f, true, false, false, "break", 1.9,
                              glm::vec3(2.0f), false},
                      ThrownWebCase{"an_alien_already_in_a_web_is_not_rolled_again", 1.0f, true, true, false, "break", 1.9,
                              glm::vec3(2.0f), false}),
    [](const auto& p) { return std::string(p.param.name); });

// The same wall that would set off a thrown grenade comes first, while it is held; then the
// grenade is thrown and meets the thrower's body.
TEST_F(ThrowablesTest, ContactsWhileHeldOrWithTheThrowerDoNotCount) {
  auto grenade = Make<Grenade>("TestGrenade");
  auto wall = engine::GameObject::Create("Wall")->AddComponent<physics::BoxCollider>();
  grenade->OnTriggerEnter(*wall);
  EXPECT_TRUE(log.Contains("[Grenade] Hit Something but player is still holding"));
  Launch(*grenade);
  grenade->OnTriggerEnter(*playerBody);
  // Gives a destruction asked for by the contact a frame to take effect before the reference is
  // tested.
  Frames(1);
  EXPECT_TRUE(engine::Ref<Grenade>(grenade)) << "the thrower's own body does not set it off";

  auto web = Make<Web>("TestWeb");
  web->OnTriggerEnter(*wall);
  EXPECT_FALSE(web->_webVisual->activeSelf()) << "a held web ignores contacts";
}

TEST_F(ThrowablesTest, AGrenadeBurstsIntoAFieldThatSparesItsThrower) {
  auto alien = MakeAlien();
  auto grenade = Make<Grenade>("TestGrenade");
  // Puts the blast 0.8 units from the alien's centre at z = 4, inside the field's radius of 1. It
  // is set before Launch, which starts its path here.
  grenade->transform().SetPosition({0, 0, 3.2f});
  Launch(*grenade);
  grenade->OnTriggerEnter(*alienBody);
  // Searched without running a frame, so the field has to be created during the contact itself, at
  // the grenade's position and with its damage and thrower.
  auto fields = engine::FindObjectsOfType<DamageField>();
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0]->transform().position(), glm::vec3(0, 0, 3.2f));
  EXPECT_FLOAT_EQ(fields[0]->Damage(), 30.0f);
  EXPECT_EQ(fields[0]->Origin(), player);
  engine->RunFor(0.5);
  EXPECT_FALSE(engine::Ref<Grenade>(grenade));
  // 100 - 30 = 70: the field hurts the alien exactly once in the half second, however many frames
  // they overlap.
  EXPECT_FLOAT_EQ(alien->CurrentHealth(), 70.0f);
  EXPECT_FLOAT_EQ(playerUnit->CurrentHealth(), 100.0f) << "within radius 5 of its own field, the player is spared";
}

// The item's life is 3 s, so the two looks at 2.9 s and 3.1 s lie on either side of its end.
TEST_F(ThrowablesTest, AThrowableThatTouchesNothingEndsWithItsLife) {
  auto web = Make<Web>("TestWeb");
  Launch(*web);
  engine->RunFor(2.9);
  EXPECT_TRUE(engine::Ref<Web>(web));
  engine->RunFor(0.2);
  EXPECT_FALSE(engine::Ref<Web>(web));
}

TEST_F(ThrowablesTest, AFlightThatEndsUntouchedFallsOnAndBurstsAtItsFirstContact) {
  auto floor = engine::GameObject::Create("Floor");
  floor->transform().SetPosition({0, -2, 0});
  // The floor's top is at -2 + 0.1 = -1.9, and it is wide enough to catch the grenade as it drifts
  // forward.
  floor->AddComponent<physics::BoxCollider>()->SetSize({20, 0.2f, 20});
  auto grenade = Make<Grenade>("TestGrenade");
  grenade->transform().SetPosition({0, 0, 1});
  // The last step runs from z = 1.5 to z = 2.0 at constant height, which is why the velocity
  // checked afterwards has to point along +z.
  grenade->Throw({{0, 0, 1}, {0, 0.2f, 1.5f}, {0, 0.2f, 2.0f}});
  ASSERT_TRUE(engine->RunUntil([&] { return !grenade->IsFollowingPath(); }, 1.0));
  EXPECT_GT(grenade->_rigidbody->velocity().z, 0.0f) << "it goes on in the direction of its last step";
  ASSERT_TRUE(engine->RunUntil([&] { return !engine::FindObjectsOfType<DamageField>().empty(); }, 3.0));
  // A sphere of radius 0.1 meets the floor at a height of about -1.8, so a burst below -1.5
  // happened at the floor and not at the end of the path.
  EXPECT_LT(engine::FindObjectsOfType<DamageField>()[0]->transform().position().y, -1.5f);
}

TEST_F(ThrowablesTest, ASpinAboveTheThresholdChargesOnceAndDischargesOnce) {
  auto web = Make<Web>("TestWeb");
  // Half of the full angular speed is 3.5 rad/s, so full speed is 7. The spin of 5 used below lies
  // above the threshold and the spin of 1 below it.
  web->_chargedAngularSpeedPercentage = 0.5f;  // 3.5 rad/s
  int charged = 0;
  int discharged = 0;
  web->OnCharged.Connect([&] { ++charged; });
  web->OnDischarged.Connect([&] { ++discharged; });
  web->_rigidbody->SetAngularVelocity({0, 5, 0});
  // Several frames at the same spin, so an event repeated on each frame would push the counters
  // past 1.
  Frames(3);
  EXPECT_TRUE(web->IsCharged());
  web->_rigidbody->SetAngularVelocity({0, 1, 0});
  Frames(3);
  EXPECT_FALSE(web->IsCharged());
  EXPECT_EQ(charged, 1);
  EXPECT_EQ(discharged, 1);
}

}  // namespace
