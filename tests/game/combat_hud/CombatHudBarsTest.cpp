// The combat HUD's small widgets: the floating numbers' text and colours, the shield bar's low look,
// the charge bar's fill and colour, the swing arrow and the health bar bound to a unit.
#include <cmath>
#include <limits>
#include <string>

#include "Scripts/Scriptables/Items/ChargeableItem.h"
#include "Scripts/Scriptables/Items/MeleeItem.h"
#include "Scripts/UI/CombatHUD/ChargeBarUI.h"
#include "Scripts/UI/CombatHUD/CombatNumberText.h"
#include "Scripts/UI/CombatHUD/EntityProgressBinder.h"
#include "Scripts/UI/CombatHUD/UIFloatingCombatText.h"
#include "Scripts/UI/CombatHUD/UIMeleeSwingBar.h"
#include "Scripts/UI/CombatHUD/UIShieldProgressBar.h"
#include "Scripts/Units/Alien/Alien.h"
#include "game/inventory/InventoryTestContent.h"
#include "ui/Canvas.h"

namespace {

using namespace game;

struct NumberCase {
  const char* name;
  float amount;
  const char* text;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class CombatNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CombatNumbers, RoundToTheNearestIntegerWithHalvesToEven) {
  EXPECT_EQ(CombatNumberText(GetParam().amount), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, CombatNumbers,
    ::testing::Values(NumberCase{"two_and_a_half_is_2", 2.5f, "2"}, NumberCase{"three_and_a_half_is_4", 3.5f, "4"},
                      NumberCase{"twelve_and_a_half_is_12", 12.5f, "12"}, NumberCase{"a_fraction_above_half", 7.51f, "8"},
                      NumberCase{"small_negative_is_0_not_minus_0", -0.4f, "0"},
                      NumberCase{"large_in_plain_decimal", 12345678.0f, "12345678"},
                      NumberCase{"not_a_number_is_0", std::numeric_limits<float>::quiet_NaN(), "0"}),
    [](const auto& p) { return std::string(p.param.name); });

class CombatHudWidgets : public InventoryTestContent {
 protected:
  template <class T>
  engine::Ref<T> Widget(const char* name) {
    return engine::GameObject::Create(name, canvas)->AddComponent<T>();
  }
  engine::Ref<ui::Image> Fill() { return engine::GameObject::Create("Fill", canvas)->AddComponent<ui::Image>(); }

  engine::Ref<engine::GameObject> canvas = [] {
    auto object = engine::GameObject::Create("Canvas");
    object->AddComponent<ui::Canvas>();
    return object;
  }();
};

TEST_F(CombatHudWidgets, FloatingNumbersAreRedForDamageAndGreenForHealing) {
  auto number = Widget<UIFloatingCombatText>("Number");
  number->_displayAmount = engine::GameObject::Create("Text", canvas)->AddComponent<ui::Text>();
  number->_material = anim::Material::Create("CombatText");
  number->_feedbacks = audio::FeedbackPlayer::Create({"Fx/CombatText", 1.0, false}, audio::Track::UI);
  number->_feedbacks->AddFloatingText();

  number->SetCombatTextDamage("12");
  EXPECT_EQ(number->_displayAmount->text(), "12");
  EXPECT_EQ(number->Gradient(), number->redGradient);
  EXPECT_EQ(number->_color, (ui::Color{1, 0, 0, 1}));
  EXPECT_EQ(number->_material->GetColor("_OutlineColor"), glm::vec4(1, 0, 0, 1));
  number->PlayFeedBack();
  ASSERT_EQ(audio::FloatingTexts::Current().shown().size(), 1u);
  EXPECT_EQ(audio::FloatingTexts::Current().shown()[0].value, "12");

  number->SetCombatTextHeal("5");
  EXPECT_EQ(number->Gradient(), number->greenGradient);
  EXPECT_EQ(number->_color, (ui::Color{0, 1, 0, 1}));
  EXPECT_EQ(number->_material->GetColor("_OutlineColor"), glm::vec4(0, 1, 0, 1));
}

struct ShieldCase {
  const char* name;
  float fraction;
  bool normalLook;
};

void PrintTo(const ShieldCase& c, std::ostream* os) { *os << c.name; }

class ShieldBarLooks : public CombatHudWidgets, public ::testing::WithParamInterface<ShieldCase> {};

TEST_P(ShieldBarLooks, TurnLowAtAQuarterOrLess) {
  auto bar = Widget<UIShieldProgressBar>("ShieldBar");
  bar->_filledBar = Fill();
  bar->_uiElementToggler = Widget<UIElementToggler>("Look");
  bar->_uiElementToggler->Active = !GetParam().normalLook;
  bar->UpdateBar(GetParam().fraction);
  EXPECT_FLOAT_EQ(bar->_filledBar->fillAmount(), GetParam().fraction);
  EXPECT_EQ(bar->_uiElementToggler->Active, GetParam().normalLook);
}

INSTANTIATE_TEST_SUITE_P(Fractions, ShieldBarLooks,
                         ::testing::Values(ShieldCase{"full", 1.0f, true}, ShieldCase{"just_above", 0.26f, true},
                                           ShieldCase{"exactly_a_quarter_is_low", 0.25f, false},
                                           ShieldCase{"broken", 0.0f, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CombatHudWidgets, TheChargeBarFollowsTheBeamsChargeAndBlendsItsColour) {
  auto holder = engine::GameObject::Create("MainCamera");
  holder->SetTag("MainCamera");
  auto gun = holder->AddComponent<ChargeableGun>();
  gun->_beam = engine::GameObject::Create("Beam", holder)->AddComponent<fx::LineRenderer>();
  auto item = std::make_shared<ChargeableItem>();
  item->FriendlyID = "weapon_heatgun";
  item->RechargeRate = 10.0f;
  item->ReadyCharge = 50.0f;
  item->MaxCharge = 100.0f;
  gun->SetHolder(holder);
  gun->SetStats(item);

  auto bar = Widget<ChargeBarUI>("ChargeBar");
  bar->_filledBar = Fill();
  bar->_emptyColor = {0, 0, 0, 1};
  bar->_fullColor = {1, 0.5f, 0, 1};
  bar->SetChargeableGun(gun);
  ASSERT_TRUE(engine->RunUntil([&] { return gun->CurrentChargeValue() >= 50.0f; }, 20.0));
  const float fill = gun->CurrentChargeValue() / 100.0f;
  Frames(1);  // the bar reads the charge before the gun recharges in the frame's late step
  EXPECT_NEAR(bar->_filledBar->fillAmount(), fill, 1e-6);
  EXPECT_NEAR(bar->_filledBar->color().r, fill, 1e-6);
  EXPECT_NEAR(bar->_filledBar->color().g, 0.5f * fill, 1e-6);

  EXPECT_EQ(bar->BlendColor(1.3f), bar->_fullColor) << "the blend is clamped";
  EXPECT_EQ(bar->BlendColor(0.5f), (ui::Color{0.5f, 0.25f, 0, 1}));
  EXPECT_EQ(bar->BlendColor(-1.0f), bar->_emptyColor);

  auto empty = std::make_shared<ChargeableItem>();
  empty->FriendlyID = "weapon_heatgun";
  gun->SetStats(empty);  // a maximum of 0
  Frames(1);
  EXPECT_FALSE(std::isnan(bar->_filledBar->fillAmount()));
}

TEST_F(CombatHudWidgets, RechargeAndReadyLooksOfTheChargeBar) {
  auto bar = Widget<ChargeBarUI>("ChargeBar");
  bar->_elementToggler = Widget<UIElementToggler>("Look");
  bar->_textToggler = Widget<UIElementToggler>("Text");
  bar->_upperObject = engine::GameObject::Create("Recharging", canvas);
  for (auto [recharge, ready] : {std::pair{true, false}, std::pair{false, false}, std::pair{true, true}}) {
    bar->SetRecharge(recharge, ready);
    EXPECT_EQ(bar->_upperObject->activeSelf(), recharge);
    EXPECT_EQ(bar->_elementToggler->Active, ready);
    EXPECT_EQ(bar->_textToggler->Active, ready);
  }
}

TEST_F(CombatHudWidgets, TheSwingArrowSlidesWithTheOscillatingValueInsideTheMovableArea) {
  auto knife = engine::GameObject::Create("Knife")->AddComponent<MeleeWeapon>();
  auto item = std::make_shared<MeleeItem>();
  item->OscilatingSpeed = 1.0f;
  knife->SetStats(item);
  auto swing = Widget<UIMeleeSwingBar>("SwingBar");
  swing->_swingBarImage = engine::GameObject::Create("Bar", canvas)->AddComponent<ui::RectTransform>();
  swing->_swingBarImage->SetSizeDelta({200.0f, 20.0f});
  swing->_swingArrow = engine::GameObject::Create("Arrow", canvas)->AddComponent<ui::RectTransform>();
  swing->_swingArrow->transform().SetLocalPosition({0.0f, 7.0f, 0.0f});
  swing->SetMeleeWeapon(knife);
  for (int i = 0; i < 20; ++i) {
    engine->RunFor(0.13);
    const float v = std::clamp(knife->OscillatingValue(), 0.0f, 1.0f);
    const glm::vec3 at = swing->_swingArrow->transform().localPosition();
    EXPECT_NEAR(at.x, -100.0f * 0.95f + v * 200.0f * 0.95f, 1e-3);
    EXPECT_FLOAT_EQ(at.y, 7.0f);
  }
}

TEST_F(CombatHudWidgets, AHealthBarFollowsItsUnitWhileEnabled) {
  auto alien = engine::GameObject::Create("Alien")->AddComponent<Alien>();
  alien->MaxHealth(100.0f);
  alien->CurrentHealth(100.0f);
  auto binder = Widget<EntityProgressBinder>("HealthBar");
  binder->_progressBar = Widget<UIProgressBar>("Bar");
  binder->_progressBar->_filledBar = Fill();
  binder->_entity = alien;
  binder->SetEnabled(false);
  binder->SetEnabled(true);
  alien->TakeDamage(25.0f);
  EXPECT_FLOAT_EQ(binder->_progressBar->_filledBar->fillAmount(), 0.75f);
  binder->SetEnabled(false);
  alien->TakeDamage(25.0f);
  EXPECT_FLOAT_EQ(binder->_progressBar->_filledBar->fillAmount(), 0.75f);
}

}  // namespace
