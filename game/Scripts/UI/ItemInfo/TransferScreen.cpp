/*
 * Lets the player pick an amount of one item with a slider and delete it through the backend. Init
 * sets the range and the starting amount, while OnEnable and OnDisable attach and detach the
 * handlers. The set buttons swap the main group of objects for the group of one action. Delete
 * locks its buttons and sends _itemAmount; the answer arrives in ShowPopup, which raises
 * OnItemDelete, or in ShowError, which leaves the screen ready for another try.
 */
#include "Scripts/UI/ItemInfo/TransferScreen.h"

#include <cmath>

#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/Manager/SoundManager.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreen.h"
#include "Scripts/UI/Popups/Popup.h"
#include "Scripts/UI/Screens/ScreenManager.h"
#include "backend/BackendError.h"
#include "engine/Find.h"
#include "engine/Log.h"

namespace game {

void TransferScreen::Init(ItemInfoScreen& itemInfoScreen, const std::shared_ptr<InventoryItemInstance>& item) {
  _itemInfoScreen = engine::Ref<ItemInfoScreen>(&itemInfoScreen);
  _itemInstance = item;
  if (_slider) {
    _slider->SetWholeNumbers(true);
    _slider->SetMinValue(1);
    // Never below the minimum of 1: a stack of 12 gives the range 1 to 12, while no item or an
    // amount of 0 gives 1 to 1.
    _slider->SetMaxValue(static_cast<float>(item ? std::max(item->Amount, 1) : 1));
    _slider->SetValueWithoutNotify(1);
  }
  // Called directly because the slider was set without notifying; the amount and its text are thus
  // right even with no slider or before OnEnable has connected it.
  UpdateAmount(1);
}

void TransferScreen::OnEnable() {
  if (_slider) _slider->onValueChanged.Connect([this](float value) { UpdateAmount(value); }, this);
  auto bind = [this](const engine::Ref<ui::Button>& button, std::function<void()> run) {
    if (button) button->onClick.Connect(std::move(run), this);
  };
  bind(_addAmountButton, [this] { AddAmount(); });
  bind(_subtractAmountButton, [this] { SubtractAmount(); });
  bind(_deleteSetButton, [this] { ShowUI(false, true, false); });
  bind(_shelterSetButton, [this] { ShowUI(true, false, false); });
  bind(_recycleSetButton, [this] { ShowUI(false, false, true); });
  bind(_deleteItemButton, [this] { Delete(); });
  bind(_closeScreenButton, [this] { Close(); });
}

void TransferScreen::OnDisable() {
  if (_slider) _slider->onValueChanged.Clear();
  for (const auto& button : {_addAmountButton, _subtractAmountButton, _deleteSetButton, _shelterSetButton,
                             _recycleSetButton, _deleteItemButton, _closeScreenButton})
    if (button) button->onClick.Clear();
}

void TransferScreen::ShowUI(bool shelter, bool del, bool recycle) {
  // A single item takes the stack's path with an amount of 1: a deletion is always confirmed.
  if (_itemInstance && !_itemInstance->IsStackable && !del) return;
  // Hiding comes before showing, so an object listed in both groups ends up visible.
  SetTransferElements(false, true, false, false, false);
  SetTransferElements(true, false, shelter, del, recycle);
}

// Handles one group per call: with several flags set the last one tested wins, and with none set
// nothing changes.
void TransferScreen::SetTransferElements(bool active, bool main, bool shelter, bool del, bool recycle) {
  const std::vector<engine::Ref<engine::GameObject>>* set = nullptr;
  if (main) set = &_objectsToSetMain;
  if (shelter) set = &_objectsToSetShelter;
  if (del) set = &_objectsToSetDelete;
  if (recycle) set = &_objectsToSetRecycle;
  if (!set) return;
  for (const auto& object : *set)
    if (object) object->SetActive(active);
}

void TransferScreen::SetButtonsInteractive(bool interactive) {
  for (const auto& button : {_deleteItemButton, _deleteSetButton, _closeScreenButton})
    if (button) button->SetInteractable(interactive);
}

void TransferScreen::UpdateAmount(float value) {
  // Rounds before converting, so a slider value of 2.9999 gives 3 where a plain cast would give 2.
  _itemAmount = static_cast<int>(std::lround(value));
  if (_itemAmountText) _itemAmountText->SetText(std::to_string(_itemAmount));
}

void TransferScreen::AddAmount() {
  // The amount is not changed here: the slider's change event runs UpdateAmount, and the text
  // below then shows its result.
  if (_slider) _slider->SetValue(_slider->value() + 1);
  if (_itemAmountText) _itemAmountText->SetText(std::to_string(_itemAmount));
}

void TransferScreen::SubtractAmount() {
  if (_slider) _slider->SetValue(_slider->value() - 1);
  if (_itemAmountText) _itemAmountText->SetText(std::to_string(_itemAmount));
}

void TransferScreen::Delete() {
  if (!_itemInstance || !_itemInstance->ItemTemplate) return;
  auto* backend = PlayFabManager::Instance();
  if (!backend) return;
  // Locked for as long as the call runs, so a second tap cannot send the deletion again; ShowPopup
  // and ShowError both unlock.
  SetButtonsInteractive(false);
  if (auto* sound = SoundManager::Instance()) sound->PlayOneShotSFX("sfx_transfer");
  if (auto* screens = ScreenManager::Instance()) screens->OpenPopUp(ScreenManager::PopUpType::Loading, std::nullopt);
  const auto& definition = *_itemInstance->ItemTemplate;
  // An item without an instance property is sent with the instance ID 0.
  const int instanceId = _itemInstance->ItemInstanceProperty ? _itemInstance->ItemInstanceProperty->InstanceID : 0;
  auto self = Self<TransferScreen>();
  backend->DeleteItemsFromInventory(
      {ItemInfo(_itemInstance->IsStackable, _itemAmount, definition.FriendlyID, definition.ID, std::vector<int>{instanceId})},
      [self] {
        if (self) self->ShowPopup();
      },
      [self](const backend::BackendError& error) {
        if (self) self->ShowError(error);
      });
}

// OnItemDelete has to stay the last step, because its listener closes the information screen and
// this one with it.
void TransferScreen::ShowPopup() {
  if (auto* screens = ScreenManager::Instance()) screens->HidePopUp(ScreenManager::PopUpType::Loading);
  SetButtonsInteractive(true);
  // Under the root: the information screen, and this screen with it, close right after.
  if (_transferSuccessPopup) {
    engine::Ref<engine::GameObject> root(&gameObject());
    while (root->parent()) root = root->parent();
    if (auto object = engine::Instantiate(_transferSuccessPopup, root))
      if (auto popup = object->GetComponent<Popup>()) popup->Show();
  }
  // The information screen hears the amount, tells the dispatch and closes, once.
  OnItemDelete.Invoke(_itemAmount);
}

// The item and the chosen amount are left as they were, so the player can press delete again once
// the buttons are unlocked.
void TransferScreen::ShowError(const backend::BackendError& error) {
  engine::Log::Error("[TransferScreen] - " + error.ErrorMessage);
  if (auto* screens = ScreenManager::Instance()) {
    screens->HidePopUp(ScreenManager::PopUpType::Loading);
    screens->OpenPopUp(ScreenManager::PopUpType::ErrorPopup, std::string("Something went wrong."), true, POPUP_LIFETIME);
  }
  SetButtonsInteractive(true);
}

void TransferScreen::Close() {
  // Raised before the object is destroyed, so listeners still find the screen in place.
  OnClose.Invoke();
  engine::Destroy(gameObject());
}

}  // namespace game
