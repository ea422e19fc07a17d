/*
 * Builds the map's menus in code: the player screen, the rename screen, the settings menu and the
 * radial menu. Each public function returns a template, a name paired with a builder that adds
 * widgets and components to the root it is given. The builders create the widgets, store them in
 * the screen component's fields and connect the buttons that the component does not get as fields.
 * RegisterMissing puts the templates into the engine's registry, so it has to run before one of
 * them is looked up there.
 */
#include "Scripts/UI/MapUI/Menus/MapMenuTemplates.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Scriptables/DesignerAsset.h"
#include "Scripts/UI/Extentions/UiBuilders.h"
#include "Scripts/UI/MapUI/Menus/BugReportPage.h"
#include "Scripts/UI/MapUI/Menus/CustomDropDownMenu.h"
#include "Scripts/UI/MapUI/Menus/GameInfoWindow.h"
#include "Scripts/UI/MapUI/Menus/InGameMenuChangeName.h"
#include "Scripts/UI/MapUI/Menus/MenuSelectionScreen.h"
#include "Scripts/UI/MapUI/Menus/SettingsPage.h"
#include "Scripts/UI/MapUI/Menus/SoundSettingsScreen.h"
#include "Scripts/UI/MapUI/Menus/UIPlayerDataScreen.h"
#include "Scripts/UI/Menus/MainMenu/MenuWidgets.h"
#include "ui/Slider.h"
#include "ui/UiObject.h"

namespace game::MapMenuTemplates {

namespace {

using ObjectRef = engine::Ref<engine::GameObject>;

constexpr ui::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.7f};
constexpr ui::Color kPanel{0.09f, 0.11f, 0.16f, 0.97f};
constexpr ui::Color kDot{0.95f, 0.2f, 0.2f, 1.0f};
// Shared by the player screen's panel and the settings pages, so that kClose fits them all.
constexpr glm::vec2 kPanelSize{1000.0f, 1700.0f};
// With positions counted from the centre, the panel's lower edge lies at -850, so the close button
// sits 90 above it.
constexpr glm::vec2 kClose{0.0f, -760.0f};

// The profile's images only show: touches go through them.
engine::Ref<ui::Image> AddImage(engine::GameObject& parent, const std::string& name, const glm::vec2& position,
                                const glm::vec2& size) {
  auto image = uibuild::AddImage(parent, name, position, size);
  // Without this an image lying over a button would take the button's touches.
  image->SetRaycastTarget(false);
  return image;
}

engine::Ref<ui::Image> AddFill(engine::GameObject& parent, const std::string& name, const glm::vec2& position,
                               const glm::vec2& size, ui::FillMethod method) {
  auto image = AddImage(parent, name, position, size);
  image->SetType(ui::ImageType::Filled);
  image->SetFillMethod(method);
  // Starts empty; the owning screen sets the amount once it has data.
  image->SetFillAmount(0.0f);
  return image;
}

// Makes a row of seven day markers and returns them in day order, so index 0 is "Day1". They all
// start hidden, and the screen that receives the list decides which to show.
std::vector<engine::Ref<ui::Image>> AddWeek(engine::GameObject& parent, const std::string& name, float y) {
  auto week = ui::CreateUiObject(name, engine::RefTo(&parent));
  week->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0.0f, y});
  std::vector<engine::Ref<ui::Image>> markers;
  for (int day = 0; day < 7; ++day) {
    // The steps of 110 centre the row on its parent: day 0 lies at -330, day 3 at 0 and day 6 at
    // 330. Markers 80 wide leave gaps of 30.
    auto marker = AddImage(*week, "Day" + std::to_string(day + 1), {-330.0f + 110.0f * static_cast<float>(day), 0.0f}, {80.0f, 80.0f});
    marker->gameObject().SetActive(false);
    markers.push_back(marker);
  }
  return markers;
}

