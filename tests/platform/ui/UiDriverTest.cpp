// The driver works a menu scene as a player would, by object path, and says why when it cannot.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "UiTest.h"
#include "ui/Dropdown.h"
#include "ui/EventSystem.h"
#include "ui/InputField.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"
#include "ui/UiDriver.h"

namespace {

using ::testing::HasSubstr;
using ui::Color;
using ui::UiDriver;

// What the menu's screen heard.
class LoginScreen : public engine::Component {
 public:
  void OnLogin() { ++logins; }
  void OnEmailEntered(const std::string& text) { email = text; }
  int logins = 0;
  std::string email;
};

// A widget of the game's own that reacts to holding.
class HoldButton : public engine::Component, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
 public:
  void OnPointerDown(ui::PointerEventData&) override { held = true; }
  void OnPointerUp(ui::PointerEventData&) override { held = false; }
  bool held = false;
};

engine::Ref<ui::InputField> MakeField(const std::string& name, const engine::Ref<engine::GameObject>& parent,
                                      const ui::Rect& r, ui::ContentType type) {
  auto go = UiTest::MakeImage(name, parent, r);
  auto text = ui::CreateUiObject("Text", go)->AddComponent<ui::Text>();
  auto field = go->AddComponent<ui::InputField>();
  field->SetContentType(type);
  field->SetTextComponent(text);
  return field;
}

// Canvas/LoginScreen with fields, buttons, a toggle, a slider, a drop-down and a progress bar, and
// Popups, an inactive canvas above it; built by a scene builder, as scenes are.
void BuildMenu(engine::Scene&) {
  auto canvas = ui::CreateUiObject("Canvas");
  canvas->AddComponent<ui::Canvas>();
  UiTest::MakeImage("Background", canvas, {0, 0, 1080, 1920});
  auto screenObject = UiTest::MakeRect("LoginScreen", canvas, {0, 0, 1080, 1920});
  auto screen = screenObject->AddComponent<LoginScreen>();
  auto title = ui::CreateUiObject("Title", screenObject)->AddComponent<ui::Text>();
  title->SetText("<color=#FFE600>Welcome</color> back");
  title->SetRaycastTarget(false);
  MakeField("EmailField", screenObject, {140, 1400, 800, 100}, ui::ContentType::EmailAddress)
      ->onEndEdit.Add(screen.Get(), &LoginScreen::OnEmailEntered);
  MakeField("PasswordField", screenObject, {140, 1250, 800, 100}, ui::ContentType::Password);
  UiTest::MakeButton("LoginButton", screenObject, {340, 650, 400, 100}, "Log in")
      ->onClick.Add(screen.Get(), &LoginScreen::OnLogin);
  UiTest::MakeImage("RememberMe", screenObject, {140, 1100, 80, 80})->AddComponent<ui::Toggle>()->SetIsOn(false);
  UiTest::MakeImage("Volume", screenObject, {140, 950, 800, 40})->AddComponent<ui::Slider>();
  auto region = UiTest::MakeImage("Region", screenObject, {140, 800, 800, 80});
  auto caption = ui::CreateUiObject("Caption", region)->AddComponent<ui::Text>();
  auto dropdown = region->AddComponent<ui::Dropdown>();
  dropdown->SetCaptionText(caption);
  dropdown->AddOptions(std::vector<std::string>{"EU", "US"});
  auto progress = UiTest::MakeImage("Progress", screenObject, {140, 500, 800, 20})->GetComponent<ui::Image>();
  progress->SetSprite("bar_fill");
  progress->SetType(ui::ImageType::Filled);
  progress->SetFillAmount(0.4f);
  progress->SetColor(*Color::FromHex("#1DF667"));
  UiTest::MakeButton("Disabled", screenObject, {140, 350, 200, 100})->SetInteractable(false);
  UiTest::MakeButton("Hidden", screenObject, {400, 350, 200, 100})->gameObject().SetActive(false);
  UiTest::MakeButton("OffComponent", screenObject, {660, 350, 200, 100})->SetEnabled(false);
  UiTest::MakeButton("Offscreen", screenObject, {2000, 50, 200, 100});
  UiTest::MakeImage("Plain", screenObject, {140, 200, 100, 100});
  UiTest::MakeRect("Bare", screenObject, {400, 200, 100, 100})->AddComponent<ui::Button>();
  UiTest::MakeImage("Hold", screenObject, {660, 200, 100, 100})->AddComponent<HoldButton>();

  auto popups = ui::CreateUiObject("Popups");
  popups->AddComponent<ui::Canvas>()->SetSortingOrder(10);
  UiTest::MakeImage("Blocker", popups, {0, 0, 1080, 1920});
  popups->SetActive(false);

  auto loose = ui::CreateUiObject("Loose");
  loose->AddComponent<ui::Image>();
  loose->AddComponent<ui::Button>();
}

