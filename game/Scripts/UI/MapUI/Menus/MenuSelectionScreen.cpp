/*
 * Runs the map's radial menu: button clicks and pointer presses choose open or closed, and one
 * coroutine plays the matching sound and feedback, then waits for the animation's length. _isOpen
 * holds the target state from the moment a move starts, while _inAnim stays true until the wait is
 * over. The notification dots are checked on enabling, on each close and, for the inventory, when
 * items are added. The menu's own dot follows a running count of the visible entry dots.
 */
#include "Scripts/UI/MapUI/Menus/MenuSelectionScreen.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Input/PlayerInputManager.h"
#include "Scripts/Manager/SoundManager.h"
#include "Scripts/Manager/TaskManager.h"
#include "Scripts/UI/MapUI/Canvas/InGameCanvasController.h"

namespace game {

InventoryHandler* MenuSelectionScreen::Inventory() {
  if (!LocalDataStorage::Exist()) return nullptr;
  return LocalDataStorage::Instance()->ServerData->Inventory.Get();
}

void MenuSelectionScreen::Awake() {
  _uiController = engine::FindObjectOfType<InGameCanvasController>();
  if (!_uiController) engine::Log::Error("[Menu Selection Screen] Could not find UI Controller, this will cause issues");
}

void MenuSelectionScreen::OnEnable() {
  // A menu disabled in the middle of its animation finishes the move it was making.
  if (_inAnim) {
    // _inAnim still being true here means the wait never finished. _isOpen was set when the move
    // began, so it tells which move to run again.
    if (_isOpen) OpenScreen();
    else CloseScreen();
  }
  CheckNotifications();
  if (InventoryHandler* inventory = Inventory())
    ListenWhileEnabled(inventory->OnItemsAdded.Subscribe(this, &MenuSelectionScreen::CheckInventoryNotificationImage));
  if (PlayerInputManager::Exist())
    ListenWhileEnabled(
        PlayerInputManager::Instance()->OnPointerDown.Subscribe(this, &MenuSelectionScreen::OnPointerDown));
  // The profile and task list clicks go straight to the canvas controller, so without one none of
  // the entry buttons is bound. The open and close buttons below need no controller.
  if (_uiController) {
    if (_bagOfAliensButton)
      ListenWhileEnabled(_bagOfAliensButton->onClick.Subscribe(this, &MenuSelectionScreen::OpenAlienBag));
    if (_playerProfileButton)
      ListenWhileEnabled(
          _playerProfileButton->onClick.Subscribe(_uiController.Get(), &InGameCanvasController::ShowPlayerDataScreen));
    if (_inventoryButton)
      ListenWhileEnabled(_inventoryButton->onClick.Subscribe(this, &MenuSelectionScreen::OpenInventory));
    if (_taskListButton)
      ListenWhileEnabled(
          _taskListButton->onClick.Subscribe(_uiController.Get(), &InGameCanvasController::ShowTaskList));
  }
  if (_TurnOnRadialLayoutButton)
    ListenWhileEnabled(_TurnOnRadialLayoutButton->onClick.Subscribe(this, &MenuSelectionScreen::OpenScreen));
  if (_TurnOffRadialLayoutButton)
    ListenWhileEnabled(_TurnOffRadialLayoutButton->onClick.Subscribe(this, &MenuSelectionScreen::CloseScreen));
}

void MenuSelectionScreen::OnDisable() {
  for (const auto& button : {_TurnOnRadialLayoutButton, _TurnOffRadialLayoutButton, _bagOfAliensButton,
                             _playerProfileButton, _inventoryButton, _taskListButton})
    if (button) button->onClick.Clear();
}

void MenuSelectionScreen::Start() { CloseScreen(); }

void MenuSelectionScreen::OpenScreen() {
  // Stopping the running routine first keeps an older wait from clearing _inAnim in the middle of
  // the new move.
  StopAllCoroutines();
  StartCoroutine(SetScreenVisibility(true));
}

void MenuSelectionScreen::CloseScreen() {
  StopAllCoroutines();
  CheckNotifications();
  StartCoroutine(SetScreenVisibility(false));
}

engine::Routine MenuSelectionScreen::SetScreenVisibility(bool visible) {
  _inAnim = true;
  _isOpen = visible;
  if (visible) {
    SoundManager::Instance()->PlayOneShotSFX("menu_open");
    if (_radialFeedBacks) _radialFeedBacks->PlayOpenFeedBack();
    co_await engine::WaitForSeconds{OPEN_ANIM_LENGTH};
    // Raised only when the full opening wait has passed. A close during that wait stops this
    // routine, so listeners then hear nothing.
    OnOpenAnimEnd.Invoke();
  } else {
    SoundManager::Instance()->PlayOneShotSFX("menu_close");
    if (_radialFeedBacks) _radialFeedBacks->PlayerCloseFeedBack();
    co_await engine::WaitForSeconds{CLOSE_ANIM_LENGTH};
  }
  _inAnim = false;
}

void MenuSelectionScreen::OnPointerDown() {
  // _isOpen is already true while the menu is opening, so a press during the opening animation
  // closes it too. A press on a closed or closing menu does nothing.
  if (_isOpen) CloseScreen();
}

void MenuSelectionScreen::CheckNotifications() {
  const InventoryHandler* inventory = Inventory();
  CheckNotificationImage(_inventoryNotificationImage, inventory && inventory->HasNewItems(), false);
  CheckNotificationImage(_taskNotificationImage, TaskManager::Instance()->IsTaskUpdated(), false);
}

void MenuSelectionScreen::CheckInventoryNotificationImage(const InventoryHandler::Entry& /*item*/, int /*amount*/) {
  const InventoryHandler* inventory = Inventory();
  CheckNotificationImage(_inventoryNotificationImage, inventory && inventory->HasNewItems(), false);
}

void MenuSelectionScreen::CheckNotificationImage(const engine::Ref<ui::Image>& image, bool enable, bool baseImage) {
  if (!image) return;
  if (baseImage) {
    image->gameObject().SetActive(enable);
    return;
  }
  // Only a change of an entry dot moves the count, so repeated checks with the same answer are
  // harmless. From 0, new items show the inventory dot and give 1, a second check leaves 1, and a
  // task update gives 2. The base dot hides when both are gone.
  const bool wasShown = image->gameObject().activeSelf();
  image->gameObject().SetActive(enable);
  if (!wasShown && enable) ++_isNotificationEnabled;
  if (wasShown && !enable) --_isNotificationEnabled;
  CheckNotificationImage(_baseNotificationImage, _isNotificationEnabled > 0, true);
}

void MenuSelectionScreen::OpenInventory() {
  if (_uiController) _uiController->ShowInventory(std::nullopt, 0);
}

void MenuSelectionScreen::OpenAlienBag() {
  if (_uiController) _uiController->ShowAlienBagScreen();
}

}  // namespace game
