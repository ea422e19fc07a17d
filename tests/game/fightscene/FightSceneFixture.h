#pragma once
// The fight scene's scanning side on the AR simulator: a booted run with the AR manager, the touch
// input, a player camera that the room's camera path moves, and the scanning parts and canvas as
// the scene designs them.
#include <string>
#include <vector>

#include "Scripts/AR/ARGameCanvasController.h"
#include "Scripts/AR/ARObjectAligner.h"
#include "Scripts/AR/ARPlaneFinder.h"
#include "Scripts/AR/ARScanningController.h"
#include "Scripts/AR/ARSpawnPlacer.h"
#include "Scripts/AR/ARSpawnPoint.h"
#include "Scripts/AR/FightScanningSetup.h"
#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/Input/PlayerInputManager.h"
#include "Scripts/Manager/XRManager.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/UI/Loading/SceneCanvas.h"
#include "ar/ARPoseDriver.h"
#include "ar/Simulator.h"
#include "device/Device.h"
#include "device/PermissionNames.h"
#include "engine/Camera.h"
#include "helpers/EngineTest.h"
#include "input/Devices.h"
#include "physics/SphereCollider.h"

namespace fightscene {

// What the scanning controller announced, in order.
struct Heard {
  std::vector<std::string> events;
  std::vector<glm::vec3> fightStarts;
  void Watch(game::ARScanningController& s) {
    s.OnDoneInitWait.Connect([this] { events.push_back("DoneInitWait"); });
    s.OnTimeout.Connect([this] { events.push_back("Timeout"); });
    s.OnCameraAccessNotGiven.Connect([this] { events.push_back("CameraAccessNotGiven"); });
    s.OnSpawnCreated.Connect([this](int placed, int wanted) {
      events.push_back("SpawnCreated " + std::to_string(placed) + "/" + std::to_string(wanted));
    });
    s.OnDoneSpawning.Connect([this] { events.push_back("DoneSpawning"); });
    s.OnSpawnChosen.Connect([this] { events.push_back("SpawnChosen"); });
    s.OnSpawnAligned.Connect([this](int seconds) { events.push_back("SpawnAligned " + std::to_string(seconds)); });
    s.OnStartFight.Connect([this](glm::vec3 p) {
      events.push_back("StartFight");
      fightStarts.push_back(p);
    });
  }
  bool Has(const std::string& e) const { return std::find(events.begin(), events.end(), e) != events.end(); }
};

class FightSceneFixture : public EngineTest {
 protected:
  // Boots with the AR manager and the touch input; with useAR the AR session is started and
  // tracks the room.
  // A phone of its own is configured as the run boots; its session may never track.
  void BootRun(bool useAR, const device::DeviceProfile* phone = nullptr) {
    engine::Screen::SetSize(1080, 1920);
    engine::SceneManager::Register("Boot", [](engine::Scene&) {
      engine::GameObject::Create("XRManager")->AddComponent<game::XRManager>();
      engine::GameObject::Create("PlayerInputManager")->AddComponent<game::PlayerInputManager>();
    });
    engine->Boot("Boot");
    if (phone) device::Device::Configure(*phone);
    ASSERT_TRUE(engine->RunUntil([] { return game::XRManager::Instance()->IsCompatibilityKnown(); }, 1.0));
    game::TutorialManager::Instance()->SetTutorialsEnabled(false);
    game::LocalDataStorage::Instance()->PersistentData.SetUseAR(useAR);
    if (!useAR) return;
    bool started = false;
    game::XRManager::Instance()->SetXRActiveStatus(true, [&](bool ok) { started = ok; });
    const bool tracking = engine->RunUntil([&] { return started; }, 2.0);
    if (!phone) ASSERT_TRUE(tracking);
  }

  // The parts are made by a scene's builder, so that they wake with their fields set.
  void BuildScene() {
    engine::SceneManager::Register("Fight", [this](engine::Scene&) {
      camera = engine::GameObject::Create("AR Camera");
      camera->SetTag("MainCamera");
      camera->AddComponent<engine::Camera>();
      pose = camera->AddComponent<ar::ARPoseDriver>();
      camera->AddComponent<physics::SphereCollider>()->SetCenter(glm::vec3(0.0f));
      canvasObject = game::MakeSceneCanvas(game::SceneLoader::Scenes::ARScene);
      parts = game::BuildFightScanning(camera, canvasObject);
      heard.Watch(*parts.scanning);
    });
    const auto load = engine::SceneManager::LoadSceneAsync("Fight", engine::LoadSceneMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return load->isDone(); }, 1.0));
  }

  // Taps where the world point shows on the screen, and waits until a single tap is told.
  void TapAt(const glm::vec3& world) {
    const glm::vec3 pixel = camera->GetComponent<engine::Camera>()->WorldToScreenPoint(world);
    input::Devices::TouchDown(1, {pixel.x, pixel.y});
    Frames(2);
    input::Devices::TouchUp(1);
    engine->RunFor(0.4);
  }

  bool RunUntil(const std::function<bool()>& done, double seconds) { return engine->RunUntil(done, seconds); }
  double SessionTime() const { return ar::Simulator::sessionTime(); }

  engine::Ref<engine::GameObject> camera;
  engine::Ref<ar::ARPoseDriver> pose;
  engine::Ref<engine::GameObject> canvasObject;
  game::FightScanning parts;
  Heard heard;
};

}  // namespace fightscene