class UiDriverTest : public UiTest {
 protected:
  UiDriverTest() {
    engine::SceneManager::Register("Menu", BuildMenu);
    engine::SceneManager::LoadSceneAsync("Menu", engine::LoadSceneMode::Additive);
    engine->RunUntil([] { return static_cast<bool>(engine::SceneManager::GetSceneByName("Menu")); }, 1.0);
    screen = UiDriver::Find("Canvas/LoginScreen").value()->GetComponent<LoginScreen>();
  }
  static constexpr const char* kEmail = "Canvas/LoginScreen/EmailField";
  static constexpr const char* kPassword = "Canvas/LoginScreen/PasswordField";
  static constexpr const char* kLogin = "Canvas/LoginScreen/LoginButton";

  engine::Ref<LoginScreen> screen;
};

TEST_F(UiDriverTest, TypesIntoFieldsAndPressesButtonsByPath) {
  ASSERT_TRUE(screen);
  EXPECT_TRUE(UiDriver::Type(kEmail, "ion@example.invalid"));
  EXPECT_EQ(screen->email, "ion@example.invalid") << "the edit ended";
  EXPECT_TRUE(UiDriver::Type(kPassword, "Secr3t!"));
  EXPECT_EQ(UiDriver::ReadText(kPassword).value(), "Secr3t!");
  EXPECT_EQ(UiDriver::ReadText(std::string(kPassword) + "/Text").value(), "*******") << "shown masked";

  EXPECT_TRUE(UiDriver::Type(kEmail, "other@example.invalid")) << "typing replaces the text";
  EXPECT_EQ(UiDriver::ReadText(kEmail).value(), "other@example.invalid");
  EXPECT_TRUE(UiDriver::Type(kEmail, ""));
  EXPECT_EQ(UiDriver::ReadText(kEmail).value(), "") << "an empty text clears the field";

  const auto pressed = UiDriver::Press(kLogin);
  EXPECT_TRUE(pressed) << pressed;
  EXPECT_TRUE(UiDriver::Press(std::string(kLogin) + "/Label")) << "pressing the label presses the button";
  EXPECT_EQ(screen->logins, 2);
}

TEST_F(UiDriverTest, WorksTogglesSlidersAndDropdowns) {
  EXPECT_TRUE(UiDriver::SetToggle("Canvas/LoginScreen/RememberMe", true));
  EXPECT_TRUE(UiDriver::IsOn("Canvas/LoginScreen/RememberMe").value());
  EXPECT_TRUE(UiDriver::SetToggle("Canvas/LoginScreen/RememberMe", true)) << "already on";
  EXPECT_TRUE(UiDriver::IsOn("Canvas/LoginScreen/RememberMe").value());

  EXPECT_TRUE(UiDriver::SetSlider("Canvas/LoginScreen/Volume", 0.3f));
  EXPECT_FLOAT_EQ(UiDriver::ReadSliderValue("Canvas/LoginScreen/Volume").value(), 0.3f);

  EXPECT_TRUE(UiDriver::Choose("Canvas/LoginScreen/Region", "US"));
  EXPECT_EQ(UiDriver::ReadChoice("Canvas/LoginScreen/Region").value(), "US");
  EXPECT_EQ(UiDriver::ReadText("Canvas/LoginScreen/Region/Caption").value(), "US");
  EXPECT_TRUE(UiDriver::ChooseIndex("Canvas/LoginScreen/Region", 0));
  EXPECT_EQ(UiDriver::ReadText("Canvas/LoginScreen/Region").value(), "EU");
}

