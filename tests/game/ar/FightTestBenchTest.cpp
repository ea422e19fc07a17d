// The fight's test bench: the alien it spawns at once and replaces where the old one stood, the
// values it writes into the units and weapons, the guards outside a fight, the testing mark that
// holds the end report back, and nothing left behind by spawning, replacing and restarting.
#include <functional>
#include <map>
#include <string>

#include "FightSceneFixture.h"
#include "Scripts/AR/ARFightControllerTester.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/Input/PlayerInputManager.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LoadSceneManager.h"
#include "Scripts/Manager/XRManager.h"
#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/Weapons/ChargeableGun.h"
#include "Scripts/Units/Weapons/MeleeWeapon.h"
#include "Scripts/Units/Weapons/ProjectileGun.h"
#include "game/backend_manager/SentCalls.h"

namespace {

using Bench = game::ARFightControllerTester;

// Every object of every scene, active or not (pooled bullets too), counted by name.
std::map<std::string, int> LiveObjects() {
  // A name seen for the first time starts at zero in the map, so the increment needs no check.
  // Returning true keeps the visit going to the next object.
  std::map<std::string, int> count;
  engine::Engine::Current().VisitObjects([&](engine::GameObject& object) {
    ++count[object.name()];
    return true;
  });
  return count;
}

// The names whose count differs, as "name: before -> after".
std::vector<std::string> Changed(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
  // Merging both counts by name catches objects that are in one map alone: the missing side stays
  // 0. Three bullets that were not there before read "Bullet: 0 -> 3". An empty result means that
  // nothing was gained or lost.
  std::map<std::string, std::pair<int, int>> both;
  for (const auto& [name, n] : before) both[name].first = n;
  for (const auto& [name, n] : after) both[name].second = n;
  std::vector<std::string> changed;
  for (const auto& [name, n] : both)
    if (n.first != n.second)
      changed.push_back(name + ": " + std::to_string(n.first) + " -> " + std::to_string(n.second));
  return changed;
}

// Adds a second alien kind to the fight scene, so that the bench has something to replace the
// first one with. The scene is built but no fight is started; the tests do that through the bench.
class FightTestBench : public FightSceneTest {
 protected:
  void SetUp() override {
    FightSceneTest::SetUp();
    game::GameManager::Instance();  // the development build
    game::AlienProperties other;
    other.FriendlyId = "alien_voltwing";
    other.AlienTier = 2;
    other.Health = 120;
    // The kind goes into the title data before BuildScene, because the scene makes its own
    // templates for the kinds it finds there.
    Mirror().Title.AlienTitleData->Aliens->push_back(other);
    BuildScene();
    bench = engine::FindObjectOfType<Bench>();
    // A fatal failure here makes GoogleTest skip the test body, so the tests may use the bench
    // without checking it again.
    ASSERT_TRUE(bench);
    // The order matters: with no selection the bench takes the first entry, alien_gloop.
    bench->PrefabDatabase.AlienPrefabs = {"alien_gloop", "alien_voltwing"};
  }
  bool Testing() { return Settings().IsTesting(); }
  engine::Ref<Bench> bench;
};

// No scan has given a place, so the bench takes one from the camera, which is the player's
// transform. The camera is moved off the origin so that a spawn at a fixed point would be noticed.
TEST_F(FightTestBench, ASpawnBeforeAnyScanStartsTheFightAheadOfTheCamera) {
  engine::Transform& camera = fight->Player()->transform();
  camera.SetPosition({1.0f, 1.4f, 2.0f});
  // The quaternion takes w first, so this is no rotation and ahead is along +z. The alien is
  // therefore expected at (1, 0.9, 5).
  camera.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  bench->SpawnAlien();
  Frames(2);
  ASSERT_TRUE(fight->FightHasStarted());
  ASSERT_TRUE(fight->Alien());
  const glm::vec3 at = fight->Alien()->transform().position();
  EXPECT_NEAR(at.x, 1.0f, 1e-4f);
  EXPECT_NEAR(at.y, 1.4f - 0.5f, 1e-4f) << "half a unit below the camera";
  EXPECT_NEAR(at.z, 2.0f + 3.0f, 1e-4f) << "three units ahead";
  EXPECT_EQ(fight->Alien()->FriendlyId, "alien_gloop") << "with nothing chosen, the first template";
  EXPECT_TRUE(log.Contains(
      "[ARFightControllerTester asdf] nothing has been selected - > setting Selected Prefab to be first"));
  EXPECT_EQ(bench->Alien.Get(), fight->Alien().Get());
  EXPECT_FLOAT_EQ(bench->AlienMaxHealth, 80.0f);
  EXPECT_EQ(bench->Player.Get(), fight->Player().Get());
  EXPECT_FALSE(Testing()) << "the first bench spawn stands in for the scanning";
}

// The alien is moved between the two spawns, so the replacement must take the place where the old
// one stands now and not where it was spawned. Changing the alien sets the testing mark, and that
// mark keeps back the end report when the fight is over.
TEST_F(FightTestBench, ASecondSpawnReplacesTheAlienWhereItStoodAndMarksTesting) {
  bench->SpawnAlien();
  Frames(2);
  const auto first = fight->Alien();
  first->transform().SetPosition({1.0f, 0.2f, 4.0f});
  bench->SelectedAlienPrefab = "alien_voltwing";
  bench->SpawnAlien();
  Frames(2);
  // The reference does not keep its object alive: it turns false once the old alien is destroyed.
  EXPECT_FALSE(first) << "the old alien is gone";
  ASSERT_TRUE(fight->Alien());
  EXPECT_EQ(fight->Alien()->FriendlyId, "alien_voltwing");
  // The place is taken over exactly; the half unit down and three units ahead of a camera spawn
  // are not applied again.
  EXPECT_EQ(fight->Alien()->transform().position(), glm::vec3(1.0f, 0.2f, 4.0f));
  EXPECT_FLOAT_EQ(bench->AlienMaxHealth, 120.0f);
  EXPECT_TRUE(Testing());
  bench->KillAlien();
  Frames(2);
  EXPECT_TRUE(fight->FightHasEnded());
  EXPECT_TRUE(EndReports().empty()) << "a fight the bench changed sends no end report";
}

// Two spawns come before the baseline, the first spawn and a first replacement, so that whatever
// is made once on either path is already counted. After that, 40 more replacements must leave
// objects and listeners as they were.
TEST_F(FightTestBench, SpawningAndReplacingManyTimesLeavesNothingBehind) {
  bench->SpawnAlien();
  Frames(2);
  bench->SpawnAlien();
  Frames(2);
  game::LoadSceneManager::Instance();  // a manager made once on first use is no leak
  const auto objects = LiveObjects();
  const auto& player = *fight->Player();
  // A handler that a replaced alien or its HUD failed to remove would raise one of these counts by
  // one per spawn, which no object count shows.
  const std::size_t deathListeners = player.OnEntityDeath.ListenerCount();
  const std::size_t damageListeners = player.OnDamageTaken.ListenerCount();
  const std::size_t spawnListeners = fight->OnAlienSpawned.ListenerCount();
  for (int i = 0; i < 40; ++i) {
    // The kinds alternate, starting with alien_voltwing. The last round has i = 39, which is odd,
    // so the run ends on alien_gloop, the kind that stood there at the baseline, and the names
    // compare like with like.
    bench->SelectedAlienPrefab = i % 2 ? "alien_gloop" : "alien_voltwing";
    bench->SpawnAlien();
    Frames(2);
  }
  EXPECT_EQ(engine::FindObjectsOfType<game::Alien>().size(), 1u);
  EXPECT_EQ(Changed(objects, LiveObjects()), std::vector<std::string>{});
  EXPECT_EQ(player.OnEntityDeath.ListenerCount(), deathListeners);
  EXPECT_EQ(player.OnDamageTaken.ListenerCount(), damageListeners);
  EXPECT_EQ(fight->OnAlienSpawned.ListenerCount(), spawnListeners);
  // The two spawns before the baseline count as well: 2 + 40 = 42.
  EXPECT_EQ(bench->SpawnedFromTesterCount(), 42);
}

TEST_F(FightTestBench, AMaximumHealthBelowTheCurrentOneLowersBoth) {
  bench->SpawnAlien();
  Frames(2);
  // The health is raised to 80 to lie above the new maximum of 50; without the cap it would stay
  // at 80 and break the rule that health does not exceed its maximum.
  fight->Player()->SetCurrentHealth(80.0f);
  bench->PlayerMaxHealth = 50.0f;
  bench->SetPlayerValues();
  EXPECT_FLOAT_EQ(fight->Player()->MaxHealth(), 50.0f);
  EXPECT_FLOAT_EQ(fight->Player()->CurrentHealth(), 50.0f);
  EXPECT_TRUE(Testing());
}

// The scaling works on the current value and not on the kind's base value: 80 x 2 = 160 after the
// first call and 160 x 2 = 320 after the second. The bench's own field must follow, or a later
// write would put the old value back.
TEST_F(FightTestBench, EachScalingMultipliesTheValuesAsTheyStand) {
  bench->SpawnAlien();
  Frames(2);
  bench->AlienlevelingSlice.HP = 2.0f;
  bench->SetAlienScaledValues();
  bench->SetAlienScaledValues();
  EXPECT_FLOAT_EQ(fight->Alien()->MaxHealth(), 320.0f);
  EXPECT_FLOAT_EQ(bench->AlienMaxHealth, 320.0f);
}

// Writing the maximum also sets the current health, so the alien stands at a full 40 and not at
// its former 80.
TEST_F(FightTestBench, AlienValuesGoIntoTheAlien) {
  bench->SpawnAlien();
  Frames(2);
  bench->AlienMaxHealth = 40.0f;
  bench->AlienDefense = 0.5f;
  bench->SetAlienValues();
  EXPECT_FLOAT_EQ(fight->Alien()->MaxHealth(), 40.0f);
  EXPECT_FLOAT_EQ(fight->Alien()->CurrentHealth(), 40.0f);
  EXPECT_FLOAT_EQ(fight->Alien()->DefenseValue(), 0.5f);
}

// The first half writes to loose weapons that belong to no fight, the second to the player's own
// gun. The numbers differ from field to field, so that two swapped arguments cannot pass.
TEST_F(FightTestBench, WeaponValuesGoIntoTheirOwnFields) {
  auto beam = engine::GameObject::Create("Beam")->AddComponent<game::ChargeableGun>();
  bench->SetChargeableGunProperties(*beam, 1.0f, 2.0f, 3.0f);
  EXPECT_FLOAT_EQ(beam->DepleteRate, 1.0f);
  EXPECT_FLOAT_EQ(beam->RechargeRate, 2.0f);
  EXPECT_FLOAT_EQ(beam->ReadyCharge, 3.0f) << "the ready charge is its own value";
  auto melee = engine::GameObject::Create("Baton")->AddComponent<game::MeleeWeapon>();
  bench->SetMeleeWeaponProperties(*melee, 4.0f, 5.0f);
  EXPECT_FLOAT_EQ(melee->OscilatingSpeed, 4.0f);
  EXPECT_FLOAT_EQ(melee->WeaponRange, 5.0f);
  EXPECT_TRUE(fight->DebugSpecificWeapon);

  bench->SpawnAlien();
  Frames(2);
  bench->PlayerWeaponToChange = fight->Player()->InstantiatedGuns.at(0);
  // A frame passes between choosing the weapon and writing its values, so that anything the bench
  // does on the change comes before the 42 and the 0.25 and cannot overwrite them.
  Frames(1);
  bench->PlayerWeaponDamage = 42.0f;
  bench->PlayerProjReloadTime = 0.25f;
  bench->SetPlayerWeaponValues();
  // The gun is held through its base type; the cast gives null for another kind of weapon, and the
  // assertion stops the test before it is used.
  auto* gun = dynamic_cast<game::ProjectileGun*>(fight->Player()->InstantiatedGuns[0].Get());
  ASSERT_TRUE(gun);
  EXPECT_FLOAT_EQ(gun->Damage, 42.0f);
  EXPECT_FLOAT_EQ(gun->ReloadTime, 0.25f);
  EXPECT_TRUE(bench->IsPlayerProjectile());
}

// With half the damage taken off, a kill that dealt just the current 60 would leave the player
// alive at 30. The kill must get past the defence and bring up a single end page.
TEST_F(FightTestBench, TheKillKillsAPlayerWhoseDefenceTakesAShare) {
  bench->SpawnAlien();
  Frames(2);
  fight->Player()->SetDefensiveValue(0.5f);
  bench->KillPlayer();
  Frames(2);
  EXPECT_TRUE(fight->Player()->IsDead());
  EXPECT_FLOAT_EQ(fight->Player()->CurrentHealth(), 0.0f);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].page, Fight::EndPageType::PlayerDeath);
}

