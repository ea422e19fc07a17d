// What every weapon shares: its holder, its item's numbers, the cool-down step and the forced return
// to Ready, with every state change announced after it is made.
#include <string>
#include <vector>

#include "Scripts/Units/Weapons/BaseWeapon.h"
#include "helpers/EngineTest.h"

namespace {

using game::WeaponStates;

// A gun whose use is: Using, a 0.5 s wait, then the shared cool-down.
class TestGun : public game::BaseGun {
 public:
  // The cycle runs up to its first wait inside this call, so the gun is already unusable and in
  // Using when Use returns.
  void Use() override { StartCoroutine(Cycle()); }

 private:
  engine::Routine Cycle() {
    CanUse(false);
    ChangeGunState(WeaponStates::Using);
    // The swipe is announced once, at the start, for the whole time until the gun is ready. That
    // is why it adds the 0.5 s wait to the cool-down.
    TriggerCoolDownSwipe(0.5f + CoolDownTime);
    co_await engine::WaitForSeconds{0.5};
    // Waits for the shared cool-down to finish, so Ready has been announced before CanUse turns
    // true again.
    co_await StartCoroutine(CoolDown());
    // Not reached when ForceReady cuts the cycle short, so ForceReady has to make the gun usable
    // itself.
    CanUse(true);
  }
};

class States : public engine::Component {
 public:
  void Watch(game::BaseWeapon& w) {
    w.OnStateChanged.Connect([this, &w](WeaponStates s) {
      // Reads the gun's state while the event is being raised. An announcement made before the
      // state is stored gets the extra text, so a plain comparison with "1", "2", "5" also checks
      // that order. The gun is captured by reference, which holds because both components sit on
      // one object.
      heard.push_back(std::to_string(static_cast<int>(s)) + (w.State() == s ? "" : " (state not set yet)"));
      at.push_back(engine::Time::time());
    });
    w.OnCoolDownSwipe.Connect([this](float seconds) { swipes.push_back(seconds); });
  }
  std::vector<std::string> heard;
  std::vector<double> at;
  std::vector<float> swipes;
};

std::shared_ptr<game::WeaponItem> Item(float damage, float coolDown) {
  auto item = std::make_shared<game::WeaponItem>();
  item->Damage = damage;
  item->CoolDownTime = coolDown;
  item->WeaponRange = 3.0f;
  item->DamageTypes = {game::DamageType::Water};
  item->Effects = std::map<game::StatusEffectType, float>{{game::StatusEffectType::Wet, 0.5f}};
  return item;
}

class BaseWeaponTest : public EngineTest {
 protected:
  BaseWeaponTest() {
    BootEmpty();
    auto object = engine::GameObject::Create("Gun");
    gun = object->AddComponent<TestGun>();
    states = object->AddComponent<States>();
    // Connected before SetStats, so a state change raised by taking the item would show up in the
    // lists; the tests expect none.
    states->Watch(*gun);
    gun->SetStats(Item(20.0f, 1.0f));
  }
  engine::Ref<TestGun> gun;
  engine::Ref<States> states;
};

struct HolderCase {
  const char* name;
  const char* tag;
  bool players;
};

void PrintTo(const HolderCase& c, std::ostream* os) { *os << c.name; }

class Holders : public BaseWeaponTest, public ::testing::WithParamInterface<HolderCase> {};

TEST_P(Holders, ThePlayerIsTheMainCamera) {
  auto holder = engine::GameObject::Create("Holder");
  holder->SetTag(GetParam().tag);
  // The tag is set before this call. The object is named "Holder" in all three cases, so the tag
  // alone decides whether the gun is the player's.
  gun->SetHolder(holder);
  EXPECT_EQ(gun->IsPlayers(), GetParam().players);
  EXPECT_EQ(gun->Holder(), holder);
}

INSTANTIATE_TEST_SUITE_P(Tags, Holders,
                         ::testing::Values(HolderCase{"main_camera", "MainCamera", true},
                                           HolderCase{"alien", "Alien", false},
                                           HolderCase{"untagged", "Untagged", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BaseWeaponTest, AUseRunsUsingCoolDownReadyWithTheCoolDownOfItsStart) {
  EXPECT_EQ(gun->State(), WeaponStates::Ready);
  gun->CoolDownTime = 2.0f;  // scaled after the enable: the wait takes it
  const double began = engine::Time::time();
  gun->Use();
  EXPECT_FALSE(gun->CanUse());
  engine->RunFor(3.0);
  // The numbers are the enum values of Using, CoolDown and Ready, in the order of the cycle.
  EXPECT_EQ(states->heard, (std::vector<std::string>{"1", "2", "5"}));
  ASSERT_EQ(states->at.size(), 3u);
  EXPECT_NEAR(states->at[1] - began, 0.5, 0.02);
  // 0.5 s of use plus the 2 s set on the gun; with the item's own 1 s it would be 1.5. The
  // tolerance leaves room for the wait to end on the frame after its time.
  EXPECT_NEAR(states->at[2] - began, 2.5, 0.02);
  EXPECT_EQ(states->swipes, (std::vector<float>{2.5f}));
  EXPECT_TRUE(gun->CanUse());
}

TEST_F(BaseWeaponTest, ForceReadyCutsTheCycleShort) {
  gun->Use();
  // Use ends at 0.5 s and the cool-down would run until 1.5 s, so the cut falls 0.2 s into it.
  engine->RunFor(0.7);  // cooling down
  ASSERT_EQ(gun->State(), WeaponStates::CoolDown);
  gun->ForceReady();
  EXPECT_EQ(gun->State(), WeaponStates::Ready);
  EXPECT_TRUE(gun->CanUse()) << "usable again";
  // Runs well past the 1.5 s at which the cut cool-down would have announced a second Ready.
  engine->RunFor(2.0);
  EXPECT_EQ(states->heard, (std::vector<std::string>{"1", "2", "5"})) << "the cut cool-down raises nothing later";
}

TEST_F(BaseWeaponTest, AnEnableRestoresTheItemsNumbersAndOwnerInfoKeepsItsOwnThresholds) {
  // A number set directly on the gun lasts until the next enable, which loads the item's again.
  // Scaling therefore has to be applied after the gun is enabled.
  gun->Damage = 40.0f;
  gun->gameObject().SetActive(false);
  gun->gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(gun->Damage, 20.0f);
  EXPECT_FLOAT_EQ(gun->WeaponRange, 3.0f);
  EXPECT_EQ(gun->DamageTypes(), (std::vector<game::DamageType>{game::DamageType::Water}));

  auto effects = gun->Effects();
  gun->OwnerInfo(game::DamageSourceInfo({}, gun->DamageTypes(), effects));
  // Changes the local map after it was handed over. The owner info still holds 0.5, so it has its
  // own copy, and later changes to the thresholds do not reach it.
  effects->at(game::StatusEffectType::Wet) = 0.9f;
  EXPECT_FLOAT_EQ(gun->OwnerInfo().Effects->at(game::StatusEffectType::Wet), 0.5f);
  EXPECT_FALSE(game::DamageSourceInfo({}, {}, std::nullopt).Effects.has_value());
}

// The model is an object of its own, so hiding it leaves the gun's object active and its
// coroutines running.
TEST_F(BaseWeaponTest, TheVisualShowsOnlyWhenAsked) {
  auto visual = engine::GameObject::Create("Model");
  gun->Visual(visual);
  gun->SetVisual(false);
  EXPECT_FALSE(visual->activeSelf());
  gun->SetVisual(true);
  EXPECT_TRUE(visual->activeSelf());
}

}  // namespace
