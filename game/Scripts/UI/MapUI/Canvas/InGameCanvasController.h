#pragma once
// The router of the map scene's interface: it hears the map's taps and opens the hub screen for a
// hub tapped in range (a new one per tap), the pre-fight pop-up for a ship tapped in range, or the
// out-of-range notices; it switches the near-invasion icon and hides the HUD group while a full
// screen that asks for it is open.
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/Map/Hub.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"
#include "Scripts/UI/MapUI/Hub/UIHubScreen.h"
#include "Scripts/UI/MapUI/Menus/InGameMenuChangeName.h"
#include "Scripts/UI/MapUI/Menus/MapMenuTemplates.h"
#include "Scripts/UI/MapUI/Menus/SettingsPage.h"
#include "Scripts/UI/MapUI/Menus/UIPlayerDataScreen.h"
#include "Scripts/UI/Popups/SimplePopup.h"
#include "Scripts/UI/Tasks/TaskTemplates.h"
#include "Scripts/UI/Tasks/TasksScreen.h"
#include "engine/All.h"
#include "ui/Image.h"

namespace game {

class AlienPreFightPopUp;
class MapPlayerController;
class PlayerInteraction;
class Spaceship;

class InGameCanvasController : public engine::Component {
 public:
  static constexpr const char* HUB_NOT_IN_RANGE = "The hub is out of range.\nPlease get closer.";
  static constexpr const char* ALIEN_NOT_IN_RANGE = "Spaceship is out of range.\nPlease get closer.";
  static constexpr const char* INVASION_MESSAGE = "WARNING! Invasion on the hub {0} just started!";

  // Designer-set.
  engine::Ref<engine::GameObject> _inGameUI;
  std::string _playerMainHubScreenPrefab = UIHubScreen::TEMPLATE_NAME;  // the hub screen's template
  engine::Ref<SimplePopup> _generalInfoPopup;
  engine::Ref<AlienPreFightPopUp> _spaceshipClickPopup;
  engine::Ref<SimplePopup> _spaceshipOutOfRangePopup;
  engine::Ref<ui::Image> _nearInvasionIcon;
  std::string _tasksScreenPrefab = TaskTemplates::TASKS_SCREEN;
  std::string _playerDataScreenPrefab = MapMenuTemplates::PLAYER_DATA_SCREEN;
  std::string _renameScreenPrefab = MapMenuTemplates::RENAME_SCREEN;
  std::string _inGameMenuPrefab = MapMenuTemplates::IN_GAME_MENU;

  void ShowInGameUI();
  void HideInGameUI();
  // Opens the inventory screen (none: the general inventory; a list: the pre-fight choice for that
  // slot) and hides the HUD until it closes. A screen still open is opened again as it was.
  void ShowInventory(const std::optional<std::vector<InventoryItemType>>& types, int slotIndex);
  // Opens the task list, hiding the HUD until it closes; a list still open is opened again.
  void ShowTaskList();
  void TaskListUnsubscribe();
  // The profile, hiding the HUD until it closes; its settings and rename requests open those.
  void ShowPlayerDataScreen();
  void ShowAlienBagScreen();
  // The rename screen and the settings menu, one at a time; the profile shows their changes.
  void ShowRenameScreen();
  void OnRenameScreenClosed();
  void ShowInGameMenu();
  void OnInGameMenuClosed();
  void ShowHubPopup(bool inRange, engine::Ref<Hub> hub);
  void ShowHubScreen(const engine::Ref<Hub>& hub);
  void ShowSpaceshipPopup(bool inRange, engine::Ref<Spaceship> ship);
  void SetNearInvasionIcon(bool active, engine::Ref<Hub> hub);
  void GeneralInfoPopUpUnsubcribed();

  const engine::Ref<UIHubScreen>& PlayerHubScreenInstantiated() const { return _playerHubScreenInstantiated; }
  const engine::Ref<InventoryScreen>& AlienInventoryScreenInstantiated() const { return _alienInventoryScreenInstantiated; }
  const engine::Ref<TasksScreen>& TasksScreenInstantiated() const { return _tasksScreenInstantiated; }
  const engine::Ref<UIPlayerDataScreen>& PlayerDataScreenInstantiated() const { return _playerDataScreenInstantiated; }
  const engine::Ref<InGameMenuChangeName>& RenameScreenInstantiated() const { return _renameScreenInstantiated; }
  const engine::Ref<SettingsPage>& SimpleMenuInstantiated() const { return _simpleMenuInstantiated; }

 protected:
  // Finds the avatar's controller and the tap handler on the object tagged "Interactor" and hears them.
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<PlayerInteraction> _interactionScript;
  engine::Ref<MapPlayerController> _mapPlayerController;
  engine::Ref<UIHubScreen> _playerHubScreenInstantiated;
  engine::Ref<InventoryScreen> _alienInventoryScreenInstantiated;
  engine::Ref<TasksScreen> _tasksScreenInstantiated;
  engine::Ref<UIPlayerDataScreen> _playerDataScreenInstantiated;
  engine::Ref<InGameMenuChangeName> _renameScreenInstantiated;
  engine::Ref<SettingsPage> _simpleMenuInstantiated;
};

}  // namespace game
