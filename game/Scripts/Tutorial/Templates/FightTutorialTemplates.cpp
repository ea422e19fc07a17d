/*
 * Builds three tutorial overlays in code: each template pairs a name with a function that fills
 * the root object it is given. That function calls MakeOverlay first, because AddStepObject slots
 * the steps in below the narrator's frame made there. Then it adds a step's object, its action
 * component and the parts the action works with, and last hands the list of steps to the player.
 * The parts start hidden, with a size but no real place; putting them over the game's controls is
 * left to the actions.
 */
#include "Scripts/Tutorial/Templates/FightTutorialTemplates.h"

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
constexpr glm::vec2 kHintSize{420.0f, 420.0f};
constexpr float kArrowDistance = 140.0f;

// The pointer arrow: its object stands where it points, the arrow itself at its distance from there.
engine::Ref<TutorialArrowController> AddArrow(engine::GameObject& step) {
  auto holder = ui::CreateUiObject("Arrow", engine::RefTo(&step));
  auto arrow = holder->AddComponent<TutorialArrowController>();
  arrow->_arrowTransform = AddArrowMarker(*holder, "Pointer");
  // AddArrowMarker hands the pointer back switched off. It is switched on here so that showing the
  // holder is enough; otherwise the holder would come up with nothing drawn.
  arrow->_arrowTransform->gameObject().SetActive(true);
  arrow->_defaultOffset = kArrowDistance;
  // Called once the pointer and the distance are set, since the call takes no arguments and has
  // the controller's own fields to go by.
  arrow->SetArrowOffset();
  holder->SetActive(false);
  return arrow;
}

}  // namespace

engine::Template ScanningTutorial(const OverlayTexts& texts) {
  // The texts are captured by copy: ShippedFightTutorials passes a temporary, which is gone by the
  // time this function runs, so a captured reference would dangle. The other two templates do the
  // same.
  return {SCANNING, [texts](engine::GameObject& root) {
            auto player = MakeOverlay(root, TutorialID::Scanning, false, texts);
            // The one step in this file whose object is active from the start; the combat and map
            // steps are created switched off.
            auto step = AddStepObject(root, "Scanning", true);
            auto action = step->AddComponent<TutorialScanningAction>();
            action->_movePhoneAnimation = AddMarker(*step, "MovePhone", kHintSize, "TutorialMovePhone");
            action->_onTapAnimation = AddTapAnimation(*step);
            player->TutorialSteps = {CustomStep(action)};
          }};
}

engine::Template CombatTutorial(const OverlayTexts& texts) {
  return {COMBAT, [texts](engine::GameObject& root) {
            auto player = MakeOverlay(root, TutorialID::Combat, false, texts);

            // All four steps are built at once, each under its own object, so parts may share
            // names between steps: the HUD and the catch both have an ItemCutout and a
            // BlackBackground.
            auto hudStep = AddStepObject(root, "Hud", false);
            auto hud = hudStep->AddComponent<TutorialCombatAction1>();
            // Added before the cut-outs and the button: later siblings are drawn over earlier
            // ones, so a shade added last would darken the highlights too. The catch step keeps
            // the same order.
            hud->_blackBackground = AddStepShade(*hudStep);
            hud->_itemCutout = AddCutout(*hudStep, "ItemCutout", kItemSize);
            hud->_gunCutout = AddCutout(*hudStep, "GunCutout", kItemSize);
            hud->_ammoBarCutout = AddCutout(*hudStep, "AmmoBarCutout", kBarCutoutSize);
            hud->_crossCutout = AddCutout(*hudStep, "CrosshairCutout", kCrossCutoutSize);
            hud->_meleeBgCutout = AddCutout(*hudStep, "SwingBarCutout", kBarCutoutSize);
            hud->_meleeArrowCutout = AddCutout(*hudStep, "SwingArrowCutout", kSwingArrowCutoutSize);
            hud->_onTapAnimation = AddTapAnimation(*hudStep);
            hud->_arrowAnimation = AddArrow(*hudStep);
            // AddActionButton deduces the action's type from both the object and the handler, so
            // the handler must be a void method without parameters declared in that very class;
            // one inherited from TutorialAction would not compile.
            hud->_knifeClickButton =
                AddActionButton(*hud, "SecondWeaponButton", kButtonSize, &TutorialCombatAction1::OnKnifeClicked);

            // Dodging and the shield get animations but no shade and no button. Markers ignore
            // touches, so these steps put nothing between the player's finger and the game.
            auto dodgeStep = AddStepObject(root, "Dodging", false);
            auto dodge = dodgeStep->AddComponent<TutorialCombatAction2>();
            dodge->_movePhoneAnimation = AddMarker(*dodgeStep, "MovePhone", kHintSize, "TutorialMovePhone");

            auto shieldStep = AddStepObject(root, "Shield", false);
            auto shield = shieldStep->AddComponent<TutorialCombatAction3>();
            shield->_shieldEquipAnimation = AddMarker(*shieldStep, "RaiseShield", kHintSize, "TutorialSwipeRight");
            shield->_shieldUnequipAnimation = AddMarker(*shieldStep, "LowerShield", kHintSize, "TutorialSwipeLeft");

            auto catchStep = AddStepObject(root, "Catch", false);
            auto capture = catchStep->AddComponent<TutorialCombatAction4>();
            capture->_blackBackground = AddStepShade(*catchStep);
            capture->_itemCutout = AddCutout(*catchStep, "ItemCutout", kItemSize);
            capture->_onTapAnimation = AddTapAnimation(*catchStep);
            capture->_caportAnimation = AddMarker(*catchStep, "ThrowWeb", kHintSize, "TutorialThrowWeb");
            capture->_arrowAnimation = AddArrow(*catchStep);
            capture->_itemButton =
                AddActionButton(*capture, "WebButton", kButtonSize, &TutorialCombatAction4::OnCaportClick);

            // Creating the objects settles their drawing order; the sequence of steps is the order
            // of this list, so a step that moves must be moved here.
            player->TutorialSteps = {CustomStep(hud), CustomStep(dodge), CustomStep(shield), CustomStep(capture)};
          }};
}