TEST_F(UiDriverTest, ReadsWhatTheWidgetsShow) {
  EXPECT_EQ(UiDriver::ReadText("Canvas/LoginScreen/Title").value(), "<color=#FFE600>Welcome</color> back");
  EXPECT_EQ(UiDriver::ReadPlainText("Canvas/LoginScreen/Title").value(), "Welcome back");
  EXPECT_EQ(UiDriver::ReadRuns("Canvas/LoginScreen/Title").value().front().color, *Color::FromHex("#FFE600"));
  EXPECT_EQ(UiDriver::ReadPlainText(kLogin).value(), "Log in") << "a button reads as its label";
  EXPECT_EQ(UiDriver::ReadColor("Canvas/LoginScreen/Progress").value(), *Color::FromHex("#1DF667"));
  EXPECT_FLOAT_EQ(UiDriver::ReadFill("Canvas/LoginScreen/Progress").value(), 0.4f);
  EXPECT_EQ(UiDriver::ReadSprite("Canvas/LoginScreen/Progress").value(), "bar_fill");
  EXPECT_FALSE(UiDriver::IsActive("Canvas/LoginScreen/Hidden").value());
  EXPECT_TRUE(UiDriver::IsActive(kLogin).value());
  EXPECT_FALSE(UiDriver::IsInteractable("Canvas/LoginScreen/Disabled").value());
  EXPECT_FALSE(UiDriver::IsInteractable("Canvas/LoginScreen/OffComponent").value());
  EXPECT_TRUE(UiDriver::IsInteractable(kLogin).value());
  EXPECT_TRUE(UiDriver::IsInteractable("Canvas/LoginScreen/Hidden").value()) << "being hidden is another matter";
  EXPECT_FALSE(UiDriver::IsActive("Popups/Blocker").value());

  const auto noImage = UiDriver::ReadFill("Canvas/LoginScreen/Title");
  EXPECT_FALSE(noImage.ok());
  EXPECT_EQ(noImage.error(), "\"Canvas/LoginScreen/Title\" has no Image");
  EXPECT_EQ(noImage.value_or(-1), -1);
  EXPECT_FALSE(UiDriver::IsActive("Canvas/Nothing").ok());
  EXPECT_EQ(UiDriver::IsOn(kLogin).error(), "\"Canvas/LoginScreen/LoginButton\" has no Toggle");
}

TEST_F(UiDriverTest, APopupOverAButtonStopsItsPressUntilItCloses) {
  auto popups = UiDriver::Find("Popups").value();
  popups->SetActive(true);
  const auto covered = UiDriver::Press(kLogin);
  EXPECT_FALSE(covered);
  EXPECT_EQ(covered.message(), "\"Canvas/LoginScreen/LoginButton\" is covered by \"Popups/Blocker\" at (540, 700)");
  EXPECT_TRUE(covered.covered()) << "a caller may try again once the pop-up went";
  EXPECT_FALSE(UiDriver::Type(kEmail, "ion@example.invalid"));
  EXPECT_EQ(screen->logins, 0);

  popups->SetActive(false);
  EXPECT_TRUE(UiDriver::Press(kLogin));
  EXPECT_EQ(screen->logins, 1);
}

