// A player on the map goes into a fight and finds where it begins, as a player does: with AR the
// phone sweeps the default room, a portal appears on the floor, a tap on it chooses it, the player
// walks into it and keeps it in view, and the count-down starts the fight with the backend's alien
// at the portal; without AR the same in the virtual room, looking around by gyroscope and walking
// by tilting the phone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Scripts/AR/ARFightController.h"
#include "Scripts/AR/ARGameCanvasController.h"
#include "Scripts/AR/ARScanningController.h"
#include "Scripts/AR/ARSpawnPlacer.h"
#include "Scripts/AR/ARSpawnPoint.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Playfab/BackendConnection.h"
#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/Input/PlayerInputManager.h"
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
#include "device/Sensors.h"
#include "engine/All.h"
#include "input/Devices.h"
#include "scenario/RunScenario.h"
#include "scenario/ScenarioFile.h"
#include "E2EBackend.h"
#include "SignUpToTheMap.h"
#include "StarterGun.h"

namespace {

using game::ARFightController;
using Page = game::GameCanvasPageNumber;

class FightScanningTest : public ::testing::Test {
 protected:
  // A new player on the map with the starter pack's gun equipped and the tutorials off.
  void ReachMapArmed(const std::string& email, bool useAR) {
    ASSERT_EQ(SignUpToTheMap(eng, folder, service, useAR ? "0123456789abcd01" : "0123456789abcd02", "Scout", email), "");
    ASSERT_NO_FATAL_FAILURE(ArmWithTheStarterGun(eng));
    game::TutorialManager::Instance()->SetTutorialsEnabled(false);
    game::LocalDataStorage::Instance()->PersistentData.SetUseAR(useAR);
  }

  // Into the fight scene until its canvas and scanning are up and the loading scene is gone.
  void EnterFight() {
    game::LoadSceneManager::Instance()->GoMapToAR();
    ASSERT_TRUE(eng.RunUntil(
        [&] {
          fight = engine::FindObjectOfType<ARFightController>();
          return fight && !game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::Loading);
        },
        30));
    scanning = engine::FindObjectOfType<game::ARScanningController>();
    placer = engine::FindObjectOfType<game::ARSpawnPlacer>();
    canvas = engine::FindObjectOfType<game::ARGameCanvasController>();
    ASSERT_TRUE(scanning && placer && canvas);
    scanning->OnStartFight.Connect([&](glm::vec3 p) { fightStart = p; }, scanning.Get());
  }

  void TapAt(const glm::vec3& world) {
    const glm::vec3 pixel = engine::Camera::main()->WorldToScreenPoint(world);
    ASSERT_GT(pixel.z, 0.0f) << "the beacon is in front of the camera";
    input::Devices::TouchDown(1, {pixel.x, pixel.y});
    eng.RunFrames(2);
    input::Devices::TouchUp(1);
    eng.RunFrames(2);
  }

  // The fight begins at the beacon with the backend's alien there.
  void ExpectFightAt(const glm::vec3& beaconPosition) {
    ASSERT_TRUE(eng.RunUntil([&] { return fightStart.has_value(); }, 7.0)) << "the count-down ends in the fight";
    EXPECT_EQ(*fightStart, beaconPosition);
    EXPECT_EQ(canvas->CurrentPage(), Page::GameUI);
    ASSERT_TRUE(eng.RunUntil([&] { return fight->FightHasStarted() && fight->Alien(); }, 30));
    const glm::vec3 alien = fight->Alien()->transform().position();
    EXPECT_NEAR(alien.x, beaconPosition.x, 1e-3f);
    EXPECT_NEAR(alien.z, beaconPosition.z, 1e-3f);
  }