engine::Template OnMapTutorial(const OverlayTexts& texts) {
  return {ON_MAP, [texts](engine::GameObject& root) {
            auto player = MakeOverlay(root, TutorialID::OnMap, false, texts);
            auto step = AddStepObject(root, "Tour", false);
            auto tour = step->AddComponent<TutorialPostFightAction>();
            tour->_menuSelectionOffCutout = AddCutout(*step, "MenuCutout", kButtonSize);
            tour->_menuSelectionButtonsCutout = AddCutout(*step, "MenuEntryCutout", kButtonSize);
            // Where a control has both a cut-out and a button they share a size, here 240 by 240
            // and for the menu 200 by 200, so highlight and touch area coincide once centred on
            // the same control.
            tour->_heatGunCutout = AddCutout(*step, "HeatGunCutout", kCellSize);
            tour->_chargeAmountCutout = AddCutout(*step, "ChargeCutout", kBarCutoutSize);
            tour->_durabilityCutout = AddCutout(*step, "DurabilityCutout", kBarCutoutSize);
            tour->_closeButtonCutout = AddCutout(*step, "CloseCutout", kButtonSize);
            tour->_chargeAmountGuide = AddGuide(*step, "ChargeGuide", "TutorialChargeGuide");
            tour->_hubsGuide = AddGuide(*step, "HubsGuide", "TutorialHubsGuide");
            // A bare arrow marker, without the holder and controller that AddArrow gives the
            // combat steps.
            tour->_arrowAnimation = AddArrowMarker(*step, "Arrow");
            tour->_onTapAnimation = AddTapAnimation(*step);
            tour->_menuSelectionOffButton =
                AddActionButton(*tour, "MenuButton", kButtonSize, &TutorialPostFightAction::OnRadialSelectionClick);
            tour->_inventoryButton =
                AddActionButton(*tour, "InventoryButton", kButtonSize, &TutorialPostFightAction::OnInventoryClick);
            tour->_heatGunButton =
                AddActionButton(*tour, "HeatGunButton", kCellSize, &TutorialPostFightAction::OnHeatGunClicked);
            tour->_closeDetailScreenButton = AddActionButton(*tour, "CloseItemScreenButton", kButtonSize,
                                                             &TutorialPostFightAction::CloseDetailScreen);
            tour->_closeInventoryButton =
                AddActionButton(*tour, "CloseInventoryButton", kButtonSize, &TutorialPostFightAction::CloseInventory);
            tour->_alienBagButton =
                AddActionButton(*tour, "AlienBagButton", kButtonSize, &TutorialPostFightAction::OnAlienBagClick);
            tour->_closeAlienBagButton =
                AddActionButton(*tour, "CloseAlienBagButton", kButtonSize, &TutorialPostFightAction::CloseAlienBag);
            player->TutorialSteps = {CustomStep(tour)};
          }};
}

// The texts are loaded when this list is made, not when an overlay is built. Each ID is given
// twice, here and to MakeOverlay inside the template, and the two must agree. Combat alone names
// optional texts.
std::vector<TutorialTemplate> ShippedFightTutorials() {
  return {{TutorialID::Scanning, ScanningTutorial(ShippedTexts("TutorialScanningTexts"))},
          {TutorialID::Combat, CombatTutorial(ShippedTexts("TutorialCombatTexts", "TutorialCombatOptionalTexts"))},
          {TutorialID::OnMap, OnMapTutorial(ShippedTexts("TutorialOnMapTexts"))}};
}

}  // namespace game::FightTutorialTemplates
