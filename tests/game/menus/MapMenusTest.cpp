// The map's menus against the embedded service: the reward grid, the radial menu's dots and taps,
// the profile's ring and weekly markers, the rename rules, the drop-downs, the replayed tutorial,
// the development-only test scene, the sound sliders, and the canvas refreshing the profile.
#include <nlohmann/json.hpp>

#include "Scripts/Core/Scenes/SceneLoader.h"
#include "Scripts/Input/PlayerInputManager.h"
#include "Scripts/Manager/AbstractFitnessDataProvider.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/UI/Extentions/Widgets/RewardItemSlot.h"
#include "Scripts/UI/MapUI/Canvas/InGameCanvasController.h"
#include "Scripts/UI/MapUI/Menus/CustomDropDownMenu.h"
#include "Scripts/UI/MapUI/Menus/GameInfoWindow.h"
#include "Scripts/UI/MapUI/Menus/MapMenuTemplates.h"
#include "Scripts/UI/MapUI/Menus/MenuSelectionScreen.h"
#include "Scripts/UI/MapUI/Menus/SoundSettingsScreen.h"
#include "Scripts/UI/Screens/RewardScreens/RewardScreenTemplates.h"
#include "Scripts/UI/Screens/ScreenManager.h"
#include "game/backend_manager/FunctionsFixture.h"
#include "game/backend_manager/SentCalls.h"
#include "ui/UiObject.h"

