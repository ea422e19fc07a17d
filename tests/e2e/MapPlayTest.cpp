// A new player plays the map as the main job does: the built-in first start, then the map steps
// (the starter pack, a walk, a hub visited by tap, a ship tapped, a weapon equipped from the
// pre-fight pop-up's first slot and the fight started); the backend holds the visit and the
// equipment, and the fight scene is in while the map waits hidden.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Map/Spaceship.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/UI/MapUI/Canvas/InGameCanvasController.h"
#include "Scripts/UI/MapUI/PreFight/AlienPreFightPopUp.h"
#include "ScenarioTargets.h"
#include "backend/EmbeddedTransport.h"
#include "device/Device.h"
#include "engine/All.h"
#include "engine/Assets.h"
#include "scenario/RunScenario.h"
#include "scenario/ScenarioFile.h"
#include "ui/UiDriver.h"
#include "E2EBackend.h"

namespace {

TEST(MapPlayTest, ANewPlayerVisitsAHubByTapAndStartsAFightFromAnIdleShipsPreFightPopUp) {
  const auto folder = FreshE2EFolder("orbitsnare-e2e-mapplay");
  {
    engine::Engine eng;
    engine::Application::SetPersistentDataPath(folder.string());
    device::DeviceProfile phone;
    phone.androidId = "0123456789abcdaa";
    device::Device::Configure(phone);
    auto service = E2EServiceIn(folder);
    game::BackendConnection::Connect(std::make_unique<backend::EmbeddedTransport>(service));
    app::RegisterMapTargets();
    app::RegisterTutorialSetups();

    auto play = scenario::LoadScenarioFile(engine::Assets::Root() + "/Scenarios/first-start.json");
    auto map = scenario::LoadScenarioFile(engine::Assets::Root() + "/Scenarios/on-the-map.json");
    ASSERT_TRUE(play.scenario) << play.error;
    ASSERT_TRUE(map.scenario) << map.error;
    scenario::Append(*play.scenario, std::move(*map.scenario));
    game::RegisterGameScenes();
    eng.Boot("BootScene");
    game::TutorialManager::Instance()->SetTutorialsEnabled(false);  // the session as before the tutorials
    const auto result = scenario::RunScenario(eng, *play.scenario, 300,
                                              {{"email", "visitor@example.invalid"}, {"password", "Str0ng!pass"},
                                               {"name", "Visitor"}, {"weight", "70"}, {"height", "175"}});
    ASSERT_TRUE(result.passed) << result.failure;

    const auto& visited = game::LocalDataStorage::Instance()->ServerData->Game.LastHubVisited;
    ASSERT_TRUE(visited) << "the visit reached the backend and its answer came back";
    EXPECT_FALSE(visited->UniqueId.empty());

    // The map's objects are hidden while the fight is on show.
    const auto canvasObject = ui::UiDriver::Find("MapCanvas/InGameUI/InGameCanvas");
    ASSERT_TRUE(canvasObject.ok()) << canvasObject.error();
    EXPECT_FALSE(canvasObject.value()->activeInHierarchy());
    const auto canvas = canvasObject.value()->GetComponent<game::InGameCanvasController>();
    ASSERT_TRUE(canvas);
    const auto popup = canvas->_spaceshipClickPopup;
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "the fight start closed it";
    const auto ship = popup->CurrentSpaceship();
    ASSERT_TRUE(ship) << "it was opened for a ship";
    EXPECT_FALSE(ship->gameObject().activeSelf()) << "the map gave the fought ship back to its pool";
    const auto fight = engine::SceneManager::GetSceneByName("ARScene");
    ASSERT_TRUE(fight && fight->isLoaded());
    const auto& weapons = game::LocalDataStorage::Instance()->ServerData->Player.EquippedItems()->EquippedWeapons;
    ASSERT_TRUE(weapons && weapons->EquippedItemData);
    EXPECT_EQ(weapons->EquippedItemData->size(), 1u) << "the weapon chosen in the first slot";
    eng.Quit();
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