TEST_F(UiDriverTest, SaysWhyAnActionCannotBeDone) {
  struct Case {
    const char* what;
    ui::Outcome outcome;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"unknown root", UiDriver::Press("Menu/Login"),
       "no object \"Menu/Login\": no loaded scene has a root object \"Menu\" (roots: \"Canvas\", \"Popups\", \"Loose\")"},
      {"empty name", UiDriver::Press("Canvas//Login"), "no object \"Canvas//Login\": the path has an empty name"},
      {"inactive", UiDriver::Press("Canvas/LoginScreen/Hidden"), "\"Canvas/LoginScreen/Hidden\" is inactive"},
      {"inactive parent", UiDriver::Press("Canvas/LoginScreen/Hidden/Label"),
       "\"Canvas/LoginScreen/Hidden/Label\" is inactive (\"Canvas/LoginScreen/Hidden\" is switched off)"},
      {"not interactable", UiDriver::Press("Canvas/LoginScreen/Disabled"),
       "\"Canvas/LoginScreen/Disabled\" is not interactable"},
      {"widget disabled", UiDriver::Press("Canvas/LoginScreen/OffComponent"),
       "\"Canvas/LoginScreen/OffComponent\": its Button is disabled"},
      {"nothing reacts", UiDriver::Press("Canvas/LoginScreen/Plain"),
       "\"Canvas/LoginScreen/Plain\" does not react to presses (no widget or pointer handler)"},
      {"no graphic", UiDriver::Press("Canvas/LoginScreen/Bare"),
       "\"Canvas/LoginScreen/Bare\" has no graphic that catches touches"},
      {"off screen", UiDriver::Press("Canvas/LoginScreen/Offscreen"),
       "\"Canvas/LoginScreen/Offscreen\" is off screen at (2100, 100)"},
      {"no canvas", UiDriver::Press("Loose"), "\"Loose\" is not on a canvas"},
      {"wrong widget", UiDriver::Type(kLogin, "Secr3t!"), "\"Canvas/LoginScreen/LoginButton\" has no InputField"},
      {"no such option", UiDriver::Choose("Canvas/LoginScreen/Region", "Mars"),
       "\"Canvas/LoginScreen/Region\" has no option \"Mars\" (options: \"EU\", \"US\")"},
      {"no such index", UiDriver::ChooseIndex("Canvas/LoginScreen/Region", 2),
       "\"Canvas/LoginScreen/Region\" has no option 2 (2 options)"},
      {"not a toggle", UiDriver::SetToggle("Canvas/LoginScreen/Volume", true),
       "\"Canvas/LoginScreen/Volume\" has no Toggle"},
      {"nothing held", UiDriver::Release(), "no finger is down to lift"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(c.outcome) << c.what;
    EXPECT_EQ(c.outcome.message(), c.message) << c.what;
  }
  const auto missingChild = UiDriver::Press("Canvas/LoginScreen/Nope");
  EXPECT_THAT(missingChild.message(),
              HasSubstr("no object \"Canvas/LoginScreen/Nope\": \"Canvas/LoginScreen\" has no child \"Nope\" "
                        "(children: \"Title\", \"EmailField\", \"PasswordField\", \"LoginButton\","));
  EXPECT_THAT(missingChild.message(), HasSubstr(", ... (15 in all))"));
  EXPECT_EQ(screen->logins, 0);
}

TEST_F(UiDriverTest, PressableAnswersAsCanPressWithoutTheWords) {
  UiDriver::Find("Popups").value()->SetActive(true);
  EXPECT_TRUE(UiDriver::CanPress(kLogin).covered());
  EXPECT_FALSE(UiDriver::Pressable(kLogin)) << "covered";
  UiDriver::Find("Popups").value()->SetActive(false);
  for (const char* path :
       {kLogin, kEmail, "Canvas/LoginScreen/Hold", "Menu/Login", "Canvas//Login", "Canvas/LoginScreen/Nope",
        "Canvas/LoginScreen/Hidden", "Canvas/LoginScreen/Hidden/Label", "Canvas/LoginScreen/Disabled",
        "Canvas/LoginScreen/OffComponent", "Canvas/LoginScreen/Plain", "Canvas/LoginScreen/Bare",
        "Canvas/LoginScreen/Offscreen", "Loose"})
    EXPECT_EQ(UiDriver::Pressable(path), UiDriver::CanPress(path).ok()) << path;
  EXPECT_TRUE(UiDriver::Pressable(kLogin));
  EXPECT_EQ(screen->logins, 0) << "neither presses";
}

TEST_F(UiDriverTest, HoldsAFingerDownUntilReleased) {
  const auto hold = UiDriver::Find("Canvas/LoginScreen/Hold").value()->GetComponent<HoldButton>();
  EXPECT_TRUE(UiDriver::PressDown("Canvas/LoginScreen/Hold"));
  EXPECT_TRUE(hold->held);
  Frames(3);
  EXPECT_TRUE(hold->held);
  EXPECT_TRUE(UiDriver::Release());
  EXPECT_FALSE(hold->held);
}

TEST_F(UiDriverTest, APressGoesToTheNamedWidgetNotToOneInsideIt) {
  const auto screenPath = "Canvas/LoginScreen";
  auto inner = MakeButton("Inner", UiDriver::Find(kLogin).value(), {0, 0, 400, 100});
  const auto pressed = UiDriver::Press(kLogin);
  EXPECT_FALSE(pressed) << "every point of the button is the inner button's";
  EXPECT_EQ(pressed.message(),
            "\"Canvas/LoginScreen/LoginButton\" is covered by \"Canvas/LoginScreen/LoginButton/Inner/Label\" at (540, 700)");
  inner->gameObject().SetActive(false);
  EXPECT_TRUE(UiDriver::Press(kLogin));
  EXPECT_EQ(screen->logins, 1);
  EXPECT_FALSE(UiDriver::Press(screenPath)) << "a screen without handlers takes no press";
}

