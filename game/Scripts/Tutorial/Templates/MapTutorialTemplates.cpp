/*
 * Assembles the layouts of the starter pack, the first equip and the first hub from the shared
 * overlay parts. A template keeps a copy of its texts; run on a root object, it makes the overlay,
 * adds the step objects with their actions, ties the buttons to the actions' handlers and gives
 * the player its steps. MakeOverlay has to come first, because AddStepObject counts on the
 * background and the narrator's frame being there.
 */
#include "Scripts/Tutorial/Templates/MapTutorialTemplates.h"

#include "Scripts/Tutorial/Actions/TutorialFirstEquipAction.h"
#include "Scripts/Tutorial/Actions/TutorialHubsAction.h"
#include "Scripts/Tutorial/Actions/TutorialSpaceshipSpawnAction.h"
#include "Scripts/Tutorial/Actions/TutorialStarterPackAction.h"

namespace game::MapTutorialTemplates {

namespace {

using namespace tutorial_overlay;

constexpr glm::vec2 kButtonSize{220.0f, 220.0f};
constexpr glm::vec2 kCellSize{240.0f, 240.0f};
constexpr glm::vec2 kWideButtonSize{420.0f, 160.0f};
// Lighter than the 0.6 of a step's shade. If both are up, plain alpha blending lets (1 - 0.6) * (1
// - 0.4) = 0.24 of the picture behind them through.
constexpr float kMaskShade = 0.4f;

}  // namespace

engine::Template StarterPackTutorial(const OverlayTexts& texts) {
  return {STARTER_PACK, [texts](engine::GameObject& root) {
            // True asks for the overlay's own dark background, as this step adds no shade; the
            // other two tutorials here pass false and have a BlackBackground inside a step.
            auto player = MakeOverlay(root, TutorialID::StarterPack, true, texts);
            auto step = AddStepObject(root, "StarterPack", true);
            auto action = step->AddComponent<TutorialStarterPackAction>();
            // No button goes with it: the action listens for taps anywhere on the screen.
            action->OnTapAnimation = AddTapAnimation(*step);
            player->TutorialSteps = {CustomStep(action)};
          }};
}

engine::Template FirstEquipScreenTutorial(const OverlayTexts& texts) {
  return {FIRST_EQUIP_SCREEN, [texts](engine::GameObject& root) {
            auto player = MakeOverlay(root, TutorialID::FirstEquipScreen, false, texts);
            // This step has an action but no parts of its own, so its object just carries the
            // component. It is active from the start, while FirstEquip below is created switched
            // off.
            auto spaceship = AddStepObject(root, "Spaceship", true)->AddComponent<TutorialSpaceshipSpawnAction>();

            auto step = AddStepObject(root, "FirstEquip", false);
            auto equip = step->AddComponent<TutorialFirstEquipAction>();
            equip->_blackBackground = AddStepShade(*step);
            auto masks = AddScreenPanel(*step, "Masks", kMaskShade);
            // AddScreenPanel returns its panel switched off. Switching this one on shows nothing
            // yet, because the step object above it is inactive; the masks come up with the step.
            masks->gameObject().SetActive(true);
            equip->_equipScreenMasks = engine::RefTo(&masks->gameObject());
            equip->_poisonGunCutout = AddCutout(*step, "PoisonGunCutout", kCellSize);
            equip->_equipGunCutout = AddCutout(*step, "EquipCutout", kWideButtonSize);
            equip->_startFightCutout = AddCutout(*step, "StartFightCutout", kWideButtonSize);
            equip->_arrowAnim = AddArrowMarker(*step, "Arrow");
            equip->_onTapAnimation = AddTapAnimation(*step);
            equip->_weaponSlotButton =
                AddActionButton(*equip, "WeaponSlotButton", kButtonSize, &TutorialFirstEquipAction::OnFirstGunTap);
            equip->_poisonGunButton =
                AddActionButton(*equip, "PoisonGunButton", kCellSize, &TutorialFirstEquipAction::OnPoisonGunClicked);
            equip->_equipButton = AddActionButton(*equip, "EquipButton", kWideButtonSize,
                                                  &TutorialFirstEquipAction::OnEquipButtonClicked);

            player->TutorialSteps = {CustomStep(spaceship), CustomStep(equip)};
          }};
}

engine::Template HubTutorial(const OverlayTexts& texts) {
  return {HUB, [texts](engine::GameObject& root) {
            auto player = MakeOverlay(root, TutorialID::Hub, false, texts);
            auto step = AddStepObject(root, "Hub", false);
            auto hub = step->AddComponent<TutorialHubsAction>();
            hub->_blackBackground = engine::RefTo(&AddStepShade(*step)->gameObject());
            hub->_attackGuide = AddGuide(*step, "AttackGuide", "TutorialAttackGuide");
            hub->_invasionGuide = AddGuide(*step, "InvasionGuide", "TutorialInvasionGuide");
            hub->_hubRoomCutout = AddCutout(*step, "RoomCutout", kWideButtonSize);
            hub->_obtainTaskButtonCutout = AddCutout(*step, "CreateTaskCutout", kWideButtonSize);
            // One close cut-out stands against two close buttons below; all three share a size, so
            // the same highlight fits either.
            hub->_closeCutout = AddCutout(*step, "CloseCutout", kWideButtonSize);
            hub->_onTapAnimation = AddTapAnimation(*step);
            hub->_taskButton =
                AddActionButton(*hub, "TaskRoomButton", kWideButtonSize, &TutorialHubsAction::OpenLibrary);
            hub->_obtainTaskButton =
                AddActionButton(*hub, "CreateTaskButton", kWideButtonSize, &TutorialHubsAction::ClaimTask);
            hub->_closeTaskRoomButton =
                AddActionButton(*hub, "CloseTaskRoomButton", kWideButtonSize, &TutorialHubsAction::CloseTaskRoom);
            hub->_closeHubButton =
                AddActionButton(*hub, "CloseHubButton", kWideButtonSize, &TutorialHubsAction::CloseHub);
            player->TutorialSteps = {CustomStep(hub)};
          }};
}

// FirstTutorialsPending asks the manager for the first two of these by ID. Each ID must match the
// one its template passes to MakeOverlay.
std::vector<TutorialTemplate> ShippedMapTutorials() {
  return {{TutorialID::StarterPack, StarterPackTutorial(ShippedTexts("TutorialStarterPackTexts"))},
          {TutorialID::FirstEquipScreen,
           FirstEquipScreenTutorial(ShippedTexts("TutorialFirstEquipTexts", "TutorialFirstEquipOptionalTexts"))},
          {TutorialID::Hub, HubTutorial(ShippedTexts("TutorialHubTexts"))}};
}

}  // namespace game::MapTutorialTemplates