  void TearDown() override {
    ar::Simulator::ClearCameraPose();
    eng.Quit();
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder = FreshE2EFolder("orbitsnare-e2e-scanning");
  std::shared_ptr<server::Service> service = E2EServiceIn(folder);
  engine::Engine eng;
  engine::Ref<ARFightController> fight;
  engine::Ref<game::ARScanningController> scanning;
  engine::Ref<game::ARSpawnPlacer> placer;
  engine::Ref<game::ARGameCanvasController> canvas;
  std::optional<glm::vec3> fightStart;
};

TEST_F(FightScanningTest, WithARTheCameraSweepsTheDefaultRoomChoosesThePortalAndWalksIntoIt) {
  ASSERT_NO_FATAL_FAILURE(ReachMapArmed("sweeper@example.invalid", true));
  ar::Simulator::ClearCameraPose();  // the room's own camera path
  EnterFight();
  ASSERT_TRUE(eng.RunUntil([&] { return canvas->CurrentPage() == Page::ChooseSpawnPage; }, 20.0))
      << "floor, patch and wall seen, a beacon placed and the bar filled";
  ASSERT_EQ(placer->PlacedSpawnPoints.size(), 1u);
  const glm::vec3 beacon = placer->PlacedSpawnPoints[0]->transform().position();
  ASSERT_TRUE(eng.RunUntil([] { return ar::Simulator::sessionTime() >= 12.0; }, 15.0));
  TapAt(beacon);
  EXPECT_EQ(canvas->CurrentPage(), Page::AlignPage);
  ASSERT_TRUE(eng.RunUntil([&] { return canvas->CurrentPage() == Page::CountDown; }, 30.0))
      << "the camera walks into the portal's area at 30 to 34 s";
  ExpectFightAt(beacon);
}

TEST_F(FightScanningTest, WithoutARThePlayerLooksAroundTheVirtualRoomAndWalksToThePortal) {
  ASSERT_NO_FATAL_FAILURE(ReachMapArmed("walker@example.invalid", false));
  // The phone held upright, looking ahead.
  device::Sensors::SetAttitude(device::Sensors::AttitudeLookingWith(glm::quat(1, 0, 0, 0)));
  device::Sensors::SetAcceleration({0.0f, -1.0f, 0.0f});
  EnterFight();
  EXPECT_TRUE(game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::NonARScene));
  EXPECT_TRUE(game::LoadSceneManager::Instance()->FightSceneReady);
  ASSERT_TRUE(eng.RunUntil([&] { return canvas->CurrentPage() == Page::ChooseSpawnPage; }, 10.0));
  ASSERT_EQ(placer->PlacedSpawnPoints.size(), 1u);
  const glm::vec3 beacon = placer->PlacedSpawnPoints[0]->transform().position();
  const auto camera = engine::MainCamera();
  ASSERT_TRUE(camera);
  const auto lookAt = [&](const glm::vec3& target) {
    engine::Transform probe = camera->transform();
    probe.LookAt(target);
    device::Sensors::SetAttitude(device::Sensors::AttitudeLookingWith(probe.rotation()));
    eng.RunFor(0.5);  // the averaged attitudes settle
  };
  lookAt(beacon);
  TapAt(beacon);
  ASSERT_EQ(canvas->CurrentPage(), Page::AlignPage);

  // One forward tilt (the top of the phone leaning away) walks 5.6 m towards the portal, into its area.
  lookAt({beacon.x, camera->transform().position().y, beacon.z});
  const glm::vec3 start = camera->transform().position();
  device::Sensors::SetAcceleration({0.0f, 0.0f, -1.0f});
  ASSERT_TRUE(eng.RunUntil([&] { return glm::distance(camera->transform().position(), start) > 0.1f; }, 2.0));
  device::Sensors::SetAcceleration({0.0f, -1.0f, 0.0f});
  eng.RunFor(1.0);
  EXPECT_NEAR(glm::distance(camera->transform().position(), start), 5.6f, 0.15f);
  lookAt(beacon);
  ASSERT_TRUE(eng.RunUntil([&] { return canvas->CurrentPage() == Page::CountDown; }, 3.0))
      << "in the area with the portal in view; camera at " << camera->transform().position().x << ", "
      << camera->transform().position().z << ", beacon at " << beacon.x << ", " << beacon.z;
  ExpectFightAt(beacon);
}

}  // namespace
