// The shipped fight scenario plays a whole fight as a player does, once the fight scene is up with
// AR on in the default room: the sweep finds the planes, the beacon is tapped and walked into, the
// count-down starts the fight, the alien is shot dead while the camera keeps it in view, and the end
// page's button leads back to the map. The backend pays the kill once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FightTargets.h"
#include "Scripts/AR/ARFightController.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/Manager/InventoryUpdateSender.h"
#include "Scripts/Manager/LoadSceneManager.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/Map/MapSceneManager.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"
#include "Scripts/Core/Data/Inventory/RewardLabel.h"
#include "backend/EmbeddedTransport.h"
#include "device/Device.h"
#include "engine/All.h"
#include "scenario/RunScenario.h"
#include "scenario/Runner.h"
#include "scenario/ScenarioFile.h"
#include "E2EBackend.h"
#include "SignUpToTheMap.h"
#include "StarterGun.h"
#include "PlayerXP.h"

namespace {

using game::ARFightController;

TEST(FightScenarioTest, TheShippedFightIsWonWithARInTheDefaultRoomAndPaidOnceBackOnTheMap) {
  const auto folder = FreshE2EFolder("orbitsnare-e2e-fight-scenario");
  {
    engine::Engine eng;
    auto service = E2EServiceIn(folder);
    auto fight = scenario::LoadScenarioFile(engine::Assets::Root() + "/Scenarios/fight.json");
    ASSERT_TRUE(fight.scenario) << fight.error;
    app::RegisterFightTargets();
    ASSERT_EQ(SignUpToTheMap(eng, folder, service, "0123456789abcd0f", "Marksman", "marksman@example.invalid"), "");
    ASSERT_NO_FATAL_FAILURE(ArmWithTheStarterGun(eng));
    game::TutorialManager::Instance()->SetTutorialsEnabled(false);
    game::LocalDataStorage::Instance()->PersistentData.SetUseAR(true);
    const int xpBefore = TotalXP();

    game::LoadSceneManager::Instance()->GoMapToAR();
    engine::Ref<ARFightController> controller;
    ASSERT_TRUE(eng.RunUntil([&] {
      controller = engine::FindObjectOfType<ARFightController>();
      return controller && !game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::Loading);
    }, 30));
    ASSERT_TRUE(game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::ARScene)) << "AR is on";
    int endings = 0;
    std::string outcome;
    controller->OnFightEnd.Connect([&](bool, ARFightController::EndPageType, const std::string&, const std::string& text,
                                       const std::string&, const std::function<void()>&) {
      ++endings;
      outcome = text;
    });

    scenario::Runner runner(eng, *fight.scenario);
    ASSERT_TRUE(eng.RunUntil([&] { return runner.Done(); }, 300));
    ASSERT_FALSE(runner.Failed()) << runner.Failure();
    const auto alien = game::LocalDataStorage::Instance()->ServerData->Game.NextAlienToFightWith;
    ASSERT_TRUE(alien) << "the scene start's answer named the alien";
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(outcome, "Received +" + std::to_string(KillXPOf(alien->FriendlyId)) + " XP");
    EXPECT_EQ(game::SceneLoader::GetActiveScene(), game::SceneLoader::Scenes::Map);
    eng.RunFor(5.0);
    EXPECT_EQ(TotalXP(), xpBefore + KillXPOf(alien->FriendlyId)) << "the kill is paid once";
    eng.Quit();
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
