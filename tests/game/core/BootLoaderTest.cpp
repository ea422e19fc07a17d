#include "Scripts/Boot/BootLoader.h"

#include "Scripts/Boot/GameScenes.h"
#include <cstdlib>

#include "helpers/EngineTest.h"

namespace {

using game::SceneLoader;
using Scenes = SceneLoader::Scenes;

class BootLoaderTest : public EngineTest {};

TEST_F(BootLoaderTest, TheGameBootsIntoTheMenu) {
  game::RegisterGameScenes();
  engine->Boot("BootScene");
  Frames(8);
  EXPECT_TRUE(SceneLoader::IsSceneLoaded(Scenes::Menu));
  EXPECT_EQ(SceneLoader::GetActiveScene(), Scenes::Menu);
  EXPECT_TRUE(log.Contains("GAME MANAGER, init!"));
  EXPECT_TRUE(log.ContainsPart("Music: plays \"Music/Login\"")) << "the menu plays \"login\"";
}

TEST_F(BootLoaderTest, BootSettingsNamingAnotherSceneLoadItDirectlyAsTheActiveScene) {
  game::RegisterGameScenes();
  engine::SceneManager::Register("BootScene", [](engine::Scene&) {
    auto boot = engine::GameObject::Create("BootLoader")->AddComponent<game::BootLoader>();
    boot->_phoneBootSettings._sceneToLoadAfterBoot = Scenes::TestScene;
  });
  engine->Boot("BootScene");
  Frames(8);
  EXPECT_EQ(SceneLoader::GetActiveScene(), Scenes::TestScene);
  EXPECT_FALSE(SceneLoader::IsSceneLoaded(Scenes::Menu));
  EXPECT_FALSE(log.ContainsPart("Music/Login"));
}

}  // namespace

namespace {

TEST_F(BootLoaderTest, TheDeveloperStartWithoutCredentialsOnlyLogs) {
  game::RegisterGameScenes();
  engine->Boot("BootScene");
  Frames(8);
  ::unsetenv("ORBITSNARE_DEBUG_EMAIL");
  ::unsetenv("ORBITSNARE_DEBUG_PASS");
  engine::FindObjectOfType<game::BootLoader>()->DebugLogin();
  Frames(5);
  EXPECT_TRUE(log.Contains(
      "[DEBUG login] Login terminated! Cannot get email or password from player prefs, please check!"));
}

}  // namespace
