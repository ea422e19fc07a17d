// The small widgets: fill bars, on/off, repeating and hold buttons, the element toggler, item slots.
#include <string>
#include <vector>

#include "Scripts/UI/Extentions/Widgets/ARToggleButton.h"
#include "Scripts/UI/Extentions/Widgets/ExtendedButton.h"
#include "Scripts/UI/Extentions/Widgets/LongButton.h"
#include "Scripts/UI/Extentions/Widgets/MenuItemSlot.h"
#include "Scripts/UI/Extentions/Widgets/ToggleButton.h"
#include "Scripts/UI/Extentions/Widgets/UIElementToggler.h"
#include "Scripts/UI/Extentions/Widgets/UIItemButton.h"
#include "Scripts/UI/Extentions/Widgets/UILongHoldButton.h"
#include "Scripts/UI/Extentions/Widgets/UIMinMaxProgressBar.h"
#include "Scripts/UI/Extentions/Widgets/UIProgressBar.h"
#include "Scripts/UI/Extentions/Widgets/UIShowPassword.h"
#include "Scripts/UI/Extentions/Widgets/UISmoothProgressBar.h"
#include "helpers/EngineTest.h"
#include "ui/UiObject.h"

namespace {

class WidgetsTest : public EngineTest {
 protected:
  void SetUp() override { BootEmpty(); }
  template <typename T>
  engine::Ref<T> Add(const std::string& name) {
    return ui::CreateUiObject(name)->AddComponent<T>();
  }
  template <typename Bar>
  engine::Ref<Bar> MakeBar() {
    auto bar = Add<Bar>("Bar");
    bar->_filledBar = ui::CreateUiObject("Fill")->template AddComponent<ui::Image>();
    bar->_filledBar->SetFillAmount(0);
    bar->_fillTextAmount = ui::CreateUiObject("Text")->template AddComponent<ui::Text>();
    return bar;
  }
  ui::PointerEventData pointer;
};

TEST_F(WidgetsTest, APlainBarFillsAndShowsOneDecimalPercent) {
  auto bar = MakeBar<game::UIProgressBar>();
  bar->UpdateBar(0.5f);
  EXPECT_EQ(bar->_filledBar->fillAmount(), 0.5f);
  EXPECT_EQ(bar->_fillTextAmount->text(), "50.0%");
  bar->UpdateBar(0.1234f);
  EXPECT_EQ(bar->_fillTextAmount->text(), "12.3%");
}

TEST_F(WidgetsTest, ASmoothFillRunsOverItsTimeAndReportsArrivalOneFrameLater) {
  auto bar = MakeBar<game::UISmoothProgressBar>();
  std::vector<float> arrivals;
  bar->OnChangeComplete.Connect([&](float reached) { arrivals.push_back(reached); });
  bar->UpdateBarSmooth(1.0f, 1.0f);
  engine->RunFor(0.5);
  EXPECT_NEAR(bar->_filledBar->fillAmount(), 0.5f, 0.05f);
  engine->RunFor(0.55);
  EXPECT_EQ(bar->_filledBar->fillAmount(), 1.0f);
  EXPECT_EQ(bar->_fillTextAmount->text(), "100.0%");
  Frames(1);
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_NEAR(arrivals[0], 1.0f, 0.001f);
  Frames(3);
  EXPECT_EQ(arrivals.size(), 1u);

  // A second fill starts from where the bar is; a fill to the current amount arrives in the next frame.
  bar->UpdateBarSmooth(0.0f, 2.0f);
  engine->RunFor(1.0);
  EXPECT_NEAR(bar->_filledBar->fillAmount(), 0.5f, 0.05f);
  const float now = bar->_filledBar->fillAmount();
  bar->UpdateBarSmooth(now, 1.0f);
  Frames(1);
  EXPECT_EQ(arrivals.size(), 2u);
}

TEST_F(WidgetsTest, ASmoothFillWithNoTimeArrivesWithoutDividingByZero) {
  auto bar = MakeBar<game::UISmoothProgressBar>();
  bar->UpdateBarSmooth(0.8f, 0.0f);
  Frames(1);
  EXPECT_EQ(bar->_filledBar->fillAmount(), 0.8f);
}

struct MinMaxCase {
  std::string name;
  float maximum;
  float value;
  std::string text;
  float fill;
};

void PrintTo(const MinMaxCase& c, std::ostream* os) { *os << c.name; }

class MinMaxBarTest : public WidgetsTest, public ::testing::WithParamInterface<MinMaxCase> {};

TEST_P(MinMaxBarTest, ShowsRoundedValuesHalvesToEven) {
  const auto& c = GetParam();
  auto bar = Add<game::UIMinMaxProgressBar>("MinMax");
  bar->_fillBarImage = Add<ui::Image>("Fill");
  bar->_fillBarText = Add<ui::Text>("Text");
  bar->_fillBarText->gameObject().SetActive(false);
  bar->Initialize(c.maximum);
  EXPECT_TRUE(bar->_fillBarText->gameObject().activeSelf());
  bar->UpdateFillBarValue(c.value);
  EXPECT_EQ(bar->_fillBarText->text(), c.text);
  EXPECT_NEAR(bar->_fillBarImage->fillAmount(), c.fill, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, MinMaxBarTest,
                         ::testing::Values(MinMaxCase{"HalfDown", 100, 2.5f, "2/100", 0.025f},
                                           MinMaxCase{"HalfUp", 100, 3.5f, "4/100", 0.035f},
                                           MinMaxCase{"Full", 50, 50, "50/50", 1.0f},
                                           MinMaxCase{"ZeroMaximumIsEmpty", 0, 3, "3/0", 0.0f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(WidgetsTest, ToggleButtonFlipsShowsTheStateSpriteAndTellsIt) {
  auto button = Add<game::ToggleButton>("Toggle");
  button->_settings = {"off", "on"};
  button->_toiggleImage = button->gameObject().AddComponent<ui::Image>();
  std::vector<bool> told;
  button->onClickAction.Connect([&](bool on) { told.push_back(on); });
  button->OnPointerDown(pointer);
  button->OnPointerDown(pointer);
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  EXPECT_EQ(button->_toiggleImage->sprite(), "off");
  button->SetIsOn(true);
  EXPECT_EQ(button->_toiggleImage->sprite(), "off");  // the state alone does not redraw
}

TEST_F(WidgetsTest, LongButtonClicksOnceAndHoldsInEveryFixedStepAfterTheThreshold) {
  auto button = Add<game::LongButton>("Long");
  button->_holdThreshold = 0.5f;
  int clicks = 0, holds = 0;
  button->onClick.Connect([&] { ++clicks; });
  button->OnHold.Connect([&] { ++holds; });
  button->OnPointerDown(pointer);
  engine->RunFor(0.45);
  EXPECT_EQ(holds, 0);
  engine->RunFor(0.5);
  const int heldSteps = holds;
  EXPECT_GT(heldSteps, 3);
  button->OnPointerUp(pointer);
  engine->RunFor(1.0);
  EXPECT_EQ(holds, heldSteps);
  EXPECT_EQ(clicks, 1);
  button->OnPointerDown(pointer);  // a new press counts from zero
  engine->RunFor(0.3);
  EXPECT_EQ(holds, heldSteps);
}

TEST_F(WidgetsTest, HoldButtonColoursAndIgnoresPressesWhileNotInteractable) {
  auto button = Add<game::UILongHoldButton>("Hold");
  button->_TargetImage = button->gameObject().AddComponent<ui::Image>();
  button->_holdButtonColor = ui::Color::Green();
  button->_releasedButtonColor = ui::Color::White();
  button->_disabledColor = ui::Color::Red();
  std::vector<std::string> told;
  button->OnHold.Connect([&](bool v) { told.push_back(v ? "hold" : "hold-false"); });
  button->OnRelease.Connect([&](bool v) { told.push_back(v ? "release-true" : "release"); });
  button->OnPointerDown(pointer);
  EXPECT_EQ(button->_TargetImage->color(), ui::Color::Green());
  button->ToggleInteractibility(false);
  EXPECT_EQ(button->_TargetImage->color(), ui::Color::Red());
  button->OnPointerUp(pointer);  // released after interactability went off: nothing
  button->OnPointerDown(pointer);
  EXPECT_EQ(told, std::vector<std::string>{"hold"});
  EXPECT_EQ(button->_TargetImage->color(), ui::Color::Red());
  button->ToggleInteractibility(true);
  button->OnPointerDown(pointer);
  button->OnPointerUp(pointer);
  EXPECT_EQ(told, (std::vector<std::string>{"hold", "hold", "release"}));
  EXPECT_EQ(button->_TargetImage->color(), ui::Color::White());
}

TEST_F(WidgetsTest, TogglerDrawsBothLooksAndSkipsAMissingImage) {
  auto toggler = Add<game::UIElementToggler>("Toggler");
  toggler->_toggleImage = toggler->_toggleSprite = toggler->_toggleAlpha = true;
  toggler->_toggleText = toggler->_toggleTextColor = toggler->_toggleButton = true;
  toggler->_active = "lit";
  toggler->_inactive = "dim";
  toggler->_activeAlpha = 1.0f;
  toggler->_inactiveAlpha = 0.25f;
  toggler->_activeTextColor = ui::Color::Green();
  toggler->_inactiveTextColor = ui::Color::Red();
  toggler->_text = Add<ui::Text>("Label");
  toggler->_button = Add<ui::Button>("Button");

  toggler->Toggle(false);  // no image: only the text and the button change
  EXPECT_EQ(toggler->_text->color(), ui::Color::Red());
  EXPECT_FALSE(toggler->_button->enabled());

  toggler->_image = Add<ui::Image>("Image");
  toggler->Active = true;  // alone: nothing visible
  EXPECT_EQ(toggler->_image->sprite(), "");
  toggler->Toggle(true);
  EXPECT_EQ(toggler->_image->sprite(), "lit");
  EXPECT_EQ(toggler->_image->color().a, 1.0f);
  EXPECT_EQ(toggler->_text->color(), ui::Color::Green());
  EXPECT_TRUE(toggler->_button->enabled());
  toggler->Toggle(false);
  EXPECT_EQ(toggler->_image->sprite(), "dim");
  EXPECT_EQ(toggler->_image->color().a, 0.25f);
}

TEST_F(WidgetsTest, ASlotChangesOnlyWhatIsGivenAndSwitchesItsImages) {
  auto slot = Add<game::MenuItemSlot>("Slot");
  slot->_slot = Add<ui::Image>("Frame");
  slot->_sprite = Add<ui::Image>("Icon");
  slot->_amount = Add<ui::Text>("Amount");
  slot->_name = Add<ui::Text>("Name");
  slot->InitSlot("laser", "Laser", "3");
  slot->InitSlot(std::nullopt, std::nullopt, "2");
  EXPECT_EQ(slot->_sprite->sprite(), "laser");
  EXPECT_EQ(slot->_name->text(), "Laser");
  EXPECT_EQ(slot->_amount->text(), "2");
  slot->DeactivateSlot();
  EXPECT_TRUE(slot->IsEmpty());
  EXPECT_FALSE(slot->_sprite->enabled());
  EXPECT_FALSE(slot->_slot->enabled());
  slot->ActivateSlot();
  EXPECT_FALSE(slot->IsEmpty());
  EXPECT_TRUE(slot->_sprite->enabled());
}

}  // namespace

namespace {

class MoreWidgetsTest : public EngineTest {
 protected:
  void SetUp() override { BootEmpty(); }
};

TEST_F(MoreWidgetsTest, ThePasswordEyeShowsAndHidesThePassword) {
  auto object = ui::CreateUiObject("Eye");
  object->SetActive(false);
  auto eye = object->AddComponent<game::UIShowPassword>();
  eye->_eye = object->AddComponent<ui::Image>();
  eye->_eyeOpenState = "open";
  eye->_eyeClosedState = "closed";
  eye->_inputfield = ui::CreateUiObject("PasswordField")->AddComponent<ui::InputField>();
  eye->_inputfield->SetContentType(ui::ContentType::Password);
  object->SetActive(true);
  EXPECT_EQ(eye->_eye->sprite(), "closed");
  eye->OnEyeClicked();
  EXPECT_EQ(eye->_inputfield->contentType(), ui::ContentType::Standard);
  EXPECT_EQ(eye->_eye->sprite(), "open");
  eye->OnEyeClicked();
  EXPECT_EQ(eye->_inputfield->contentType(), ui::ContentType::Password);
  EXPECT_EQ(eye->_eye->sprite(), "closed");
}

TEST_F(MoreWidgetsTest, TheExtendedButtonRecoloursItsLabelAndFadesWhenDisabled) {
  auto object = ui::CreateUiObject("Button");
  auto image = object->AddComponent<ui::Image>();
  object->SetActive(false);
  auto button = object->AddComponent<game::ExtendedButton>();
  button->_applyCustomTextColor = button->_applyCustomSpriteAlpha = true;
  button->_buttonText = ui::CreateUiObject("Label")->AddComponent<ui::Text>();
  button->_disabledTextColor = ui::Color::Red();
  button->_disabledSpriteAlpha = 0.25f;
  object->SetActive(true);
  button->SetInteractable(false);
  EXPECT_EQ(button->_buttonText->color(), ui::Color::Red());
  EXPECT_EQ(image->color().a, 0.25f);
  button->SetInteractable(true);
  EXPECT_EQ(button->_buttonText->color(), ui::Color::White());
  EXPECT_EQ(image->color().a, 1.0f);
}

TEST_F(MoreWidgetsTest, TheArChoiceIsHiddenWithoutArSupport) {
  auto button = ui::CreateUiObject("ARToggle")->AddComponent<game::ARToggleButton>();
  EXPECT_FALSE(button->gameObject().activeSelf());
}

}  // namespace

namespace {

class ItemButtonTest : public EngineTest {
 protected:
  void SetUp() override { BootEmpty(); }
};

TEST_F(ItemButtonTest, AnItemNotOwnedIsLoggedAndTheButtonStillSetsItselfUp) {
  auto object = ui::CreateUiObject("ItemButton");
  auto button = object->AddComponent<game::UIItemButton>();
  button->WeaponIcon = ui::CreateUiObject("Icon")->AddComponent<ui::Image>();
  button->_amountImage = ui::CreateUiObject("Amount")->AddComponent<ui::Image>();
  button->Init("potion_small", false);
  EXPECT_TRUE(log.ContainsPart("[UIItemButton] - Inventory item instance for item potion_small not found"));
  EXPECT_FALSE(button->InventoryItemInstance);
  EXPECT_FALSE(button->_amountImage->gameObject().activeSelf());  // before the combat tutorial
  EXPECT_FALSE(button->CurrentCharges());
}

TEST_F(ItemButtonTest, TheSelectedAndSuperEffectiveLooks) {
  auto button = ui::CreateUiObject("ItemButton")->AddComponent<game::UIItemButton>();
  button->_visualSprites.InactiveAlpha = 0.5f;
  button->_visualSprites.SuperActiveBackground = "super-on";
  button->_visualSprites.StandardInactiveBackground = "std-off";
  button->_visualSprites.SuperSelection = "super-frame";
  button->WeaponIcon = ui::CreateUiObject("Icon")->AddComponent<ui::Image>();
  button->_backGroundImage = ui::CreateUiObject("Background")->AddComponent<ui::Image>();
  button->_selectedImage = ui::CreateUiObject("Selected")->AddComponent<ui::Image>();
  button->Init("laser", true);
  button->ToggleButton(true);
  EXPECT_EQ(button->_backGroundImage->sprite(), "super-on");
  EXPECT_EQ(button->_selectedImage->sprite(), "super-frame");
  EXPECT_EQ(button->WeaponIcon->color().a, 1.0f);
  button->_usesCharges = true;
  button->ToggleButton(true);
  EXPECT_EQ(button->WeaponIcon->color().a, 0.5f);  // no charges left
  button->ToggleButton(false);
  EXPECT_EQ(button->_selectedImage->color().a, 0.0f);
  EXPECT_EQ(button->_backGroundImage->color().a, 0.5f);
}

}  // namespace