TEST_F(FightTestBench, TheHealAndTheShieldWorkOnThePlayer) {
  bench->SpawnAlien();
  Frames(2);
  // The player enters the fight with 60 of 100, so this heal has something to do.
  bench->HealPlayerToFull();
  EXPECT_FLOAT_EQ(fight->Player()->CurrentHealth(), fight->Player()->MaxHealth());
  bench->ActivateShield();
  EXPECT_TRUE(fight->Player()->IsShieldUp());
  bench->DeactivateShield();
  EXPECT_FALSE(fight->Player()->IsShieldUp());
  bench->TogglePlayerInvicibility();
  EXPECT_TRUE(fight->Player()->IsInvincible);
  EXPECT_FALSE(Testing()) << "healing, the shield and invincibility do not mark testing";
}

// One operation tried while no fight is on. A non-empty log text must be logged as a whole, word
// for word.
struct OutsideCase {
  const char* name;
  std::function<void(Bench&)> operation;
  const char* log;  // empty: the operation does nothing and says nothing
};

void PrintTo(const OutsideCase& c, std::ostream* os) { *os << c.name; }

// Takes the bench fixture as it is: the scene stands and the player exists, but no alien has been
// spawned.
class OutsideAFight : public FightTestBench, public ::testing::WithParamInterface<OutsideCase> {};

