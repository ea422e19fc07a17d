/*
 * Drives the game from boot through menu, map and fight, and checks after each step which scenes
 * are loaded, which one is active and which music the log recorded. A test calls Boot first,
 * because it registers the scenes and starts the engine, then asks the shared LoadSceneManager for
 * a move and lets engine time run until the move is done. The loading scene bridges the moves: it
 * comes in first and stays until the target is ready or the time-out ends the wait. BootScene
 * belongs to every expected set, since the flow never unloads it.
 */
#include "Scripts/Manager/LoadSceneManager.h"

#include <set>
#include <string>

#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Core/Events/GameplayEvents.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/Manager/XRManager.h"
#include "Scripts/UI/Loading/LoadingScreenUIController.h"
#include "device/Device.h"
#include "helpers/EngineTest.h"

namespace {

using game::LoadSceneManager;
using game::SceneLoader;
using Scenes = SceneLoader::Scenes;

class SceneFlowTest : public EngineTest {
 protected:
  // With mapReadyAtOnce false the map is an empty scene that reports nothing, so the loading scene
  // stays until a test unloads it or the time-out ends the wait.
  void Boot(bool mapReadyAtOnce = true) {
    game::RegisterGameScenes();
    // The flow alone: a fight scene of its own would report to a backend these tests do not log in
    // to, and leave for the map when that fails.
    engine::SceneManager::Register("ARScene", [](engine::Scene&) {});
    // Comes after RegisterGameScenes so that the empty builder is the one in force for this name.
    if (!mapReadyAtOnce) engine::SceneManager::Register("Map", [](engine::Scene&) {});
    engine->Boot("BootScene");
    Settle();
  }
  void Settle(double seconds = 1.0) { engine->RunFor(seconds); }
  // A set ignores load order and duplicates, so a scene loaded twice would look the same as one
  // loaded once.
  static std::set<std::string> Loaded() {
    std::set<std::string> names;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) names.insert(engine::SceneManager::GetSceneAt(i)->name());
    return names;
  }
  static std::string Active() { return engine::SceneManager::GetActiveScene()->name(); }
  // Counts over the whole log since the last Clear. The closing quote is part of the searched
  // text, so a clip whose name merely starts with this one is not counted.
  int MusicCount(const std::string& clip) const {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.text.find("Music: plays \"" + clip + "\"") != std::string::npos;
    return n;
  }
  LoadSceneManager& Flow() { return *LoadSceneManager::Instance(); }
  void ToMap() {
    Flow().GoMenuToMap();
    Settle();
  }
};

TEST_F(SceneFlowTest, BootGoesToTheMenuThenTheMapBehindTheLoadingScene) {
  Boot();
  EXPECT_EQ(Loaded(), (std::set<std::string>{"BootScene", "Menu"}));
  EXPECT_EQ(Active(), "Menu");
  EXPECT_EQ(MusicCount("Music/Login"), 1);

  int loadedToMap = 0;
  game::GameplayEvents::OnLoadedToMap().Connect([&] { ++loadedToMap; });
  Flow().GoMenuToMap();
  // Stops on the frame where the loading scene is in, waiting two seconds at most; a plain Settle
  // would run past this short stage.
  engine->RunUntil([] { return SceneLoader::IsSceneLoaded(Scenes::Loading); }, 2);
  EXPECT_EQ(Active(), "Loading");
  Settle();
  EXPECT_EQ(Loaded(), (std::set<std::string>{"BootScene", "Map"}));
  EXPECT_EQ(Active(), "Map");
  EXPECT_EQ(MusicCount("Music/Map"), 1);
  EXPECT_EQ(loadedToMap, 1);
}

TEST_F(SceneFlowTest, AMapReadyBeforeTheTimeOutNeverSeesIt) {
  Boot(false);
  Flow().GoMenuToMap();
  // One second short of the 120-second limit. The further ten seconds reach 129, so a time-out
  // left armed after the unload would show its text.
  engine->RunFor(119);
  Flow().UnloadLoadingScene(true);
  engine->RunFor(10);
  EXPECT_FALSE(log.ContainsPart("taking too long"));
  EXPECT_EQ(Loaded(), (std::set<std::string>{"BootScene", "Map"}));
}

TEST_F(SceneFlowTest, TheTimeOutShowsItsTextThenReturnsToTheMenu) {
  Boot(false);
  // ToMap already uses one second, so the next 118 reach 119 and the 2.5 after that reach 121.5,
  // just past the limit. The text then holds for four seconds, to about 124, and the last five
  // seconds reach 126.5, when the menu must be back.
  ToMap();
  ASSERT_EQ(Loaded(), (std::set<std::string>{"BootScene", "Loading", "Map"}));
  engine->RunFor(118);
  EXPECT_TRUE(SceneLoader::IsSceneLoaded(Scenes::Loading));
  engine->RunFor(2.5);
  ASSERT_TRUE(game::LoadingScreenUIController::Exist());
  EXPECT_EQ(game::LoadingScreenUIController::Instance()->_statusTextField->text(),
            "Loading the map is taking too long. Taking you back to the menu...");
  EXPECT_TRUE(SceneLoader::IsSceneLoaded(Scenes::Loading)) << "the text stays four seconds";
  engine->RunFor(5);
  EXPECT_EQ(Loaded(), (std::set<std::string>{"BootScene", "Menu"}));
  EXPECT_EQ(Active(), "Menu");
  EXPECT_FALSE(game::PlayFabManager::Instance()->IsLoggedIn());

  // Clears what the first time-out logged, so that the final check sees the second start alone: 1
  // + 100 seconds, still under 120.
  log.Clear();
  ToMap();
  engine->RunFor(100);
  EXPECT_FALSE(log.ContainsPart("taking too long")) << "a new start arms a fresh 120 seconds";
}

