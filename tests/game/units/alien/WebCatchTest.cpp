// A web thrown at an alien that runs its brain: at a catch chance of 1 the alien is caught and the
// net plays its capture; at 0 the alien breaks free and moves again. Either way the web ends.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Units/Alien/States/AttackGroups.h"
#include "Scripts/Units/Alien/States/EnterState.h"
#include "Scripts/Units/Alien/States/FinalStates.h"
#include "Scripts/Units/Alien/States/StunnedState.h"
#include "Scripts/Units/Alien/States/TierThreeMoveState.h"
#include "Scripts/Units/Alien/States/TryCatchState.h"
#include "Scripts/Units/Animation/WebAnimation.h"
#include "Scripts/Units/Weapons/Web.h"
#include "game/units/alien/AlienFixture.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"

namespace alien_test {
namespace {

// entered is looked up in the recorded state history and next is the entry right behind it; "-"
// stands for the end of the history, meaning the alien stayed in that state.
struct CatchCase {
  const char* name;
  float chance;
  bool caught;
  const char* entered;  // the state the web sent the alien into
  const char* next;     // the state after that one ("-" for none)
};

void PrintTo(const CatchCase& c, std::ostream* out) { *out << c.name; }

// Builds an alien with a full set of states and an animation bridge, adding all of them before
// SetAlienFSM starts the machine. ThrowWeb then assembles a web by hand and makes it hit.
class WebCatch : public AlienFixture, public ::testing::WithParamInterface<CatchCase> {
 protected:
  WebCatch() {
    AddBridge();
    ArmGuns(2);
    AddState<EnterState>("Enter");
    AddState<TierThreeMoveState>("Move");
    AddState<AttackGroupOne>("Attack")->_animationTimes = {1.0f, 1.2f};
    AddState<StunnedState>("Stunned");
    AddState<TryCatchState>("TryCatch")->_animTime = 2.0f;
    AddState<CaughtState>("Caught");
    AddState<DeathState>("Death");
    alien->gameObject().SetTag("Alien");
    // The collider sits on an untagged child while the tag is on the alien itself, so the web must
    // find its way from the body it touches to the alien.
    body = engine::GameObject::Create("Body", engine::Ref<engine::GameObject>(&alien->gameObject()))
               ->AddComponent<physics::BoxCollider>();
    alien->SetAlienFSM();
  }
  engine::Ref<Web> ThrowWeb(float chance) {
    auto object = engine::GameObject::Create("Web");
    object->transform().SetPosition({0.0f, 0.0f, 2.0f});
    auto web = object->AddComponent<Web>();
    auto sphere = object->AddComponent<physics::SphereCollider>();
    sphere->SetIsTrigger(true);
    web->_collider = sphere;
    web->_rigidbody = object->AddComponent<physics::Rigidbody>();
    // Without gravity the web does not drop while its animation runs.
    web->_rigidbody->useGravity = false;
    auto net = engine::GameObject::Create("Net", object);
    net->SetActive(false);
    net->AddComponent<anim::Animator>()->LoadController("Animations/Web");
    web->_webVisual = net;
    web->_webAnim = net->AddComponent<WebAnimation>();
    web->SetEnabled(false);  // enabled again now that it knows its net
    web->SetEnabled(true);
    web->Init(engine::Ref<engine::GameObject>(&player->gameObject()), DamageSourceInfo{});
    web->SetCatchChance(chance);
    web->Throw({{0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 1.5f}});
    // The contact is delivered by hand instead of waiting for the physics, so the catch is decided
    // before ThrowWeb returns and the test can check IsCaught without running a frame.
    web->OnTriggerEnter(*body);
    return web;
  }
  engine::Ref<physics::BoxCollider> body;
};

TEST_P(WebCatch, CaughtOrBrokenFreeAndTheWebEnds) {
  const CatchCase& c = GetParam();
  // Five seconds let the alien get through Enter and into its usual round of moves and attacks
  // before the web arrives.
  Step(static_cast<int>(5.0 / kFrame));
  auto web = ThrowWeb(c.chance);
  EXPECT_EQ(alien->IsCaught(), c.caught);
  // Taken while the web still exists; the reference turns false once the object is destroyed,
  // which is how the test sees the end of the web.
  auto object = engine::Ref<engine::GameObject>(&web->gameObject());
  // Long enough for the 2 s of TryCatch as well as for the net's animation.
  Step(static_cast<int>(6.0 / kFrame));
  EXPECT_FALSE(object) << "the web is destroyed after its animation";
  const auto entered = std::find(states->names.begin(), states->names.end(), c.entered);
  ASSERT_NE(entered, states->names.end());
  // The end of the history is tested before the next entry is read, since the caught alien has no
  // later state.
  EXPECT_EQ(std::next(entered) == states->names.end() ? std::string("-") : *std::next(entered), c.next);
  if (!c.caught) EXPECT_FALSE(alien->IsInWeb()) << "broken free";
}

// Chances of 1 and 0 leave nothing to luck, so both outcomes repeat without a seed.
INSTANTIATE_TEST_SUITE_P(Chances, WebCatch,
                         ::testing::Values(CatchCase{"chance_1_is_caught", 1.0f, true, "Caught", "-"},
                                           CatchCase{"chance_0_breaks_free_and_moves_again", 0.0f, false, "TryCatch", "Move"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace alien_test