// Health and guns are noted first and compared after a frame, so a change that takes effect on the
// next update is caught too.
TEST_P(OutsideAFight, OnlyLogsAndChangesNothing) {
  const float health = fight->Player()->CurrentHealth();
  const std::size_t guns = fight->Player()->InstantiatedGuns.size();
  GetParam().operation(*bench);
  Frames(1);
  // The first character decides: it is zero, and so false, for an empty text. The pointer itself
  // must not be null. For the silent cases the tester's prefix must not appear in the log at all.
  if (*GetParam().log) EXPECT_TRUE(log.Contains(GetParam().log));
  else EXPECT_FALSE(log.ContainsPart("[ARFightControllerTester]"));
  EXPECT_FALSE(fight->FightHasStarted());
  EXPECT_FLOAT_EQ(fight->Player()->CurrentHealth(), health);
  EXPECT_EQ(fight->Player()->InstantiatedGuns.size(), guns);
  EXPECT_FALSE(fight->Player()->IsShieldUp());
  EXPECT_FALSE(fight->Player()->IsInvincible);
}

// Shared by the operations that log the same refusal; raising the shield has a text of its own.
const char* kNotInFight = "[ARFightControllerTester] Currently Not In Fight";

// The lambdas capture nothing and get the bench when the test runs, because the table is set up
// before any scene exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutsideAFight,
    ::testing::Values(
        OutsideCase{"catch", [](Bench& b) { b.CatchAlien(); }, kNotInFight},
        OutsideCase{"stun", [](Bench& b) { b.StunAlien(); }, kNotInFight},
        OutsideCase{"kill_alien", [](Bench& b) { b.KillAlien(); }, kNotInFight},
        OutsideCase{"heal", [](Bench& b) { b.HealPlayerToFull(); }, kNotInFight},
        OutsideCase{"kill_player", [](Bench& b) { b.KillPlayer(); }, kNotInFight},
        OutsideCase{"lower_shield", [](Bench& b) { b.DeactivateShield(); }, kNotInFight},
        OutsideCase{"invincibility", [](Bench& b) { b.TogglePlayerInvicibility(); }, kNotInFight},
        OutsideCase{"raise_shield", [](Bench& b) { b.ActivateShield(); },
                    "[ARFightControllerTester] shield cannot be put up becuase fight has not started"},
        OutsideCase{"equip", [](Bench& b) { b.EquipWeapon(); }, ""},
        OutsideCase{"scaling", [](Bench& b) { b.SetAlienScaledValues(); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FightTestBench, OutsideDevelopmentEveryOperationIsRefused) {
  // The switch comes after SetUp, which built the scene under the development settings, so the
  // bench must look at the environment when an operation is called and not once at the start.
  game::GameManager::Instance()->_gameSettings.CurrentEnvironment = game::OrbitsnareSettings::Environment::Production;
  bench->SpawnAlien();
  Frames(2);
  EXPECT_FALSE(fight->FightHasStarted());
  EXPECT_TRUE(log.Contains("[ARFightControllerTester] - The test tools are for the development environment only"));
  bench->RestartScene();
  // A value far from the player's 100, so that a write that slipped through would show.
  bench->PlayerMaxHealth = 1.0f;
  bench->SetPlayerValues();
  EXPECT_FLOAT_EQ(fight->Player()->MaxHealth(), 100.0f);
  EXPECT_FALSE(Testing());
}

// A restart builds the fight scene anew; the old one takes its units, pools and handlers with it.
class FightRestart : public FightSceneTest {};

TEST_F(FightRestart, LeavesNothingOfTheOldSceneBehind) {
  // These managers outlive a scene. They are made before the baseline so that their first use in a
  // later round does not count as something left behind.
  game::XRManager::Instance();
  auto input = game::PlayerInputManager::Instance();
  // The loader finds the scene by this name, so the builder has to be registered before the first
  // load and serves the restarts as well.
  engine::SceneManager::Register("ARScene", game::BuildFightScene);
  game::SceneLoader::LoadScene(game::SceneLoader::Scenes::ARScene, true, true);
  ASSERT_TRUE(Until([] { return game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::ARScene); }));
  Frames(3);
  // Looked up anew at each use, because a restart destroys the bench together with its scene.
  const auto sceneBench = [] { return engine::FindObjectOfType<Bench>(); };
  sceneBench()->SpawnAlien();
  Frames(2);
  // The baseline is taken after one spawn and two frames, the same point that each round ends at,
  // so the counts can be compared directly.
  const auto objects = LiveObjects();
  const std::size_t taps = input->OnSingleTap.ListenerCount();
  const std::size_t lowLight = game::XRManager::OnLowLightCheck().ListenerCount();
  for (int round = 0; round < 3; ++round) {
    const auto old = sceneBench();
    old->RestartScene();
    // The old bench must be gone first; without that condition the wait would end at once on the
    // scene that is about to be replaced. The other two make sure that the new scene stands and
    // that loading is over.
    ASSERT_TRUE(Until([&] { return !old && sceneBench() && !game::SceneLoader::IsLoading(); })) << round;
    Frames(3);
    sceneBench()->SpawnAlien();
    Frames(2);
  }
  EXPECT_EQ(Changed(objects, LiveObjects()), std::vector<std::string>{});
  // Both events belong to managers that stay. A scene that did not remove its handler would add
  // one per restart, three by the end.
  EXPECT_EQ(input->OnSingleTap.ListenerCount(), taps);
  EXPECT_EQ(game::XRManager::OnLowLightCheck().ListenerCount(), lowLight);
}

}  // namespace
