// A player on the map goes into a fight and does not shoot: the backend's alien, driven by its
// brain on its animation graph, moves as its tier does and attacks again and again, every attack
// used at an attack clip's shot frame, until the player runs away.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Scripts/AR/ARFightController.h"
#include "Scripts/AR/ARScanningController.h"
#include "Scripts/AR/FightLog.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Manager/LoadSceneManager.h"
#include "Scripts/Map/MapSceneManager.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/Units/Alien/Alien.h"
#include "Scripts/Units/StateMachine/FSMBrain.h"
#include "Scripts/Units/Weapons/BaseWeapon.h"
#include "anim/Animator.h"
#include "ar/Simulator.h"
#include "backend/EmbeddedTransport.h"
#include "device/Device.h"
#include "engine/All.h"
#include "scenario/RunScenario.h"
#include "scenario/ScenarioFile.h"
#include "E2EBackend.h"
#include "SignUpToTheMap.h"

namespace {

// Signs a player up on the embedded backend, goes from the map to AR and starts a fight at once.
// From then on the test only lets time pass, noting the alien's animation state at each use of a
// weapon and how far it gets from its start, and judges both after 30 seconds.
TEST(AlienFightsBackTest, TheBackendsAlienAttacksAtItsClipsShotFramesUntilThePlayerRunsAway) {
  const auto folder = FreshE2EFolder("orbitsnare-e2e-alien");
  {
    // The engine and the service live in this inner scope so that they are gone before the folder
    // with their store is removed.
    engine::Engine eng;
    auto service = E2EServiceIn(folder);
    ASSERT_EQ(SignUpToTheMap(eng, folder, service, "0123456789abcdfd", "Target", "target@example.invalid"), "");
    game::TutorialManager::Instance()->SetTutorialsEnabled(false);

    engine::LogCapture log;
    ar::Simulator::SetCameraPose({{0.0f, 1.4f, 0.0f}, glm::quat(1, 0, 0, 0)});
    game::LoadSceneManager::Instance()->GoMapToAR();
    engine::Ref<game::ARFightController> fight;
    // The controller is looked up anew on each pass because it can be found only once the AR scene
    // has loaded. The fight must not be started before the scene's own start was answered.
    ASSERT_TRUE(eng.RunUntil(
        [&] {
          fight = engine::FindObjectOfType<game::ARFightController>();
          return fight && fight->SceneStartAnswered();
        },
        30));
    engine::FindObjectOfType<game::ARScanningController>()->InstantlyStartFight({0.0f, 0.9f, 3.0f});
    eng.RunFrames(2);
    ASSERT_TRUE(fight->FightHasStarted());
    const engine::Ref<game::Alien> alien = fight->Alien();
    ASSERT_TRUE(alien);
    ASSERT_TRUE(alien->AlienBrain) << "the alien's template carries its brain";
    const auto animator = alien->GetComponent<anim::Animator>();
    ASSERT_TRUE(animator);

    // The slots below hold this list by reference, so it has to outlive every weapon use until the
    // engine quits.
    std::vector<std::string> usedDuring;  // the animator's state at each use of an ability
    for (const auto& gun : alien->InstantiatedGuns)
      gun->OnStateChanged.Connect(
          [&](game::WeaponStates state) {
            // The state is read inside the signal, at the moment of use; read after the frame, the
            // animator could already have moved on.
            if (state == game::WeaponStates::Using) usedDuring.push_back(animator->GetCurrentAnimatorStateInfo(0).name);
          },
          gun.Get());
    const glm::vec3 start = alien->transform().position();
    float farthest = 0.0f;
    // 300 steps of 0.1 s make 30 s. The distance is sampled at each step and its maximum kept,
    // since an alien that moves about may end up near its start.
    for (int i = 0; i < 300; ++i) {
      eng.RunFor(0.1);
      farthest = std::max(farthest, glm::distance(alien->transform().position(), start));
    }
    const auto& title = game::LocalDataStorage::Instance()->ServerData->Title;
    const auto* kind = title.AlienTitleData ? title.AlienTitleData->GetProperties(alien->FriendlyId) : nullptr;
    ASSERT_TRUE(kind);
    if (kind->AlienTier < 3) EXPECT_GT(farthest, 0.5f) << "tier " << kind->AlienTier << " moves";
    else EXPECT_LT(farthest, 1e-3f) << "tier 3 stands";
    // 28 s remain after the entry, room for about 14 attacks at that pace, so 5 leaves a wide
    // margin.
    EXPECT_GE(usedDuring.size(), 5u) << "an attack about every two seconds after the 2 s entry";
    for (const auto& state : usedDuring)
      EXPECT_TRUE(state == "AttackOne" || state == "AttackTwo" || state == "AttackThree") << state;

    fight->PlayerRunAway();
    // Counted after the call, so that a use set off while running away isn't held against the 10 s
    // that follow.
    const std::size_t atRunAway = usedDuring.size();
    eng.RunFor(10.0);
    EXPECT_EQ(usedDuring.size(), atRunAway) << "running away turns the brain off";
    // The log tells each hit the player took with the health it left, and how the fight ended.
    const auto& record = game::FightLog::Fights().back();
    EXPECT_GT(record.hitsTaken, 0);
    EXPECT_TRUE(log.ContainsPart("[Fight] " + record.alien + " hits the player for ")) << record.alien;
    EXPECT_TRUE(log.ContainsPart(" health left)"));
    EXPECT_EQ(record.outcome, "fled: the player ran away");
    // The player never shot, so the closing line must give 0 damage in 0 hits for the player's
    // side.
    EXPECT_TRUE(log.ContainsPart(", fled: the player ran away (the player dealt 0 in 0 hits and took "));
    // The pose was set through a static call, not on this engine, so it is cleared for whatever
    // runs next.
    ar::Simulator::ClearCameraPose();
    eng.Quit();
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
