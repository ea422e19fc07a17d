#include "Scripts/Boot/GameScenes.h"

#include <memory>

#include "Scripts/AR/Designed/DesignViewScene.h"
#include "Scripts/AR/FightScene.h"
#include "Scripts/AR/NonARScene.h"
#include "Scripts/Boot/BootLoader.h"
#include "Scripts/Boot/MapScene.h"
#include "Scripts/Boot/TestScene.h"
#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/Fitness/AndroidFitnessDataProvider.h"
#include "Scripts/Input/PlayerInputManager.h"
#include "Scripts/Manager/FirebaseManager.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/TaskManager.h"
#include "Scripts/Manager/XRManager.h"
#include "Scripts/Scriptables/DesignerAsset.h"
#include "Scripts/Tutorial/Templates/FightTutorialTemplates.h"
#include "Scripts/Tutorial/Templates/MapTutorialTemplates.h"
#include "Scripts/UI/Loading/LoadingScene.h"
#include "Scripts/UI/Menus/MainMenu/MenuScene.h"
#include "Scripts/UI/TestScene/TestToolsEnvironment.h"

namespace game {

namespace {

void BuildBootScene(engine::Scene&) {
  auto console = engine::GameObject::Create("DebugConsole");
  auto manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  manager->_gameSettings = LoadDesignerAsset<OrbitsnareSettings>("Settings/OrbitsnareSettings");
  manager->_debugConsole = console;
  manager->SetFitnessDataProvider(std::make_unique<AndroidFitnessDataProvider>());

  // The AR check starts with the game, so that the player's AR choice is known before any fight.
  auto xr = engine::GameObject::Create("XRManager")->AddComponent<XRManager>();
  xr->_orbitSnareSettings = manager->_gameSettings;

  // Every touch of every scene passes through the input manager, so it is there from the start.
  engine::GameObject::Create("PlayerInputManager")->AddComponent<PlayerInputManager>();

  // The tutorials are started by the moments they cover, the first of them as the map comes up.
  auto tutorials = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
  tutorials->TutorialList = MapTutorialTemplates::ShippedMapTutorials();
  for (auto& tutorial : FightTutorialTemplates::ShippedFightTutorials()) tutorials->TutorialList.push_back(std::move(tutorial));

  // Push topics are asked for as hubs appear, so the push client is set up from the start.
  engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();

  // The login's answers bring the player's tasks, which the task manager stores as they arrive.
  engine::GameObject::Create("TaskManager")->AddComponent<TaskManager>();

  auto boot = engine::GameObject::Create("BootLoader")->AddComponent<BootLoader>();
  boot->_phoneBootSettings = LoadDesignerAsset<BootSettings>("Settings/PhoneBootSettings");
  boot->_editorBootSettings = LoadDesignerAsset<BootSettings>("Settings/EditorBootSettings");
}

}  // namespace

void RegisterGameScenes() {
  using Scenes = SceneLoader::Scenes;
  const std::pair<Scenes, engine::SceneBuilder> builders[] = {
      {Scenes::BootScene, BuildBootScene},   {Scenes::Menu, BuildMenuScene},       {Scenes::Map, BuildMapScene},
      {Scenes::ARScene, BuildFightScene},    {Scenes::Loading, BuildLoadingScene}, {Scenes::TestScene, BuildTestScene},
      {Scenes::DesignView, BuildDesignViewScene}, {Scenes::NonARScene, BuildNonARScene},
  };
  for (const auto& [scene, builder] : builders) engine::SceneManager::Register(SceneLoader::SceneName(scene), builder);
  SceneLoader::GuardLoading(Scenes::TestScene, [] { return TestToolsAllowed("SceneLoader"); });
}

}  // namespace game
