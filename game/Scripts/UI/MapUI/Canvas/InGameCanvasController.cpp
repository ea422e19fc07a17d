#include "Scripts/UI/MapUI/Canvas/InGameCanvasController.h"

#include "Scripts/Core/Utils/TemplateInstance.h"
#include "Scripts/Map/MapPlayerController.h"
#include "Scripts/Map/PlayerInteraction.h"
#include "Scripts/Map/Spaceship.h"
#include "Scripts/UI/AlienBag/AlienBagScreen.h"
#include "Scripts/UI/MapUI/PreFight/AlienPreFightPopUp.h"

namespace game {

void InGameCanvasController::Awake() {
  _mapPlayerController = engine::FindObjectOfType<MapPlayerController>();
  if (_mapPlayerController)
    _mapPlayerController->OnInvasionAreaInteraction.Add(this, &InGameCanvasController::SetNearInvasionIcon);
  else
    engine::Log::Error("[InGameCanvasController] - Cannot get player interactor gameobject!");
  const auto interactor = engine::FindWithTag("Interactor");
  if (!interactor) {
    engine::Log::Error("Cannot get player interactor gameobject!");
    return;
  }
  _interactionScript = interactor->GetComponent<PlayerInteraction>();
  if (!_interactionScript) return;
  _interactionScript->UIHubTrigger.Add(this, &InGameCanvasController::ShowHubPopup);
  _interactionScript->UISpaceshipPageTrigger.Add(this, &InGameCanvasController::ShowSpaceshipPopup);
}

void InGameCanvasController::OnDestroy() {
  if (_playerDataScreenInstantiated)
    _playerDataScreenInstantiated->OnMenuOpenRequest.Remove(this, &InGameCanvasController::ShowInGameMenu);
  if (_mapPlayerController)
    _mapPlayerController->OnInvasionAreaInteraction.Remove(this, &InGameCanvasController::SetNearInvasionIcon);
  if (_interactionScript) {
    _interactionScript->UIHubTrigger.Remove(this, &InGameCanvasController::ShowHubPopup);
    _interactionScript->UISpaceshipPageTrigger.Remove(this, &InGameCanvasController::ShowSpaceshipPopup);
  }
}

void InGameCanvasController::ShowInGameUI() {
  if (_inGameUI) _inGameUI->SetActive(true);
}

void InGameCanvasController::HideInGameUI() {
  if (_inGameUI) _inGameUI->SetActive(false);
}

void InGameCanvasController::ShowInventory(const std::optional<std::vector<InventoryItemType>>& types, int slotIndex) {
  if (_alienInventoryScreenInstantiated) {
    _alienInventoryScreenInstantiated->Open(true);
    return;
  }
  _alienInventoryScreenInstantiated = InventoryScreen::ShowInventory(types, slotIndex);
  if (!_alienInventoryScreenInstantiated) {
    engine::Log::Error("[InGameCanvasController] - The inventory screen could not be opened");
    return;
  }
  _alienInventoryScreenInstantiated->OnScreenOpened.Add(this, &InGameCanvasController::HideInGameUI);
  _alienInventoryScreenInstantiated->OnScreenClosed.Add(this, &InGameCanvasController::ShowInGameUI);
  HideInGameUI();
}

void InGameCanvasController::ShowTaskList() {
  if (_tasksScreenInstantiated) {
    _tasksScreenInstantiated->Open(true);
    return;
  }
  TaskTemplates::RegisterMissing();
  _tasksScreenInstantiated = InstantiateAs<TasksScreen>(_tasksScreenPrefab, engine::Ref<engine::GameObject>(&gameObject()),
                                                        "[InGameCanvasController] - ");
  if (!_tasksScreenInstantiated) return;
  _tasksScreenInstantiated->OnScreenOpened.Add(this, &InGameCanvasController::HideInGameUI);
  _tasksScreenInstantiated->OnScreenClosed.Add(this, &InGameCanvasController::TaskListUnsubscribe);
  HideInGameUI();
}

void InGameCanvasController::TaskListUnsubscribe() {
  ShowInGameUI();
  if (!_tasksScreenInstantiated) return;
  _tasksScreenInstantiated->OnScreenOpened.Remove(this, &InGameCanvasController::HideInGameUI);
  _tasksScreenInstantiated->OnScreenClosed.Remove(this, &InGameCanvasController::TaskListUnsubscribe);
}

void InGameCanvasController::ShowPlayerDataScreen() {
  if (!_playerDataScreenInstantiated) {
    MapMenuTemplates::RegisterMissing();
    _playerDataScreenInstantiated = InstantiateAs<UIPlayerDataScreen>(
        _playerDataScreenPrefab, engine::Ref<engine::GameObject>(&gameObject()), "[InGameCanvasController] - ");
    if (!_playerDataScreenInstantiated) return;
    _playerDataScreenInstantiated->OnScreenOpened.Add(this, &InGameCanvasController::HideInGameUI);
    _playerDataScreenInstantiated->OnScreenClosed.Add(this, &InGameCanvasController::ShowInGameUI);
    _playerDataScreenInstantiated->OnMenuOpenRequest.Add(this, &InGameCanvasController::ShowInGameMenu);
    _playerDataScreenInstantiated->OnRenameOpenRequest.Add(this, &InGameCanvasController::ShowRenameScreen);
    HideInGameUI();
  }
  _playerDataScreenInstantiated->Open(true);
}

void InGameCanvasController::ShowAlienBagScreen() {
  auto bag = AlienBagScreen::ShowAlienBag();
  if (!bag) return;
  bag->OnScreenOpened.Remove(this, &InGameCanvasController::HideInGameUI);
  bag->OnScreenClosed.Remove(this, &InGameCanvasController::ShowInGameUI);
  bag->OnScreenOpened.Add(this, &InGameCanvasController::HideInGameUI);
  bag->OnScreenClosed.Add(this, &InGameCanvasController::ShowInGameUI);
  HideInGameUI();
}

void InGameCanvasController::ShowRenameScreen() {
  if (_renameScreenInstantiated) return;
  MapMenuTemplates::RegisterMissing();
  _renameScreenInstantiated = InstantiateAs<InGameMenuChangeName>(_renameScreenPrefab, engine::Ref<engine::GameObject>(&gameObject()),
                                                                  "[InGameCanvasController] - ");
  if (_renameScreenInstantiated)
    _renameScreenInstantiated->OnScreenClosed.Add(this, &InGameCanvasController::OnRenameScreenClosed);
}

void InGameCanvasController::OnRenameScreenClosed() {
  if (_playerDataScreenInstantiated) _playerDataScreenInstantiated->AutoInit();
  if (_renameScreenInstantiated)
    _renameScreenInstantiated->OnScreenClosed.Remove(this, &InGameCanvasController::OnRenameScreenClosed);
}

void InGameCanvasController::ShowInGameMenu() {
  if (_simpleMenuInstantiated) return;
  MapMenuTemplates::RegisterMissing();
  _simpleMenuInstantiated = InstantiateAs<SettingsPage>(_inGameMenuPrefab, engine::Ref<engine::GameObject>(&gameObject()),
                                                        "[InGameCanvasController] - ");
  if (_simpleMenuInstantiated) _simpleMenuInstantiated->OnMenuClosed.Add(this, &InGameCanvasController::OnInGameMenuClosed);
}

void InGameCanvasController::OnInGameMenuClosed() {
  if (_playerDataScreenInstantiated) _playerDataScreenInstantiated->AutoInit();
  if (_simpleMenuInstantiated) _simpleMenuInstantiated->OnMenuClosed.Remove(this, &InGameCanvasController::OnInGameMenuClosed);
}

void InGameCanvasController::ShowHubPopup(bool inRange, engine::Ref<Hub> hub) {
  if (inRange) {
    ShowHubScreen(hub);
    return;
  }
  if (!_generalInfoPopup) return;
  _generalInfoPopup->OnPopupClosed.Add(this, &InGameCanvasController::GeneralInfoPopUpUnsubcribed);
  _generalInfoPopup->SetText(HUB_NOT_IN_RANGE);
  _generalInfoPopup->Show();
}

void InGameCanvasController::GeneralInfoPopUpUnsubcribed() {
  if (_generalInfoPopup)
    _generalInfoPopup->OnPopupClosed.Remove(this, &InGameCanvasController::GeneralInfoPopUpUnsubcribed);
}

void InGameCanvasController::ShowHubScreen(const engine::Ref<Hub>& hub) {
  if (_playerHubScreenInstantiated)
    engine::Log::Warning("PlayerHubScreen already instantiated! Are you doing something wrong?");
  if (_playerMainHubScreenPrefab == UIHubScreen::TEMPLATE_NAME && !engine::Templates::Find(_playerMainHubScreenPrefab))
    engine::Templates::Register(UIHubScreen::CreateTemplate());
  if (!engine::Templates::Find(_playerMainHubScreenPrefab)) {
    engine::Log::Error("[InGameCanvasController] - No hub screen template " + _playerMainHubScreenPrefab);
    return;
  }
  auto object = engine::Templates::Instantiate(_playerMainHubScreenPrefab, engine::Ref<engine::GameObject>(&gameObject()));
  _playerHubScreenInstantiated = object ? object->GetComponent<UIHubScreen>() : engine::Ref<UIHubScreen>{};
  if (!_playerHubScreenInstantiated) {
    engine::Log::Error("[InGameCanvasController] - The hub screen template has no UIHubScreen");
    return;
  }
  _playerHubScreenInstantiated->Init(hub);
}

void InGameCanvasController::ShowSpaceshipPopup(bool inRange, engine::Ref<Spaceship> ship) {
  if (inRange) {
    if (_spaceshipClickPopup) _spaceshipClickPopup->Init(ship);
    return;
  }
  if (!_spaceshipOutOfRangePopup) return;
  _spaceshipOutOfRangePopup->SetText(ALIEN_NOT_IN_RANGE);
  _spaceshipOutOfRangePopup->Show();
}

void InGameCanvasController::SetNearInvasionIcon(bool active, engine::Ref<Hub> /*hub*/) {
  if (_nearInvasionIcon) _nearInvasionIcon->SetEnabled(active);
}

}  // namespace game
