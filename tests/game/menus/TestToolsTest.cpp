// What the game shares with the developer test tools: each handler works in the development
// environment only, and the test screen follows the active scene.
#include "Scripts/Core/Data/Local/PersistentData.h"
#include "Scripts/Core/Utils/PlayerPrefWrapper.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/UI/TestTools/TestDirectionPage.h"
#include "Scripts/UI/TestTools/TestLevellingData.h"
#include "Scripts/UI/TestTools/TestScreen.h"
#include "game/backend_manager/FunctionsFixture.h"
#include "ui/UiObject.h"

namespace {

using Environment = game::OrbitsnareSettings::Environment;
using game::PlayerPrefWrapper;
using game::PersistentData;

struct ToolCase {
  std::string name;
  Environment environment;
  bool works;
};
class TestToolsByEnvironment : public FunctionsTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(TestToolsByEnvironment, WorkInDevelopmentOnly) {
  const auto& c = GetParam();
  PlayerPrefWrapper::SetInt(PersistentData::LAST_LEVEL_SEEN, 3);
  PlayerPrefWrapper::SetInt(PersistentData::LAST_HEALTH_SEEN, 40);
  auto object = ui::CreateUiObject("TestTools");
  auto levelling = object->AddComponent<game::TestLevellingData>();
  levelling->_settings.CurrentEnvironment = c.environment;
  levelling->DeleteLastValuesSeen();
  EXPECT_EQ(PlayerPrefWrapper::HasKey(PersistentData::LAST_LEVEL_SEEN), !c.works);
  EXPECT_EQ(PlayerPrefWrapper::HasKey(PersistentData::LAST_HEALTH_SEEN), !c.works);
  auto direction = object->AddComponent<game::TestDirectionPage>();
  direction->_settings.CurrentEnvironment = c.environment;
  direction->ChangeServerEnabled(false);
  EXPECT_EQ(game::GameManager::Instance()->IsServerEnabled, !c.works);
  EXPECT_EQ(log.ContainsPart("The test tools are for the development environment only"), !c.works);
}

INSTANTIATE_TEST_SUITE_P(Cases, TestToolsByEnvironment,
                         ::testing::Values(ToolCase{"Development", Environment::Development, true},
                                           ToolCase{"Production", Environment::Production, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
