#include "Scripts/Manager/GameManager.h"

#include "Scripts/Manager/GameObjectToggler.h"
#include "helpers/EngineTest.h"

namespace {

using game::GameManager;
using game::GameObjectToggler;
using Scenes = game::SceneLoader::Scenes;
using Env = game::OrbitsnareSettings::Environment;

class GameManagerTest : public EngineTest {
 protected:
  void SetUp() override { BootEmpty(); }

  engine::Ref<GameManager> Place(Env env, bool withConsole) {
    engine::Ref<GameManager> result;
    engine::SceneManager::Register("Level", [&, env, withConsole](engine::Scene&) {
      auto gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
      gm->_gameSettings.CurrentEnvironment = env;
      if (withConsole) gm->_debugConsole = engine::GameObject::Create("Console");
      result = gm;
    });
    engine::SceneManager::LoadSceneAsync("Level", engine::LoadSceneMode::Additive);
    Frames(3);
    return result;
  }
};

TEST_F(GameManagerTest, InitSetsFrameRateAndSleepAndLogs) {
  Place(Env::Production, true);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(engine::Application::sleepTimeout(), engine::Application::kSleepNever);
  EXPECT_TRUE(log.Contains("GAME MANAGER, init!"));
}

TEST_F(GameManagerTest, DebugConsoleFollowsTheEnvironment) {
  struct Case {
    Env env;
    bool active;
  };
  for (const Case c : {Case{Env::Development, true}, Case{Env::Production, false}}) {
    engine.reset();
    engine = std::make_unique<engine::Engine>();
    BootEmpty();
    auto gm = Place(c.env, true);
    ASSERT_TRUE(gm);
    EXPECT_EQ(gm->_debugConsole->activeSelf(), c.active);
  }
}

TEST_F(GameManagerTest, MissingDebugConsoleWarnsAndGoesOn) {
  auto gm = Place(Env::Development, false);
  EXPECT_TRUE(log.Contains("Debug Console is not assigned."));
  EXPECT_TRUE(gm);
}

TEST_F(GameManagerTest, TogglerAnswersOnlyItsOwnScene) {
  auto target = engine::GameObject::Create("Map object");
  auto toggler = engine::GameObject::Create("Toggler")->AddComponent<GameObjectToggler>();
  toggler->_ObjectsToToggle = {target};
  GameManager::Instance()->ToggleObjects(Scenes::ARScene, false);
  EXPECT_TRUE(target->activeSelf());
  GameManager::Instance()->ToggleObjects(Scenes::Map, false);
  EXPECT_FALSE(target->activeSelf());
  GameManager::Instance()->ToggleObjects(Scenes::Map, true);
  EXPECT_TRUE(target->activeSelf());
}

TEST_F(GameManagerTest, DisabledTogglerStopsListeningWithoutCreatingTheManager) {
  auto target = engine::GameObject::Create("Map object");
  auto toggler = engine::GameObject::Create("Toggler")->AddComponent<GameObjectToggler>();
  toggler->_ObjectsToToggle = {target};
  toggler->SetEnabled(false);
  GameManager::Instance()->ToggleObjects(Scenes::Map, false);
  EXPECT_TRUE(target->activeSelf()) << "a disabled toggler no longer listens";

  toggler->SetEnabled(true);
  GameManager::Instance()->DestroyInstance();
  Frames(1);
  toggler->SetEnabled(false);
  EXPECT_FALSE(GameManager::Exist()) << "unsubscribing on the way out never creates the manager";
}

}  // namespace