// The name serves both as the object's name and as the visible label, so renaming a slider changes
// what the player reads.
engine::Ref<ui::Slider> AddSlider(engine::GameObject& parent, const std::string& name, float y) {
  uibuild::AddText(parent, name + "Label", name, 40, {-300.0f, y}, {300.0f, 80.0f});
  auto object = ui::CreateUiObject(name, engine::RefTo(&parent));
  auto rect = object->GetComponent<ui::RectTransform>();
  rect->SetSizeDelta({500.0f, 60.0f});
  // Centred at 150 and 500 wide, the slider spans -100 to 400, clear of the label, which ends at
  // -150.
  rect->SetAnchoredPosition({150.0f, y});
  object->AddComponent<ui::Image>();
  return object->AddComponent<ui::Slider>();
}

// A page of the settings menu, hidden until the menu switches to it.
ObjectRef AddPage(engine::GameObject& root, const std::string& name) {
  auto page = uibuild::AddPanel(root, name, kPanelSize, kPanel);
  page->SetActive(false);
  return page;
}

}  // namespace

// Builds the player's profile. Texts that start as "" and fills that start at 0 are placeholders
// until UIPlayerDataScreen writes to them through the fields set here.
engine::Template PlayerDataScreen() {
  return {PLAYER_DATA_SCREEN, [](engine::GameObject& root) {
            uibuild::MakeBlockingBackdrop(root, kBackdrop);
            auto panel = uibuild::AddPanel(root, "Panel", kPanelSize, kPanel);
            auto screen = root.AddComponent<UIPlayerDataScreen>();
            screen->_username = uibuild::AddText(*panel, "Username", "", 56, {0.0f, 740.0f}, {800.0f, 90.0f});
            screen->_level = uibuild::AddText(*panel, "Level", "", 48, {-380.0f, 620.0f}, {160.0f, 80.0f});
            screen->_expSlider = AddFill(*panel, "ExpBar", {80.0f, 620.0f}, {640.0f, 40.0f}, ui::FillMethod::Horizontal);
            // Both rings share a centre; 520 against 480 leaves a rim of 20 around the inner one.
            screen->_circleSliderBG = AddFill(*panel, "RingBG", {0.0f, 280.0f}, {520.0f, 520.0f}, ui::FillMethod::Radial360);
            screen->_circleSlider = AddFill(*panel, "Ring", {0.0f, 280.0f}, {480.0f, 480.0f}, ui::FillMethod::Radial360);
            screen->_stepsAmount = uibuild::AddText(*panel, "Steps", "0", 72, {0.0f, 300.0f}, {400.0f, 100.0f});
            screen->_caloriesAmount = uibuild::AddText(*panel, "Calories", "0", 44, {0.0f, 200.0f}, {400.0f, 70.0f});
            screen->_dailyStepsMilestonesAmount1 = uibuild::AddText(*panel, "Milestone1", "", 40, {-250.0f, -60.0f}, {300.0f, 70.0f});
            screen->_dailyStepsMilestonesAmount2 = uibuild::AddText(*panel, "Milestone2", "", 40, {250.0f, -60.0f}, {300.0f, 70.0f});
            screen->_milestones1 = AddWeek(*panel, "Week1", -180.0f);
            screen->_milestones2 = AddWeek(*panel, "Week2", -300.0f);
            auto settings = uibuild::AddButton(*panel, "SettingsButton", "Settings", {-250.0f, -520.0f});
            // A raw pointer will do, as the button hangs below the object that carries the screen
            // and goes away with it.
            settings->onClick.Add(screen.Get(), &UIPlayerDataScreen::OnSettingsButtonClicked);
            auto rename = uibuild::AddButton(*panel, "RenameButton", "Rename", {250.0f, -520.0f});
            rename->onClick.Add(screen.Get(), &UIPlayerDataScreen::OnRenameButtonClicked);
            auto close = uibuild::AddButton(*panel, "CloseButton", "Close", kClose);
            // Close is named through the base class, so the type is given explicitly to make the
            // pointer and the method agree.
            close->onClick.Add<GameScreen>(screen.Get(), &GameScreen::Close);
          }};
}

