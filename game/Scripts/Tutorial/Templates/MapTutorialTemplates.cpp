#include "Scripts/Tutorial/Templates/MapTutorialTemplates.h"

#include "Scripts/Scriptables/DesignerAsset.h"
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
constexpr glm::vec2 kTapAnimationSize{160.0f, 160.0f};
constexpr glm::vec2 kArrowSize{120.0f, 160.0f};
constexpr glm::vec2 kGuideSize{900.0f, 900.0f};
constexpr float kStepShade = 0.6f;
constexpr float kMaskShade = 0.4f;

TutorialStep Custom(const engine::Ref<TutorialAction>& action) { return {ChosenActionType::Custom, action}; }

OverlayTexts Texts(const char* main, const char* optional = nullptr) {
  OverlayTexts texts{LoadDesignerAsset<StringStorage>(std::string("Settings/Strings/") + main), {}};
  if (optional) texts.Optional = LoadDesignerAsset<StringStorage>(std::string("Settings/Strings/") + optional);
  return texts;
}

}  // namespace

engine::Template StarterPackTutorial(const OverlayTexts& texts) {
  return {STARTER_PACK, [texts](engine::GameObject& root) {
            auto player = MakeOverlay(root, TutorialID::StarterPack, true, texts);
            auto step = AddStepObject(root, "StarterPack", true);
            auto action = step->AddComponent<TutorialStarterPackAction>();
            action->OnTapAnimation = AddMarker(*step, "TapAnimation", kTapAnimationSize, "TutorialTapAnimation");
            player->TutorialSteps = {Custom(action)};
          }};
}

engine::Template FirstEquipScreenTutorial(const OverlayTexts& texts) {
  return {FIRST_EQUIP_SCREEN, [texts](engine::GameObject& root) {
            auto player = MakeOverlay(root, TutorialID::FirstEquipScreen, false, texts);
            auto spaceship = AddStepObject(root, "Spaceship", true)->AddComponent<TutorialSpaceshipSpawnAction>();

            auto step = AddStepObject(root, "FirstEquip", false);
            auto equip = step->AddComponent<TutorialFirstEquipAction>();
            equip->_blackBackground = AddScreenPanel(*step, "BlackBackground", kStepShade);
            auto masks = AddScreenPanel(*step, "Masks", kMaskShade);
            masks->gameObject().SetActive(true);
            equip->_equipScreenMasks = engine::RefTo(&masks->gameObject());
            equip->_poisonGunCutout = AddMarker(*step, "PoisonGunCutout", kCellSize, "TutorialCutout");
            equip->_equipGunCutout = AddMarker(*step, "EquipCutout", kWideButtonSize, "TutorialCutout");
            equip->_startFightCutout = AddMarker(*step, "StartFightCutout", kWideButtonSize, "TutorialCutout");
            equip->_arrowAnim = AddMarker(*step, "Arrow", kArrowSize, "TutorialArrow");
            equip->_onTapAnimation = AddMarker(*step, "TapAnimation", kTapAnimationSize, "TutorialTapAnimation");
            equip->_weaponSlotButton = AddInvisibleButton(*step, "WeaponSlotButton", kButtonSize);
            equip->_weaponSlotButton->onClick.Add(equip.Get(), &TutorialFirstEquipAction::OnFirstGunTap);
            equip->_poisonGunButton = AddInvisibleButton(*step, "PoisonGunButton", kCellSize);
            equip->_poisonGunButton->onClick.Add(equip.Get(), &TutorialFirstEquipAction::OnPoisonGunClicked);
            equip->_equipButton = AddInvisibleButton(*step, "EquipButton", kWideButtonSize);
            equip->_equipButton->onClick.Add(equip.Get(), &TutorialFirstEquipAction::OnEquipButtonClicked);

            player->TutorialSteps = {Custom(spaceship), Custom(equip)};
          }};
}

engine::Template HubTutorial(const OverlayTexts& texts) {
  return {HUB, [texts](engine::GameObject& root) {
            auto player = MakeOverlay(root, TutorialID::Hub, false, texts);
            auto step = AddStepObject(root, "Hub", false);
            auto hub = step->AddComponent<TutorialHubsAction>();
            hub->_blackBackground = engine::RefTo(&AddScreenPanel(*step, "BlackBackground", kStepShade)->gameObject());
            hub->_attackGuide = engine::RefTo(&AddMarker(*step, "AttackGuide", kGuideSize, "TutorialAttackGuide")->gameObject());
            hub->_invasionGuide =
                engine::RefTo(&AddMarker(*step, "InvasionGuide", kGuideSize, "TutorialInvasionGuide")->gameObject());
            hub->_hubRoomCutout = AddMarker(*step, "RoomCutout", kWideButtonSize, "TutorialCutout");
            hub->_obtainTaskButtonCutout = AddMarker(*step, "CreateTaskCutout", kWideButtonSize, "TutorialCutout");
            hub->_closeCutout = AddMarker(*step, "CloseCutout", kWideButtonSize, "TutorialCutout");
            hub->_onTapAnimation = AddMarker(*step, "TapAnimation", kTapAnimationSize, "TutorialTapAnimation");
            hub->_taskButton = AddInvisibleButton(*step, "TaskRoomButton", kWideButtonSize);
            hub->_taskButton->onClick.Add(hub.Get(), &TutorialHubsAction::OpenLibrary);
            hub->_obtainTaskButton = AddInvisibleButton(*step, "CreateTaskButton", kWideButtonSize);
            hub->_obtainTaskButton->onClick.Add(hub.Get(), &TutorialHubsAction::ClaimTask);
            hub->_closeTaskRoomButton = AddInvisibleButton(*step, "CloseTaskRoomButton", kWideButtonSize);
            hub->_closeTaskRoomButton->onClick.Add(hub.Get(), &TutorialHubsAction::CloseTaskRoom);
            hub->_closeHubButton = AddInvisibleButton(*step, "CloseHubButton", kWideButtonSize);
            hub->_closeHubButton->onClick.Add(hub.Get(), &TutorialHubsAction::CloseHub);
            player->TutorialSteps = {Custom(hub)};
          }};
}

std::vector<TutorialTemplate> ShippedMapTutorials() {
  return {{TutorialID::StarterPack, StarterPackTutorial(Texts("TutorialStarterPackTexts"))},
          {TutorialID::FirstEquipScreen,
           FirstEquipScreenTutorial(Texts("TutorialFirstEquipTexts", "TutorialFirstEquipOptionalTexts"))},
          {TutorialID::Hub, HubTutorial(Texts("TutorialHubTexts"))}};
}

}  // namespace game::MapTutorialTemplates
