/*
 * Builds the parts that let an alien show and act, onto a root object the caller already has.
 * AddAlienBody makes the model, type icons and animator and writes pointers to them into the
 * Alien. The two brain builders add a controller, a brain and one state component for each phase
 * of the fight, then hand the brain to the Alien. The states reach one another by FSMStateType, so
 * a brain needs a state for each type that the others ask for.
 */
#include "Scripts/Units/Alien/AlienTemplateParts.h"

#include <string>

#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Alien/States/AttackGroups.h"
#include "Scripts/Units/Alien/States/EnterState.h"
#include "Scripts/Units/Alien/States/FinalStates.h"
#include "Scripts/Units/Alien/States/IdleRotationState.h"
#include "Scripts/Units/Alien/States/StunnedState.h"
#include "Scripts/Units/Alien/States/TierOneMoveState.h"
#include "Scripts/Units/Alien/States/TierThreeMoveState.h"
#include "Scripts/Units/Alien/States/TierTwoMoveState.h"
#include "Scripts/Units/Alien/States/TryCatchState.h"
#include "Scripts/Units/Animation/EnemyAnimation.h"
#include "Scripts/Units/StateMachine/FSMBrain.h"
#include "Scripts/Units/StateMachine/FSMController.h"
#include "anim/Animator.h"
#include "anim/Material.h"
#include "anim/Renderer.h"
#include "audio/FeedbackPlayer.h"
#include "ui/Image.h"

namespace game {

namespace {

// Seconds an attack state lasts per ability: the attack clips' lengths; the fourth ability has no
// clip and takes a second.
const std::vector<float> kAbilityTimes{1.0f, 1.2f, 2.0f, 1.0f};

// Tier 3 and up gets group three and tier 2 gets group two; any other value, 0 included, falls to
// group one. The times must be set here because AttackState ends a visit at once when the chosen
// ability has no entry in them.
engine::Ref<AttackState> AddAttack(engine::GameObject& root, int tier) {
  engine::Ref<AttackState> attack;
  if (tier >= 3) attack = root.AddComponent<AttackGroupThree>();
  else if (tier == 2) attack = root.AddComponent<AttackGroupTwo>();
  else attack = root.AddComponent<AttackGroupOne>();
  attack->_animationTimes = kAbilityTimes;
  return attack;
}

// Follows the same tier split as AddAttack. Only the tier 2 state receives the environment mask;
// for the other tiers the argument has no effect.
engine::Ref<FSMBaseState> AddMove(engine::GameObject& root, int tier, physics::LayerMask environment) {
  if (tier >= 3) return root.AddComponent<TierThreeMoveState>();
  if (tier == 2) {
    auto move = root.AddComponent<TierTwoMoveState>();
    move->_environmentLayer = environment;
    return move;
  }
  return root.AddComponent<TierOneMoveState>();
}

}  // namespace

// Needs typeImages to be at least the number of secondary types of the alien's kind, since
// InitStats refuses a kind with more types than images. Zero is fine for a kind without any.
void AddAlienBody(engine::GameObject& root, Alien& alien, std::size_t typeImages) {
  const engine::Ref<engine::GameObject> self(&root);
  auto visual = engine::GameObject::Create("Visual", self);
  auto middle = engine::GameObject::Create("VisualMid", visual);
  middle->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
  alien.Visual = &visual->transform();
  alien.VisualMid = &middle->transform();
  // The aim point is the middle itself, a child of Visual, so it rises along with the model when
  // Visual is lifted. The icons hang from the root instead and stay where they are.
  alien.ThrowableHitPosition = &middle->transform();
  auto renderer = visual->AddComponent<anim::Renderer>();
  renderer->SetSharedMaterial(anim::Material::Create("AlienSkin"));
  alien.AlienRenderer = renderer;

  // The type icons over the model; the secondary ones show once the kind's types are known.
  auto icons = engine::GameObject::Create("TypeIcons", self);
  icons->transform().SetLocalPosition({0.0f, 1.3f, 0.0f});
  alien._alienTypePrimary = engine::GameObject::Create("TypePrimary", icons)->AddComponent<ui::Image>();
  // Emptied first so that position i in the list is the image made in round i: typeImages 2 gives
  // TypeSecondary0 and TypeSecondary1 at indexes 0 and 1.
  alien._alienTypeSecondary.clear();
  for (std::size_t i = 0; i < typeImages; ++i) {
    auto image = engine::GameObject::Create("TypeSecondary" + std::to_string(i), icons)->AddComponent<ui::Image>();
    image->SetEnabled(false);
    alien._alienTypeSecondary.push_back(image);
  }

  auto animator = root.AddComponent<anim::Animator>();
  animator->LoadController("Animations/Alien");
  auto bridge = root.AddComponent<EnemyAnimation>();
  bridge->_animator = animator;
  // The link goes both ways: the bridge needs the alien as well as the animator, and the alien
  // keeps the bridge.
  bridge->_alien = engine::Ref<Alien>(&alien);
  alien._alienAnim = bridge;
}

void AddAlienBrain(engine::GameObject& root, Alien& alien, int tier, physics::LayerMask environment) {
  auto controller = root.AddComponent<FSMController>();
  auto brain = root.AddComponent<FSMBrain>();
  brain->_fsmController = controller;
  // A braced list is evaluated from left to right, so the components are added in the order
  // written. EnterState goes first to match the start state 0 set below.
  brain->_allValidStates = {root.AddComponent<EnterState>(), AddMove(root, tier, environment),
                            AddAttack(root, tier),           root.AddComponent<StunnedState>(),
                            root.AddComponent<TryCatchState>(), root.AddComponent<CaughtState>(),
                            root.AddComponent<DeathState>()};
  brain->_initState = 0;
  alien.AlienBrain = brain;
}

void AddTutorialAlienBrain(engine::GameObject& root, Alien& alien) {
  auto controller = root.AddComponent<FSMController>();
  auto brain = root.AddComponent<FSMBrain>();
  brain->_fsmController = controller;
  // It turns on the spot between attacks, and attacks only when the tutorial lets it: the state
  // stands where the other aliens move.
  auto idle = root.AddComponent<IdleRotationState>();
  // Overrides the state's own type, because EnterState and AttackState both hand over to
  // StateOf(FSMStateType::Move) when they are done.
  idle->StateType = FSMStateType::Move;
  // The idle state holds its attack back for this feedback's duration plus DummyAttackDelay, so a
  // longer clip also delays the attack.
  idle->_dummyBeforeAttackFB = audio::FeedbackPlayer::Create(audio::Clip{"Fx/Alien/AttackWarning", 1.0}, audio::Track::Sfx);
  brain->_allValidStates = {root.AddComponent<EnterState>(),      idle,
                            AddAttack(root, 1),                   root.AddComponent<StunnedState>(),
                            root.AddComponent<TryCatchState>(), root.AddComponent<CaughtState>(),
                            root.AddComponent<DeathState>()};
  brain->_initState = 0;
  alien.AlienBrain = brain;
}

}  // namespace game