// Builds the rename dialog. The confirm button runs the check and the request, whose outcome
// appears in the status line placed between the input field and the buttons.
engine::Template RenameScreen() {
  return {RENAME_SCREEN, [](engine::GameObject& root) {
            uibuild::MakeBlockingBackdrop(root, kBackdrop);
            auto panel = uibuild::AddPanel(root, "Panel", {900.0f, 700.0f}, kPanel);
            auto screen = root.AddComponent<InGameMenuChangeName>();
            screen->_newNameInput = menubuild::AddInputField(*panel, "NameInput", "New name", {0.0f, 150.0f}, ui::ContentType::Standard);
            screen->_statusText = menubuild::AddStatusLine(*panel, {0.0f, 20.0f});
            auto confirm = uibuild::AddButton(*panel, "ConfirmButton", "Rename", {0.0f, -120.0f});
            confirm->onClick.Add(screen.Get(), &InGameMenuChangeName::ChangeNameProcess);
            auto close = uibuild::AddButton(*panel, "CloseButton", "Close", {0.0f, -270.0f});
            close->onClick.Add(screen.Get(), &InGameMenuChangeName::Close);
          }};
}

// Builds the settings menu as four pages below one root, with SettingsPage on the root doing the
// switching. The sound, info and report pages each carry their own component and a button back to
// the main page.
engine::Template InGameMenu() {
  return {IN_GAME_MENU, [](engine::GameObject& root) {
            uibuild::MakeBlockingBackdrop(root, kBackdrop);
            // The components read their designer values when they are made, so the page is built
            // inactive and shown once it is complete.
            root.SetActive(false);
            auto menu = root.AddComponent<SettingsPage>();
            menu->_settings = LoadDesignerAsset<OrbitsnareSettings>("Settings/OrbitsnareSettings");
            auto main = AddPage(root, "Main");
            auto sound = AddPage(root, "Sound");
            auto info = AddPage(root, "Info");
            auto report = AddPage(root, "Report");
            // The order is the page number that the buttons below pass on: 0 main, 1 sound, 2
            // info, 3 report. Inserting a page means changing those numbers too.
            menu->_menuPages = {main, sound, info, report};
            const auto pageButton = [&](engine::GameObject& page, const std::string& name, const std::string& label,
                                        const glm::vec2& position, int target) {
              auto button = uibuild::AddButton(page, name, label, position);
              // Captures by value, because the click comes long after this builder has returned;
              // the handle is tested in case the menu is gone by then.
              button->onClick.Connect([menu, target] {
                if (menu) menu->SwitchToMenuPage(target);
              });
            };
            uibuild::AddButton(*main, "LogOutButton", "Log out", {0.0f, 450.0f})->onClick.Add(menu.Get(), &SettingsPage::LogOut);
            pageButton(*main, "SoundButton", "Sound", {0.0f, 300.0f}, 1);
            pageButton(*main, "InfoButton", "Game info", {0.0f, 150.0f}, 2);
            pageButton(*main, "ReportButton", "Report", {0.0f, 0.0f}, 3);
            auto testScene = uibuild::AddButton(*main, "TestSceneButton", "Test scene", {0.0f, -150.0f});
            testScene->onClick.Add(menu.Get(), &SettingsPage::LoadTestScene);
            // Holds the button's whole object, so its label is switched along with it.
            menu->_toggleWithDev = {engine::RefTo(&testScene->gameObject())};
            uibuild::AddButton(*main, "CloseButton", "Close", kClose)->onClick.Add<SimpleMenu>(menu.Get(), &SimpleMenu::CloseMenu);

            auto sliders = sound->AddComponent<SoundSettingsScreen>();
            sliders->_masterSlider = AddSlider(*sound, "Master", 300.0f);
            sliders->_musicSlider = AddSlider(*sound, "Music", 150.0f);
            sliders->_sfxSlider = AddSlider(*sound, "Effects", 0.0f);
            pageButton(*sound, "BackButton", "Back", kClose, 0);

            auto gameInfo = info->AddComponent<GameInfoWindow>();
            uibuild::AddButton(*info, "ReplayTutorialButton", "Replay tutorial", {0.0f, 200.0f})
                ->onClick.Add(gameInfo.Get(), &GameInfoWindow::OnClick_ReplayTutorial);
            pageButton(*info, "BackButton", "Back", kClose, 0);

            auto links = report->AddComponent<BugReportPage>();
            uibuild::AddButton(*report, "DiscordButton", "Discord", {0.0f, 200.0f})->onClick.Add(links.Get(), &BugReportPage::OpenDiscord);
            uibuild::AddButton(*report, "WebsiteButton", "Feedback", {0.0f, 50.0f})->onClick.Add(links.Get(), &BugReportPage::OpenWebsite);
            pageButton(*report, "BackButton", "Back", kClose, 0);
            // Has to stay last: the components wake here and find their fields, sliders and pages
            // already set.
            root.SetActive(true);
          }};
}

