// A player on the map goes into a fight: the scene reports its start, the backend's alien appears
// where the fight begins, the player shoots it dead with the projectile gun by taps on the screen,
// the end report reaches the backend, which pays the kill's XP once, and the end page's button
// leads back to the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Scripts/AR/ARFightController.h"
#include "Scripts/AR/ARGameCanvasController.h"
#include "Scripts/AR/ARScanningController.h"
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
#include "ar/Simulator.h"
#include "backend/EmbeddedTransport.h"
#include "device/Device.h"
#include "engine/All.h"
#include "input/Devices.h"
#include "scenario/RunScenario.h"
#include "scenario/ScenarioFile.h"
#include "E2EBackend.h"
#include "SignUpToTheMap.h"
#include "StarterGun.h"
#include "PlayerXP.h"

namespace {

using game::ARFightController;

TEST(FightTest, ThePlayerShootsTheBackendsAlienDeadAndIsPaidOnceBackOnTheMap) {
  const auto folder = FreshE2EFolder("orbitsnare-e2e-fight");
  {
    engine::Engine eng;
    auto service = E2EServiceIn(folder);
    ASSERT_EQ(SignUpToTheMap(eng, folder, service, "0123456789abcdfe", "Gunner", "gunner@example.invalid"), "");
    ASSERT_NO_FATAL_FAILURE(ArmWithTheStarterGun(eng));
    // This fight is an ordinary one: the backend chooses its alien, not the combat tutorial.
    game::TutorialManager::Instance()->SetTutorialsEnabled(false);
    const int xpBefore = TotalXP();

    // The phone stands still, looking along the room's floor.
    ar::Simulator::SetCameraPose({{0.0f, 1.4f, 0.0f}, glm::quat(1, 0, 0, 0)});
    game::LoadSceneManager::Instance()->GoMapToAR();
    engine::Ref<ARFightController> fight;
    ASSERT_TRUE(eng.RunUntil(
        [&] {
          fight = engine::FindObjectOfType<ARFightController>();
          return fight && fight->SceneStartAnswered();
        },
        30));
    ASSERT_FALSE(game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::Loading)) << "the AR fight is on show";
    const auto chosen = game::LocalDataStorage::Instance()->ServerData->Game.NextAlienToFightWith;
    ASSERT_TRUE(chosen) << "the scene start's answer names the alien";

    std::function<void()> backToMap;
    std::string outcome;
    fight->OnFightEnd.Connect([&](bool, ARFightController::EndPageType, const std::string&, const std::string& text,
                                  const std::string&, const std::function<void()>& action) {
      outcome = text;
      backToMap = action;
    });
    // The alien's body stands 3 m ahead, its middle on the line of sight.
    engine::FindObjectOfType<game::ARScanningController>()->InstantlyStartFight({0.0f, 0.9f, 3.0f});
    eng.RunFrames(2);
    ASSERT_TRUE(fight->FightHasStarted());
    ASSERT_TRUE(fight->Alien());
    EXPECT_EQ(fight->Alien()->AlienInstance().InstanceId, chosen->InstanceId);
    EXPECT_EQ(fight->Alien()->AlienInstance().FriendlyId, chosen->FriendlyId);

    const glm::vec2 middle{540.0f, 960.0f};
    int taps = 0;
    while (!fight->FightHasEnded() && taps < 200) {
      input::Devices::TouchDown(1, middle);
      eng.RunFrames(2);
      input::Devices::TouchUp(1);
      eng.RunFor(0.6);
      ++taps;
    }
    ASSERT_TRUE(fight->FightHasEnded()) << "the alien died within " << taps << " taps";
    EXPECT_EQ(outcome, "Received +" + std::to_string(KillXPOf(chosen->FriendlyId)) + " XP");
    auto canvas = engine::FindObjectOfType<game::ARGameCanvasController>();
    ASSERT_TRUE(eng.RunUntil([&] { return canvas && canvas->EndPageButtonEnabled(); }, 30)) << "the report was answered";
    EXPECT_EQ(TotalXP(), xpBefore + KillXPOf(chosen->FriendlyId)) << "the kill is paid once";

    ASSERT_TRUE(backToMap);
    backToMap();
    ASSERT_TRUE(eng.RunUntil(
        [] {
          return !game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::ARScene) &&
                 !game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::Loading);
        },
        30));
    EXPECT_EQ(game::SceneLoader::GetActiveScene(), game::SceneLoader::Scenes::Map);
    ar::Simulator::ClearCameraPose();
    eng.Quit();
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