TEST_F(UiDriverTest, OfObjectsOnOnePathTheActiveOneIsFound) {
  const auto canvas = UiDriver::Find("Canvas").value();
  auto first = MakeButton("Twin", canvas, {0, 0, 50, 50});
  auto second = MakeButton("Twin", canvas, {60, 0, 50, 50});
  EXPECT_EQ(UiDriver::Find("Canvas/Twin").value(), &first->gameObject());
  first->gameObject().SetActive(false);
  EXPECT_EQ(UiDriver::Find("Canvas/Twin").value(), &second->gameObject());
  EXPECT_TRUE(UiDriver::Press("Canvas/Twin"));
  second->gameObject().SetActive(false);
  EXPECT_EQ(UiDriver::Find("Canvas/Twin").value(), &first->gameObject()) << "none active: the first";
  second->gameObject().SetAsFirstSibling();
  EXPECT_EQ(UiDriver::Find("Canvas/Twin").value(), &second->gameObject()) << "the first as the siblings stand now";
}

// A path asked for once, then the tree changed in one way: the next answer sees the change.
struct TreeChange {
  const char* name;
  const char* path;
  void (*change)(engine::GameObject& screen, engine::GameObject& login);
  bool foundAfter;
};
void PrintTo(const TreeChange& c, std::ostream* os) { *os << c.name; }

constexpr const char* kLoginButton = "Canvas/LoginScreen/LoginButton";

class PathAfterTreeChange : public UiDriverTest, public ::testing::WithParamInterface<TreeChange> {};

TEST_P(PathAfterTreeChange, IsAnsweredAsTheTreeIsNow) {
  const TreeChange& c = GetParam();
  auto login = UiDriver::Find(kLogin).value();
  ASSERT_EQ(UiDriver::Exists(c.path), !c.foundAfter);
  c.change(screen->gameObject(), *login);
  EXPECT_EQ(UiDriver::Exists(c.path), c.foundAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PathAfterTreeChange,
    ::testing::Values(
        TreeChange{"RenamedAway", kLoginButton, [](engine::GameObject&, engine::GameObject& login) { login.SetName("Go"); },
                   false},
        TreeChange{"RenamedInto", "Canvas/LoginScreen/Go",
                   [](engine::GameObject&, engine::GameObject& login) { login.SetName("Go"); }, true},
        TreeChange{"Made", "Canvas/LoginScreen/Extra",
                   [](engine::GameObject& screen, engine::GameObject&) {
                     ui::CreateUiObject("Extra", engine::RefTo(&screen));
                   },
                   true},
        TreeChange{"AskedToBeDestroyed", kLoginButton,
                   [](engine::GameObject&, engine::GameObject& login) { engine::Destroy(engine::RefTo(&login)); }, false},
        TreeChange{"MovedUnderAnotherParent", kLoginButton,
                   [](engine::GameObject&, engine::GameObject& login) {
                     login.SetParent(UiDriver::Find("Popups").value());
                   },
                   false}),
    [](const auto& info) { return info.param.name; });

TEST_F(UiDriverTest, ACoverCountsWhileItIsDrawnOverTheButton) {
  auto popups = UiDriver::Find("Popups").value();
  popups->SetActive(true);
  EXPECT_TRUE(UiDriver::CanPress(kLogin).covered());
  auto blocker = UiDriver::Find("Popups/Blocker").value()->GetComponent<ui::Image>();
  blocker->SetEnabled(false);
  EXPECT_TRUE(UiDriver::CanPress(kLogin)) << "a disabled image is not drawn";
  blocker->SetEnabled(true);
  EXPECT_TRUE(UiDriver::CanPress(kLogin).covered());
  popups->GetComponent<ui::Canvas>()->SetSortingOrder(-1);
  EXPECT_TRUE(UiDriver::CanPress(kLogin)) << "a canvas sorted below draws under the button";
}

}  // namespace