// Builds the round menu with its notification dots. Unlike the other builders it connects no
// clicks: the buttons are only handed to MenuSelectionScreen through its fields.
engine::Template RadialMenu() {
  return {RADIAL_MENU, [](engine::GameObject& root) {
            // The root may come without a RectTransform, and the size below needs one.
            auto rect = ui::EnsureRectTransform(root);
            rect->SetSizeDelta({600.0f, 600.0f});
            // Inactive while being built, so that MenuSelectionScreen does not wake before its
            // buttons and dots are in place.
            root.SetActive(false);
            auto menu = root.AddComponent<MenuSelectionScreen>();
            // Puts a small red dot on a button, hidden until it is needed. The button must already
            // exist, so each call follows the line that creates it.
            const auto dot = [](engine::Ref<ui::Button>& button, const std::string& name) {
              auto image = AddImage(button->gameObject(), name, {60.0f, 40.0f}, {30.0f, 30.0f});
              image->SetColor(kDot);
              image->gameObject().SetActive(false);
              return image;
            };
            menu->_TurnOnRadialLayoutButton = uibuild::AddButton(root, "MenuButton", "Menu", {0.0f, -200.0f});
            menu->_baseNotificationImage = dot(menu->_TurnOnRadialLayoutButton, "BaseDot");
            menu->_TurnOffRadialLayoutButton = uibuild::AddButton(root, "CloseMenuButton", "Close", {0.0f, -80.0f});
            menu->_bagOfAliensButton = uibuild::AddButton(root, "AlienBagButton", "Aliens", {-200.0f, 40.0f});
            menu->_playerProfileButton = uibuild::AddButton(root, "ProfileButton", "Profile", {200.0f, 40.0f});
            menu->_inventoryButton = uibuild::AddButton(root, "InventoryButton", "Inventory", {-200.0f, 180.0f});
            menu->_inventoryNotificationImage = dot(menu->_inventoryButton, "InventoryDot");
            menu->_taskListButton = uibuild::AddButton(root, "TaskListButton", "Tasks", {200.0f, 180.0f});
            menu->_taskNotificationImage = dot(menu->_taskListButton, "TaskDot");
            root.SetActive(true);
          }};
}

// Registers only names that are still free, so a template registered earlier under the same name
// is kept and a repeated call adds nothing.
void RegisterMissing() {
  // Calling make() only creates the template value, not its widgets. The name is looked up before
  // the template is moved into the registry.
  for (const auto& make : {PlayerDataScreen, RenameScreen, InGameMenu, RadialMenu})
    if (auto tmpl = make(); !engine::Templates::Find(tmpl.name)) engine::Templates::Register(std::move(tmpl));
}

}  // namespace game::MapMenuTemplates