namespace {

using nlohmann::json;
using PopUpType = game::ScreenManager::PopUpType;

class MapMenusTest : public FunctionsTest {
 protected:
  void SetUp() override {
    FunctionsTest::SetUp();
    game::MapMenuTemplates::RegisterMissing();
  }
  template <class T>
  engine::Ref<T> Make(const char* templateName) {
    return engine::Templates::Instantiate(templateName)->GetComponent<T>();
  }
};

// ---- reward screen ----

struct GridCase {
  std::string name;
  int items;
  ui::GridLayoutGroup::Constraint constraint;
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }
class RewardGrid : public MapMenusTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(RewardGrid, TakesFourColumnsOnlyPastFiveItems) {
  const auto& c = GetParam();
  std::vector<game::ItemInfo> items;
  for (int i = 0; i < c.items; ++i) items.emplace_back(true, i + 1, "missing_" + std::to_string(i), "", std::nullopt);
  auto screen = engine::Instantiate(game::RewardScreenTemplates::RewardScreen())->GetComponent<game::RewardScreen>();
  const auto designed = screen->_rewardList->constraint;
  screen->Init(std::nullopt, items, game::RewardLabel::Reward);
  EXPECT_EQ(screen->_rewardList->constraint, c.items > 5 ? c.constraint : designed);
  if (c.items > 5) EXPECT_EQ(screen->_rewardList->constraintCount, 4);
  const auto slots = screen->_rewardList->gameObject().GetComponentsInChildren<game::RewardItemSlot>();
  ASSERT_EQ(static_cast<int>(slots.size()), c.items);
  EXPECT_EQ(slots.back()->_amount->text(), std::to_string(c.items));
  EXPECT_TRUE(log.ContainsPart("[RewardScreen] - item was not found by friendly id missing_0"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardGrid,
                         ::testing::Values(GridCase{"FiveKeepTheDesign", 5, ui::GridLayoutGroup::Constraint::Flexible},
                                           GridCase{"SixInRowsOfFour", 6, ui::GridLayoutGroup::Constraint::FixedColumnCount}),
                         [](const auto& info) { return info.param.name; });

// ---- radial menu ----

class RadialMenuTest : public MapMenusTest {
 protected:
  void SetUp() override {
    MapMenusTest::SetUp();
    canvas = ui::CreateUiObject("Canvas")->AddComponent<game::InGameCanvasController>();
    game::PlayerInputManager::Instance();  // on the map it is there before the menu
    menu = Make<game::MenuSelectionScreen>(game::MapMenuTemplates::RADIAL_MENU);
    Frames(1);  // starts closed
    engine->RunFor(1.0);
  }
  bool Dot(const engine::Ref<ui::Image>& image) const { return image->gameObject().activeSelf(); }

  engine::Ref<game::InGameCanvasController> canvas;
  engine::Ref<game::MenuSelectionScreen> menu;
};

TEST_F(RadialMenuTest, TheMenusDotShowsWhileAnyEntryDotDoes) {
  menu->CheckNotificationImage(menu->_inventoryNotificationImage, true, false);
  menu->CheckNotificationImage(menu->_taskNotificationImage, true, false);
  menu->CheckNotificationImage(menu->_taskNotificationImage, true, false);  // no change, no count
  EXPECT_EQ(menu->NotificationCount(), 2);
  EXPECT_TRUE(Dot(menu->_baseNotificationImage));
  menu->CheckNotificationImage(menu->_taskNotificationImage, false, false);
  EXPECT_TRUE(Dot(menu->_baseNotificationImage));
  menu->CheckNotificationImage(menu->_inventoryNotificationImage, false, false);
  EXPECT_FALSE(Dot(menu->_baseNotificationImage));
  EXPECT_EQ(menu->NotificationCount(), 0);
}

TEST_F(RadialMenuTest, ASucceededTaskLightsTheTaskDotAtTheNextClosing) {
  EXPECT_FALSE(Dot(menu->_taskNotificationImage));
  game::TaskPlayerData tasks;
  tasks.ActiveTasks = std::vector<game::ActiveTaskData>{game::ActiveTaskData(1, game::TaskStatus::Success, game::TaskType::Defeat, std::nullopt, 3, 3)};
  Mirror().Player.SetTaskData(tasks);
  menu->OpenScreen();
  menu->CloseScreen();
  EXPECT_TRUE(Dot(menu->_taskNotificationImage));
  EXPECT_TRUE(Dot(menu->_baseNotificationImage));
}

TEST_F(RadialMenuTest, AFingerDownOnTheMapClosesAnOpenMenuOnly) {
  log.Clear();
  game::PlayerInputManager::Instance()->OnPointerDown.Invoke();
  Frames(1);
  EXPECT_FALSE(log.ContainsPart("Sfx/UI/MenuClose")) << "a closed menu stays as it is";
  menu->_TurnOnRadialLayoutButton->onClick.Invoke();
  EXPECT_TRUE(menu->IsOpen());
  int opened = 0;
  menu->OnOpenAnimEnd.Connect([&] { ++opened; });
  engine->RunFor(1.0);
  EXPECT_EQ(opened, 1);
  log.Clear();
  game::PlayerInputManager::Instance()->OnPointerDown.Invoke();
  Frames(2);
  EXPECT_FALSE(menu->IsOpen());
  EXPECT_TRUE(log.ContainsPart("Sfx/UI/MenuClose"));
}

TEST_F(RadialMenuTest, TheTaskListEntryOpensTheListThroughTheCanvas) {
  menu->_taskListButton->onClick.Invoke();
  EXPECT_TRUE(canvas->TasksScreenInstantiated());
}

// ---- profile ----

class FakeProvider : public game::AbstractFitnessDataProvider {
 public:
  bool IsPermissionAuthorized() const override { return true; }
  void Init() override { SetIsInitialized(true); }
  int GetNumberOfStepsWalked() override { return 0; }
  float GetDistanceWalked() override { return 0; }
  float GetCaloriesBurned(int steps) override { return static_cast<float>(steps) * 0.0328125f; }
  void Enable() override {}
  void Disable() override {}
};

struct RingCase {
  std::string name;
  int steps;
  float ring;
};

void PrintTo(const RingCase& c, std::ostream* os) { *os << c.name; }
class ProfileRing : public MapMenusTest, public ::testing::WithParamInterface<RingCase> {};

TEST_P(ProfileRing, FillsTowardsTheSecondMilestoneAndStopsFull) {
  const auto& c = GetParam();
  auto provider = std::make_unique<FakeProvider>();
  provider->Init();
  game::GameManager::Instance()->SetFitnessDataProvider(std::move(provider));
  game::FitnessTitleData title;
  title.Milestone1Steps = 5000;
  title.Milestone2Steps = 10000;
  Mirror().Title.FitnessTitleData = title;
  game::FitnessData fitness;
  fitness.StepsToday = c.steps;
  fitness.WeeklyMilestones1 = std::vector<int>{1, 0, 1};
  Mirror().Player.SetFitnessData(fitness);
  auto screen = Make<game::UIPlayerDataScreen>(game::MapMenuTemplates::PLAYER_DATA_SCREEN);
  EXPECT_FLOAT_EQ(screen->_circleSlider->fillAmount(), c.ring);
  EXPECT_FLOAT_EQ(screen->_circleSliderBG->fillAmount(), c.ring);
  EXPECT_EQ(screen->_stepsAmount->text(), std::to_string(c.steps));
  EXPECT_EQ(screen->_dailyStepsMilestonesAmount2->text(), "10000");
  std::vector<bool> shown;
  for (const auto& marker : screen->_milestones1) shown.push_back(marker->gameObject().activeSelf());
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, false, false, false}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileRing,
                         ::testing::Values(RingCase{"ThreeQuarters", 7500, 0.75f}, RingCase{"PastTheMilestone", 12000, 1.0f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MapMenusTest, ClosingTheRenameScreenShowsTheNewNameOnTheProfile) {
  auto canvas = ui::CreateUiObject("Canvas")->AddComponent<game::InGameCanvasController>();
  canvas->ShowPlayerDataScreen();
  auto profile = canvas->PlayerDataScreenInstantiated();
  ASSERT_TRUE(profile);
  profile->OnRenameButtonClicked();
  auto rename = canvas->RenameScreenInstantiated();
  ASSERT_TRUE(rename);
  rename->_newNameInput->SetText("  Stargazer ");
  rename->ChangeNameProcess();
  ASSERT_TRUE(Until([&] { return rename->_statusText->_text->text() == "Username updated"; }));
  EXPECT_EQ(Mirror().Player.DisplayName, "Stargazer");
  rename->Close();
  EXPECT_EQ(profile->_username->text(), "Stargazer");
  profile->OnSettingsButtonClicked();
  EXPECT_TRUE(canvas->SimpleMenuInstantiated());
}

// ---- rename rules ----

struct NameCase {
  std::string name;
  std::string typed;
  std::optional<std::string> sent;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
class RenameRules : public MapMenusTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(RenameRules, FollowTheSharedNameRule) {
  const auto& c = GetParam();
  auto rename = Make<game::InGameMenuChangeName>(game::MapMenuTemplates::RENAME_SCREEN);
  EXPECT_EQ(rename->ValidUsername(c.typed), c.sent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenameRules,
    ::testing::Values(NameCase{"Empty", "", std::nullopt}, NameCase{"OnlySpaces", "     ", std::nullopt},
                      NameCase{"ShorterThanTheMinimum", "Abc", std::nullopt}, NameCase{"Trimmed", "  Abcd \t", "Abcd"},
                      NameCase{"TwentyFive", std::string(25, 'x'), std::string(25, 'x')},
                      NameCase{"TwentySix", std::string(26, 'x'), std::nullopt},
                      NameCase{"TabInside", "Ab\tcd", std::nullopt}, NameCase{"Delete", "Abcd\x7f", std::nullopt},
                      NameCase{"C1Control", "Abcd\xc2\x85", std::nullopt}, NameCase{"Accented", "Zo\xc3\xab Star", "Zo\xc3\xab Star"},
                      NameCase{"OnlyHangulFillers", "\xe3\x85\xa4\xe3\x85\xa4\xe3\x85\xa4\xe3\x85\xa4", std::nullopt},
                      NameCase{"FormatCharacter", "Ann\xe2\x80\xaeie", std::nullopt},
                      NameCase{"TwoEmoji", "\xf0\x9f\x98\x80\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80\xf0\x9f\x98\x80"}),
    [](const auto& info) { return info.param.name; });

TEST_F(MapMenusTest, ARefusedNameIsToldAndOnlyAValidOneReachesTheBackend) {
  Mirror().Player.DisplayName = "Before";
  Client().Faults().FailNext("UpdateUserTitleDisplayName", backend::ErrorCodes::Internal);
  auto rename = Make<game::InGameMenuChangeName>(game::MapMenuTemplates::RENAME_SCREEN);
  rename->_newNameInput->SetText("Ab");
  rename->ChangeNameProcess();
  EXPECT_EQ(rename->_statusText->_text->text(), "Username was not valid");
  Frames(5);
  rename->_newNameInput->SetText("Valid name");
  rename->ChangeNameProcess();  // the pending refusal is this call's: the short name sent nothing
  ASSERT_TRUE(Until([&] { return rename->_statusText->_text->text() == "Could not set username."; }));
  EXPECT_EQ(Mirror().Player.DisplayName, "Before");
  engine->RunFor(3.5);
  EXPECT_EQ(rename->_statusText->_text->text(), "");
}

// ---- settings ----

TEST_F(MapMenusTest, DropDownsToggleTheirOwnOptionsOnly) {
  auto object = ui::CreateUiObject("DropDowns");
  auto menus = object->AddComponent<game::CustomDropDownMenu>();
  const auto option = [&](const std::string& name) { return ui::CreateUiObject(name, object); };
  const auto button = [&](const std::string& name) { return ui::CreateUiObject(name, object)->AddComponent<ui::Button>(); };
  menus->_dropMenus = {{button("A"), {option("A1"), option("A2")}}, {button("B"), {option("B1")}}, {button("C"), {}}};
  Frames(1);  // all hidden at start
  const auto& a = menus->_dropMenus[0];
  const auto& b = menus->_dropMenus[1];
  EXPECT_FALSE(a.DropdownOptions[0]->activeSelf());
  menus->ToggleDropDown(b.MainButton);
  menus->ToggleDropDown(a.MainButton);
  EXPECT_TRUE(a.DropdownOptions[0]->activeSelf());
  EXPECT_TRUE(a.DropdownOptions[1]->activeSelf());
  menus->ToggleDropDown(a.MainButton);
  EXPECT_FALSE(a.DropdownOptions[1]->activeSelf());
  EXPECT_TRUE(b.DropdownOptions[0]->activeSelf()) << "toggling one menu never closes another";
  menus->ToggleDropDown(menus->_dropMenus[2].MainButton);  // no options: nothing
  menus->ToggleDropDown(engine::Ref<ui::Button>{});        // no menu: nothing
  EXPECT_TRUE(b.DropdownOptions[0]->activeSelf());
}

TEST_F(MapMenusTest, ReplayingTheTutorialSendsTheStarterPackAndLetsTheTutorialsPlayAgain) {
  Mirror().Player.SetTutorialsPlayed({game::TutorialID::StarterPack, game::TutorialID::Hub});
  auto info = ui::CreateUiObject("Info")->AddComponent<game::GameInfoWindow>();
  info->OnClick_ReplayTutorial();
  ASSERT_TRUE(Until([&] { return Mirror().Player.TutorialsPlayed()->empty(); }));
  ASSERT_EQ(Received("TutorialReset").size(), 1u);
  EXPECT_EQ(Received("TutorialReset")[0], json(0));
  EXPECT_FALSE(game::ScreenManager::Instance()->IsPopupOpened(PopUpType::ErrorPopup));

  Mirror().Player.SetTutorialsPlayed({game::TutorialID::StarterPack});
  Client().Faults().FailNext("TutorialReset", backend::ErrorCodes::Internal);
  info->OnClick_ReplayTutorial();
  ASSERT_TRUE(Until([&] { return game::ScreenManager::Instance()->IsPopupOpened(PopUpType::ErrorPopup); }));
  EXPECT_EQ(Mirror().Player.TutorialsPlayed()->size(), 1u);
}

struct EnvironmentCase {
  std::string name;
  game::OrbitsnareSettings::Environment environment;
  bool testScene;
};

void PrintTo(const EnvironmentCase& c, std::ostream* os) { *os << c.name; }
class SettingsEnvironment : public MapMenusTest, public ::testing::WithParamInterface<EnvironmentCase> {};

TEST_P(SettingsEnvironment, AddsAndRemovesTheTestSceneInDevelopmentOnly) {
  const auto& c = GetParam();
  engine::SceneManager::Register(game::SceneLoader::SceneName(game::SceneLoader::Scenes::TestScene), [](engine::Scene&) {});
  engine::Templates::Register({"ProductionMenu", [env = c.environment](engine::GameObject& root) {
                                 engine::Templates::Find(game::MapMenuTemplates::IN_GAME_MENU)->build(root);
                                 root.GetComponent<game::SettingsPage>()->_settings.CurrentEnvironment = env;
                               }});
  auto menu = Make<game::SettingsPage>("ProductionMenu");
  ASSERT_EQ(menu->_toggleWithDev.size(), 1u);
  EXPECT_EQ(menu->_toggleWithDev[0]->activeSelf(), c.testScene);
  menu->LoadTestScene();
  EXPECT_TRUE(Until([] { return !game::SceneLoader::IsLoading(); }));
  EXPECT_EQ(game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::TestScene), c.testScene);
  // The same button takes it off again.
  menu->LoadTestScene();
  EXPECT_TRUE(Until([] { return !game::SceneLoader::IsSceneLoaded(game::SceneLoader::Scenes::TestScene); }));
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsEnvironment,
                         ::testing::Values(EnvironmentCase{"Development", game::OrbitsnareSettings::Environment::Development, true},
                                           EnvironmentCase{"Production", game::OrbitsnareSettings::Environment::Production, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MapMenusTest, TheSoundSlidersShowTheStoredVolumesAndStoreChanges) {
  Settings().SetMusicVolume(0.25f);
  auto object = ui::CreateUiObject("Sound");
  object->SetActive(false);
  auto sound = object->AddComponent<game::SoundSettingsScreen>();
  sound->_masterSlider = ui::CreateUiObject("Master", object)->AddComponent<ui::Slider>();
  sound->_musicSlider = ui::CreateUiObject("Music", object)->AddComponent<ui::Slider>();
  object->SetActive(true);
  EXPECT_FLOAT_EQ(sound->_musicSlider->value(), 0.25f);
  EXPECT_FLOAT_EQ(sound->_masterSlider->value(), Settings().MasterVolume());
  sound->_masterSlider->SetValue(0.5f);
  EXPECT_FLOAT_EQ(Settings().MasterVolume(), 0.5f);
  object->SetActive(false);
  sound->_masterSlider->SetValue(0.75f);
  EXPECT_FLOAT_EQ(Settings().MasterVolume(), 0.5f) << "a hidden page changes nothing";
}

}  // namespace
