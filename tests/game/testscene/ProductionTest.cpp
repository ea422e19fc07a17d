// In the production environment the test tools do not exist: the test scene is refused, and every
// operation of its pages is refused with a warning and changes nothing.
#include <functional>

#include "Scripts/Boot/GameScenes.h"
#include "Scripts/Core/Utils/PlayerPrefWrapper.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/UI/TestScene/TestDirectionPage.h"
#include "Scripts/UI/TestScene/TestFitnessData.h"
#include "Scripts/UI/TestScene/TestLevellingData.h"
#include "Scripts/UI/TestScene/TestMapBehaviourData.h"
#include "TestSceneFixture.h"
#include "game/backend_manager/SentCalls.h"

namespace {

using Environment = game::OrbitsnareSettings::Environment;

// Changes the environment on the live game manager's settings, so it takes effect from the next
// check on. Call it after the canvas is open, because loading the test scene is itself refused in
// production.
void InProduction() { game::GameManager::Instance()->_gameSettings.CurrentEnvironment = Environment::Production; }

TEST_F(TestSceneTest, TheTestSceneRefusesToLoadInProduction) {
  game::RegisterGameScenes();
  engine::SceneManager::Register("Map", [](engine::Scene&) {});
  InProduction();
  game::SceneLoader::LoadScene(Scenes::TestScene, true, false);
  // The frames give a load time to finish, so that the scene being absent means it was refused and
  // not merely still pending.
  Frames(5);
  EXPECT_FALSE(game::SceneLoader::IsSceneLoaded(Scenes::TestScene));
  EXPECT_TRUE(log.Contains("[SceneLoader] - The test tools are for the development environment only"));
  EXPECT_TRUE(log.Contains("[Scene loader] - The scene TestScene may not be loaded here"));
  EXPECT_FALSE(game::PersistentData().IsTesting());

  // The same call succeeds once the environment is Development, which shows that the environment
  // alone caused the refusal above.
  game::GameManager::Instance()->_gameSettings.CurrentEnvironment = Environment::Development;
  game::SceneLoader::LoadScene(Scenes::TestScene, true, false);
  EXPECT_TRUE(Until([] { return game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::TestScene); }));
}

// One operation to try in production. The component is the tag expected in square brackets at the
// start of its warning, so a row fails if a different class does the refusing.
struct RefusedCase {
  const char* name;
  const char* component;
  std::function<void(game::TestSceneCanvasController&)> operation;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedInProduction : public TestSceneTest, public ::testing::WithParamInterface<RefusedCase> {};

// The record, the stored key and the typed inputs are all prepared while the tools still work, and
// only then is the environment switched. Each row runs one operation, but all the traces are
// checked after it, so an operation that touched something else would also be caught.
TEST_P(RefusedInProduction, LogsAndChangesNothing) {
  Mirror().Title.FitnessTitleData = game::FitnessTitleData(1000, 5000, 10, 20, 30, 40, 24, 7);
  Mirror().Player.SetFitnessData(game::FitnessData(9000, 1200, 300, 40, 7000, 900, {}, {}, false, false));
  game::PlayerPrefWrapper::SetInt(game::PersistentData::LAST_LEVEL_SEEN, 3);
  OpenOver(Scenes::Map);
  // Every page's input holds a good number: only the environment refuses.
  for (const char* input : {"FitnessPage/StepsTodayInput", "LevellingPage/XPInput"}) {
    // The first letter of the path picks the page to open before typing: 'F' for the fitness page,
    // anything else for the levelling page.
    canvas->ChangePage(input[0] == 'F' ? Pages::Fitness : Pages::Leveling, false);
    Type(input, "77");
  }
  // Brings the stack back to None alone, which is the state the last expectation compares with. A
  // page left open would make that check fail for a reason other than the operation.
  canvas->CloseCompletely();
  InProduction();
  GetParam().operation(*canvas);
  // Lets the game run on so that a request sent late would still show up in the checks below.
  engine->RunFor(3);
  EXPECT_TRUE(log.Contains(std::string("[") + GetParam().component +
                           "] - The test tools are for the development environment only"));
  // Had the apply gone through, the typed 77 would stand here in place of 1200.
  EXPECT_EQ(Mirror().Player.FitnessData()->StepsToday, 1200);
  EXPECT_TRUE(game::GameManager::Instance()->IsServerEnabled);
  EXPECT_TRUE(game::PlayerPrefWrapper::HasKey(game::PersistentData::LAST_LEVEL_SEEN));
  EXPECT_TRUE(Received(PlayFabManager::FUNC_LEVELLING_TEST_NAME).empty());
  EXPECT_TRUE(Received(PlayFabManager::FUNC_UPDATEFITNESSDATA_NAME).empty());
  EXPECT_EQ(canvas->OpenPages(), std::vector<Pages>{Pages::None});
}

// Finds a page by its class, so that the rows can call operations directly without pressing
// buttons. It returns the first page that casts to the type and throws if none does, which ends
// the test with a message instead of dereferencing null.
template <class Page>
Page& PageOf(game::TestSceneCanvasController& canvas) {
  for (const auto& page : canvas._allPages)
    if (auto* found = dynamic_cast<Page*>(page.Get())) return *found;
  throw std::logic_error("no such page");
}

// The lambdas take auto& because RefusedCase already fixes the parameter type. Each name becomes
// part of the test's name, so it must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Operations, RefusedInProduction,
    ::testing::Values(
        RefusedCase{"open_the_canvas", "TestSceneCanvasController", [](auto& c) { c.DebugScreenOpen(); }},
        RefusedCase{"switch_the_server_off", "TestDirectionPage",
                    [](auto& c) { PageOf<game::TestDirectionPage>(c).ChangeServerEnabled(false); }},
        RefusedCase{"apply_fitness", "TestFitnessData", [](auto& c) { PageOf<game::TestFitnessData>(c).Apply(); }},
        RefusedCase{"upload_fitness", "TestFitnessData",
                    [](auto& c) { PageOf<game::TestFitnessData>(c).ApplyChangesToServer(); }},
        RefusedCase{"grant_xp", "TestLevellingData", [](auto& c) { PageOf<game::TestLevellingData>(c).Apply(); }},
        RefusedCase{"forget_last_seen", "TestLevellingData",
                    [](auto& c) { PageOf<game::TestLevellingData>(c).DeleteLastValuesSeen(); }},
        RefusedCase{"spawn_a_spaceship", "TestMapBehaviourData",
                    [](auto& c) { PageOf<game::TestMapBehaviourData>(c).SpawnSpaceship(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
