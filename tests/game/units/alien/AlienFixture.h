#pragma once
// An alien of a known kind facing +z, with a target straight ahead, guns that count their shots,
// and a brain built from the states a test asks for; frames of a quarter second, so that sums of
// frame times are exact.
#include <string>
#include <vector>

#include "Scripts/Core/Data/Local/ServerData.h"
#include "Scripts/Units/Animation/EnemyAnimation.h"
#include "anim/Animator.h"
#include "anim/Renderer.h"
#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/StateMachine/FSMBrain.h"
#include "Scripts/Units/StateMachine/FSMController.h"
#include "Scripts/Units/Weapons/BaseWeapon.h"
#include "helpers/EngineTest.h"

namespace alien_test {

using namespace game;

class Player : public Entity {
 public:
  void SetGuns() override {}
  void SetActiveGun(int) override {}

 protected:
  void GunReadyCheck(WeaponStates) override {}
};

// A gun whose use is over at once: it counts the shot and is ready again.
class CountingGun : public BaseGun {
 public:
  void Use() override {
    ++uses;
    ChangeGunState(WeaponStates::Using);
    ChangeGunState(WeaponStates::Ready);
  }
  int uses = 0;
};

// A state that stays until told otherwise; it marks the kinds the tests do not exercise.
class StayState : public FSMBaseState {
 public:
  void OnEnter() override { ++entries; }
  engine::Ref<FSMBaseState> ExecuteState() override { return {}; }
  void OnExit() override { ++exits; }
  int entries = 0;
  int exits = 0;
};

// The names of the states entered, in order.
class StateLog : public engine::Component {
 public:
  void Watch(FSMController& controller) { controller.OnStateChanged.Add(this, &StateLog::Entered); }
  std::vector<std::string> names;

 private:
  void Entered(const engine::Ref<FSMBaseState>& state) { names.push_back(state ? state->gameObject().name() : "-"); }
};

class AlienFixture : public EngineTest {
 protected:
  static constexpr double kFrame = 0.25;

  explicit AlienFixture(int tier = 1) {
    BootEmpty();
    mirror = engine::GameObject::Create("LocalDataStorage")->AddComponent<ServerData>();
    Tier(tier);

    auto object = engine::GameObject::Create("Alien");
    alien = object->AddComponent<Alien>();
    alien->FriendlyId = "Blobber";
    alien->AlienType = AlienTypes::FullImplemented;
    alien->InitStats(AlienInstance("Blobber", 1, std::nullopt));
    controller = object->AddComponent<FSMController>();
    brain = object->AddComponent<FSMBrain>();
    brain->_fsmController = controller;
    alien->AlienBrain = brain;
    states = object->AddComponent<StateLog>();
    states->Watch(*controller);

    auto targetObject = engine::GameObject::Create("MainCamera");
    targetObject->transform().SetPosition({0.0f, 0.0f, 5.0f});
    player = targetObject->AddComponent<Player>();
    player->MaxHealth(100.0f);
    player->CurrentHealth(100.0f);
    alien->SetupAlienTarget(player);
  }

  void Tier(int tier) {
    AlienProperties kind;
    kind.FriendlyId = "Blobber";
    kind.AlienTier = tier;
    kind.Health = 100.0f;
    kind.WeakenedAt = 0.0f;
    mirror->Title.AlienTitleData = AlienTitleData{std::vector<AlienProperties>{kind}};
  }
  // The alien's animator on its graph (content/Animations/Alien), its bridge and its material.
  void AddBridge() {
    engine::GameObject& object = alien->gameObject();
    animator = object.AddComponent<anim::Animator>();
    ASSERT_TRUE(animator->LoadController("Animations/Alien"));
    bridge = object.AddComponent<EnemyAnimation>();
    bridge->_alien = alien;
    alien->_alienAnim = bridge;
    auto renderer = object.AddComponent<anim::Renderer>();
    renderer->SetSharedMaterial(anim::Material::Create("AlienSkin"));
    alien->AlienRenderer = renderer;
    // Enabled again, now that they know each other.
    bridge->SetEnabled(false);
    bridge->SetEnabled(true);
    alien->SetEnabled(false);
    alien->SetEnabled(true);
  }
  float Transition() const { return alien->AlienRenderer->sharedMaterial()->GetFloat("_Transition"); }

  // A state of class T on its own child object named name (the log shows that name).
  template <class T>
  engine::Ref<T> AddState(const std::string& name) {
    auto object = engine::GameObject::Create(name, engine::Ref<engine::GameObject>(&alien->gameObject()));
    auto state = object->template AddComponent<T>();
    brain->_allValidStates.push_back(state);
    return state;
  }
  engine::Ref<StayState> AddStay(const std::string& name, FSMStateType type) {
    auto state = AddState<StayState>(name);
    state->StateType = type;
    return state;
  }
  void ArmGuns(int count) {
    for (int i = 0; i < count; ++i) {
      auto gun = engine::GameObject::Create("Gun" + std::to_string(i), engine::Ref<engine::GameObject>(&alien->gameObject()))
                     ->AddComponent<CountingGun>();
      guns.push_back(gun);
      alien->InstantiatedGuns.push_back(gun);
    }
    alien->SetActiveGun(0);
  }
  int Shots() const {
    int shots = 0;
    for (const auto& gun : guns) shots += gun ? gun->uses : 0;
    return shots;
  }
  // How often a feedback player of that clip started playing.
  int Plays(const std::string& clip) const {
    int plays = 0;
    for (const auto& entry : log.Entries())
      if (entry.text.find("plays \"" + clip + "\"") != std::string::npos) ++plays;
    return plays;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->Frame(kFrame);
  }
  std::string Current() const {
    return controller->CurrentState() ? controller->CurrentState()->gameObject().name() : "-";
  }

  engine::Ref<ServerData> mirror;
  engine::Ref<Alien> alien;
  engine::Ref<anim::Animator> animator;
  engine::Ref<EnemyAnimation> bridge;
  engine::Ref<FSMController> controller;
  engine::Ref<FSMBrain> brain;
  engine::Ref<StateLog> states;
  engine::Ref<Player> player;
  std::vector<engine::Ref<CountingGun>> guns;
};

}  // namespace alien_test