TEST_F(SceneFlowTest, TheTimeOutCountsUnscaledTime) {
  Boot(false);
  ToMap();
  // With scaled time the wait would stand still at about one second. The 130 seconds must cover
  // both the 120-second limit and the four seconds of text.
  engine::Time::SetTimeScale(0);
  engine->RunFor(130);
  engine::Time::SetTimeScale(1);
  EXPECT_FALSE(SceneLoader::IsSceneLoaded(Scenes::Map));
  EXPECT_EQ(Active(), "Menu");
}

TEST_F(SceneFlowTest, AFightWithoutArWaitsForTheMovementToBeReady) {
  device::Device::arProfile().supported = false;
  Boot();
  ToMap();
  // The second round shows that FightSceneReady does not carry over: the loading scene must wait
  // again although the first round set the flag.
  for (int fight = 0; fight < 2; ++fight) {
    Flow().GoMapToAR();
    Settle(2);
    EXPECT_EQ(Loaded(), (std::set<std::string>{"BootScene", "Map", "Loading", "ARScene", "NonARScene"}));
    EXPECT_EQ(Active(), "ARScene");
    Flow().FightSceneReady = true;
    Settle();
    EXPECT_FALSE(SceneLoader::IsSceneLoaded(Scenes::Loading));
    Flow().GoARToMap();
    Settle(2);
    EXPECT_EQ(Loaded(), (std::set<std::string>{"BootScene", "Map"}));
    EXPECT_EQ(Active(), "Map");
  }
  EXPECT_EQ(MusicCount("Music/Fight"), 2);
  // One play for the first arrival on the map and one for each of the two returns.
  EXPECT_EQ(MusicCount("Music/Map"), 3);
}

TEST_F(SceneFlowTest, AFightWithArStartsTheSessionFirstAndStopsItBeforeReturning) {
  Boot();
  ASSERT_TRUE(game::XRManager::Instance()->IsCompatible());
  ToMap();
  Flow().GoMapToAR();
  engine->RunUntil([] { return SceneLoader::IsSceneLoaded(Scenes::Loading); }, 2);
  EXPECT_TRUE(game::XRManager::Instance()->IsARActive) << "the session runs before the loading scene is in";
  Settle(2);
  // The loading scene has gone without FightSceneReady being set here, and NonARScene is not
  // loaded: both belong to the fight without AR.
  EXPECT_EQ(Loaded(), (std::set<std::string>{"BootScene", "Map", "ARScene"}));
  Flow().GoARToMap();
  engine->RunUntil([] { return SceneLoader::IsSceneLoaded(Scenes::Loading); }, 2);
  EXPECT_FALSE(game::XRManager::Instance()->IsARActive);
  Settle(2);
  EXPECT_EQ(Loaded(), (std::set<std::string>{"BootScene", "Map"}));
}

TEST_F(SceneFlowTest, ASessionThatCannotStartFallsBackToTheFightWithoutAr) {
  Boot();
  // The device still counts as supported; only the start of the session fails, so the fallback has
  // to happen after the AR path was chosen.
  device::Device::arProfile().subsystemsStartFails = true;
  ToMap();
  Flow().GoMapToAR();
  Settle(2);
  EXPECT_TRUE(SceneLoader::IsSceneLoaded(Scenes::NonARScene));
  EXPECT_FALSE(Flow().FightUsesAR());
}

TEST_F(SceneFlowTest, LogOutTakesTheTestSceneAwayWithTheMap) {
  Boot();
  ToMap();
  SceneLoader::LoadScene(Scenes::TestScene, true, false);
  Settle();
  Flow().GoMapToMenu();
  Settle();
  EXPECT_EQ(Loaded(), (std::set<std::string>{"BootScene", "Menu"}));
  EXPECT_EQ(MusicCount("Music/Login"), 2);
}

TEST_F(SceneFlowTest, AnUnrelatedLoadDoesNotAdvanceTheChain) {
  Boot(false);
  Flow().GoMenuToMap();
  // The first wait ends when the loading scene is in and the Settle after it lets the map load, so
  // the extra scene arrives while the flow is waiting for the map to report ready.
  engine->RunUntil([] { return SceneLoader::IsSceneLoaded(Scenes::Loading); }, 2);
  Settle();
  // The test scene loads while the map flow waits; the map chain must not take it for its scene.
  SceneLoader::LoadScene(Scenes::TestScene, true, false);
  Settle();
  EXPECT_TRUE(SceneLoader::IsSceneLoaded(Scenes::Map));
  EXPECT_EQ(Active(), "Map");
}

}  // namespace
