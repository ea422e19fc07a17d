#include "Scripts/Tutorial/Templates/FightTutorialTemplates.h"

#include "Scripts/Scriptables/DesignerAsset.h"
#include "Scripts/Tutorial/Actions/TutorialCombatAction1.h"
#include "Scripts/Tutorial/Actions/TutorialCombatAction2.h"
#include "Scripts/Tutorial/Actions/TutorialCombatAction3.h"
#include "Scripts/Tutorial/Actions/TutorialCombatAction4.h"
#include "Scripts/Tutorial/Actions/TutorialPostFightAction.h"
#include "Scripts/Tutorial/Actions/TutorialScanningAction.h"
#include "Scripts/Tutorial/TutorialArrowController.h"
#include "ui/UiObject.h"

namespace game::FightTutorialTemplates {

namespace {

using namespace tutorial_overlay;

constexpr glm::vec2 kButtonSize{200.0f, 200.0f};
constexpr glm::vec2 kItemSize{180.0f, 180.0f};
constexpr glm::vec2 kBarCutoutSize{640.0f, 80.0f};
constexpr glm::vec2 kCrossCutoutSize{160.0f, 160.0f};
constexpr glm::vec2 kSwingArrowCutoutSize{60.0f, 100.0f};
constexpr glm::vec2 kCellSize{240.0f, 240.0f};
constexpr glm::vec2 kTapAnimationSize{160.0f, 160.0f};
constexpr glm::vec2 kHintSize{420.0f, 420.0f};
constexpr glm::vec2 kArrowSize{120.0f, 160.0f};
constexpr glm::vec2 kGuideSize{900.0f, 900.0f};
constexpr float kArrowDistance = 140.0f;
constexpr float kStepShade = 0.6f;

TutorialStep Custom(const engine::Ref<TutorialAction>& action) { return {ChosenActionType::Custom, action}; }

OverlayTexts Texts(const char* main, const char* optional = nullptr) {
  OverlayTexts texts{LoadDesignerAsset<StringStorage>(std::string("Settings/Strings/") + main), {}};
  if (optional) texts.Optional = LoadDesignerAsset<StringStorage>(std::string("Settings/Strings/") + optional);
  return texts;
}

// The pointer arrow: its object stands where it points, the arrow itself at its distance from there.
engine::Ref<TutorialArrowController> AddArrow(engine::GameObject& step) {
  auto holder = ui::CreateUiObject("Arrow", engine::RefTo(&step));
  auto arrow = holder->AddComponent<TutorialArrowController>();
  arrow->_arrowTransform = AddMarker(*holder, "Pointer", kArrowSize, "TutorialArrow");
  arrow->_arrowTransform->gameObject().SetActive(true);
  arrow->_defaultOffset = kArrowDistance;
  arrow->SetArrowOffset();
  holder->SetActive(false);
  return arrow;
}

}  // namespace

engine::Template ScanningTutorial(const OverlayTexts& texts) {
  return {SCANNING, [texts](engine::GameObject& root) {
            auto player = MakeOverlay(root, TutorialID::Scanning, false, texts);
            auto step = AddStepObject(root, "Scanning", true);
            auto action = step->AddComponent<TutorialScanningAction>();
            action->_movePhoneAnimation = AddMarker(*step, "MovePhone", kHintSize, "TutorialMovePhone");
            action->_onTapAnimation = AddMarker(*step, "TapAnimation", kTapAnimationSize, "TutorialTapAnimation");
            player->TutorialSteps = {Custom(action)};
          }};
}

engine::Template CombatTutorial(const OverlayTexts& texts) {
  return {COMBAT, [texts](engine::GameObject& root) {
            auto player = MakeOverlay(root, TutorialID::Combat, false, texts);

            auto hudStep = AddStepObject(root, "Hud", false);
            auto hud = hudStep->AddComponent<TutorialCombatAction1>();
            hud->_blackBackground = AddScreenPanel(*hudStep, "BlackBackground", kStepShade);
            hud->_itemCutout = AddMarker(*hudStep, "ItemCutout", kItemSize, "TutorialCutout");
            hud->_gunCutout = AddMarker(*hudStep, "GunCutout", kItemSize, "TutorialCutout");
            hud->_ammoBarCutout = AddMarker(*hudStep, "AmmoBarCutout", kBarCutoutSize, "TutorialCutout");
            hud->_crossCutout = AddMarker(*hudStep, "CrosshairCutout", kCrossCutoutSize, "TutorialCutout");
            hud->_meleeBgCutout = AddMarker(*hudStep, "SwingBarCutout", kBarCutoutSize, "TutorialCutout");
            hud->_meleeArrowCutout = AddMarker(*hudStep, "SwingArrowCutout", kSwingArrowCutoutSize, "TutorialCutout");
            hud->_onTapAnimation = AddMarker(*hudStep, "TapAnimation", kTapAnimationSize, "TutorialTapAnimation");
            hud->_arrowAnimation = AddArrow(*hudStep);
            hud->_knifeClickButton = AddInvisibleButton(*hudStep, "SecondWeaponButton", kButtonSize);
            hud->_knifeClickButton->onClick.Add(hud.Get(), &TutorialCombatAction1::OnKnifeClicked);

            auto dodgeStep = AddStepObject(root, "Dodging", false);
            auto dodge = dodgeStep->AddComponent<TutorialCombatAction2>();
            dodge->_movePhoneAnimation = AddMarker(*dodgeStep, "MovePhone", kHintSize, "TutorialMovePhone");

            auto shieldStep = AddStepObject(root, "Shield", false);
            auto shield = shieldStep->AddComponent<TutorialCombatAction3>();
            shield->_shieldEquipAnimation = AddMarker(*shieldStep, "RaiseShield", kHintSize, "TutorialSwipeRight");
            shield->_shieldUnequipAnimation = AddMarker(*shieldStep, "LowerShield", kHintSize, "TutorialSwipeLeft");

            auto catchStep = AddStepObject(root, "Catch", false);
            auto capture = catchStep->AddComponent<TutorialCombatAction4>();
            capture->_blackBackground = AddScreenPanel(*catchStep, "BlackBackground", kStepShade);
            capture->_itemCutout = AddMarker(*catchStep, "ItemCutout", kItemSize, "TutorialCutout");
            capture->_onTapAnimation = AddMarker(*catchStep, "TapAnimation", kTapAnimationSize, "TutorialTapAnimation");
            capture->_caportAnimation = AddMarker(*catchStep, "ThrowWeb", kHintSize, "TutorialThrowWeb");
            capture->_arrowAnimation = AddArrow(*catchStep);
            capture->_itemButton = AddInvisibleButton(*catchStep, "WebButton", kButtonSize);
            capture->_itemButton->onClick.Add(capture.Get(), &TutorialCombatAction4::OnCaportClick);

            player->TutorialSteps = {Custom(hud), Custom(dodge), Custom(shield), Custom(capture)};
          }};
}

engine::Template OnMapTutorial(const OverlayTexts& texts) {
  return {ON_MAP, [texts](engine::GameObject& root) {
            auto player = MakeOverlay(root, TutorialID::OnMap, false, texts);
            auto step = AddStepObject(root, "Tour", false);
            auto tour = step->AddComponent<TutorialPostFightAction>();
            tour->_menuSelectionOffCutout = AddMarker(*step, "MenuCutout", kButtonSize, "TutorialCutout");
            tour->_menuSelectionButtonsCutout = AddMarker(*step, "MenuEntryCutout", kButtonSize, "TutorialCutout");
            tour->_heatGunCutout = AddMarker(*step, "HeatGunCutout", kCellSize, "TutorialCutout");
            tour->_chargeAmountCutout = AddMarker(*step, "ChargeCutout", kBarCutoutSize, "TutorialCutout");
            tour->_durabilityCutout = AddMarker(*step, "DurabilityCutout", kBarCutoutSize, "TutorialCutout");
            tour->_closeButtonCutout = AddMarker(*step, "CloseCutout", kButtonSize, "TutorialCutout");
            tour->_chargeAmountGuide =
                engine::RefTo(&AddMarker(*step, "ChargeGuide", kGuideSize, "TutorialChargeGuide")->gameObject());
            tour->_hubsGuide = engine::RefTo(&AddMarker(*step, "HubsGuide", kGuideSize, "TutorialHubsGuide")->gameObject());
            tour->_arrowAnimation = AddMarker(*step, "Arrow", kArrowSize, "TutorialArrow");
            tour->_onTapAnimation = AddMarker(*step, "TapAnimation", kTapAnimationSize, "TutorialTapAnimation");
            const auto button = [&](const char* name, const glm::vec2& size, void (TutorialPostFightAction::*press)()) {
              auto made = AddInvisibleButton(*step, name, size);
              made->onClick.Add(tour.Get(), press);
              return made;
            };
            tour->_menuSelectionOffButton = button("MenuButton", kButtonSize, &TutorialPostFightAction::OnRadialSelectionClick);
            tour->_inventoryButton = button("InventoryButton", kButtonSize, &TutorialPostFightAction::OnInventoryClick);
            tour->_heatGunButton = button("HeatGunButton", kCellSize, &TutorialPostFightAction::OnHeatGunClicked);
            tour->_closeDetailScreenButton =
                button("CloseItemScreenButton", kButtonSize, &TutorialPostFightAction::CloseDetailScreen);
            tour->_closeInventoryButton = button("CloseInventoryButton", kButtonSize, &TutorialPostFightAction::CloseInventory);
            tour->_alienBagButton = button("AlienBagButton", kButtonSize, &TutorialPostFightAction::OnAlienBagClick);
            tour->_closeAlienBagButton = button("CloseAlienBagButton", kButtonSize, &TutorialPostFightAction::CloseAlienBag);
            player->TutorialSteps = {Custom(tour)};
          }};
}

std::vector<TutorialTemplate> ShippedFightTutorials() {
  return {{TutorialID::Scanning, ScanningTutorial(Texts("TutorialScanningTexts"))},
          {TutorialID::Combat, CombatTutorial(Texts("TutorialCombatTexts", "TutorialCombatOptionalTexts"))},
          {TutorialID::OnMap, OnMapTutorial(Texts("TutorialOnMapTexts"))}};
}

}  // namespace game::FightTutorialTemplates
