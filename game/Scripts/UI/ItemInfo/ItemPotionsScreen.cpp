/*
 * Shows a potion stack and runs its use as one asynchronous backend call. CheckForPlayerHealth
 * derives _canUse from the stored player stats and wires the button to match. Use sets _using,
 * which keeps _canUse false until OnUsed or OnUseFailed clears it. Success reports one item
 * deleted; both outcomes then check the health again, so the button follows the new state.
 */
#include "Scripts/UI/ItemInfo/ItemPotionsScreen.h"

#include "Scripts/Core/Data/Local/LocalDataStorage.h"
#include "Scripts/Core/Utils/ItemNumberText.h"
#include "Scripts/Manager/PlayFabManager.h"
#include "Scripts/Manager/SoundManager.h"
#include "Scripts/Scriptables/Items/PotionItem.h"
#include "Scripts/UI/Extentions/Widgets/UIElementToggler.h"
#include "Scripts/UI/Extentions/Widgets/UIMinMaxProgressBar.h"
#include "Scripts/UI/Inventory/InventoryScreen.h"
#include "Scripts/UI/Popups/SimplePopup.h"
#include "Scripts/UI/Screens/ScreenManager.h"
#include "backend/BackendError.h"
#include "engine/Log.h"

namespace game {

void ItemPotionsScreen::Init(const Item& item, InventoryScreen* inventory, std::optional<int> slotIndex) {
  StackableItemInfoScreen::Init(item, inventory, slotIndex);
  CheckForPlayerHealth();
  CheckForItemAmount();
}

void ItemPotionsScreen::UpdateScreenElements() {
  CheckForPlayerHealth();
  CheckForItemAmount();
}

void ItemPotionsScreen::OnDisable() {
  if (_useButton) _useButton->onClick.Clear();
  StackableItemInfoScreen::OnDisable();
}

// Handlers are cleared before one is connected, so repeated checks never leave two Use calls on a
// single tap.
void ItemPotionsScreen::CheckForPlayerHealth() {
  if (_useButton) _useButton->onClick.Clear();
  // Missing storage or stats count as unhurt and keep the button off; 80 of 100 HP is hurt, 100 of
  // 100 is not.
  bool hurt = false;
  if (auto* storage = LocalDataStorage::Instance(); storage && storage->ServerData)
    if (const auto& stats = storage->ServerData->Player.PlayerStats()) hurt = stats->CurrentHP < stats->MaxHP;
  const bool preFightSelection = _inventoryScreen && !_inventoryScreen->Properties.Collections.InventoryItems.empty();
  _canUse = hurt && !preFightSelection && !_using;
  if (_useButton) {
    _useButton->SetInteractable(_canUse);
    if (_canUse) _useButton->onClick.Connect([this] { Use(); }, this);
  }
  if (_useButtonToggler) _useButtonToggler->Toggle(_canUse);
}

void ItemPotionsScreen::CheckForItemAmount() {
  if (_progressBar && _itemInstance) _progressBar->UpdateFillBarValue(static_cast<float>(_itemInstance->Amount));
}

void ItemPotionsScreen::Use() {
  // Use is public, so the conditions are tested again for callers that do not come through the
  // button.
  if (_using || !_canUse || !_itemInstance || !_itemInstance->ItemTemplate) return;
  const auto* potion = dynamic_cast<const PotionItem*>(_itemInstance->ItemTemplate.get());
  _healAmount = potion ? static_cast<float>(potion->HealAmount) : 0.0f;
  DestroyPopupInfo();
  if (auto* sound = SoundManager::Instance()) sound->PlayOneShotSFX("sfx_heal");
  auto* backend = PlayFabManager::Instance();
  // Leaves before _using is set, since without a call no answer would come to clear it.
  if (!backend) return;
  _using = true;
  CheckForPlayerHealth();  // unpressable until the answer
  // Both callbacks test this reference first, because the answer may arrive after the screen is
  // gone.
  auto self = Self<ItemPotionsScreen>();
  backend->OnHealthRefill(
      ItemInfo(_itemInstance->IsStackable, 1, _itemInstance->ItemTemplate->FriendlyID, "", std::nullopt),
      [self] {
        if (self) self->OnUsed();
      },
      [self](const backend::BackendError& error) {
        if (self) self->OnUseFailed(error);
      });
  if (auto* screens = ScreenManager::Instance()) screens->OpenPopUp(ScreenManager::PopUpType::Loading, std::nullopt);
}

void ItemPotionsScreen::OnUsed() {
  _using = false;
  // A copy of its own, so the item stays valid for the listeners even if one of them resets the
  // member.
  auto item = _itemInstance;
  OnItemDeletedInvoke(item, 1);
  if (auto* screens = ScreenManager::Instance()) screens->HidePopUp(ScreenManager::PopUpType::Loading);
  if (_healPopup) {
    // Placed beside this screen and not inside it, so the popup does not vanish with the screen.
    if (auto object = engine::Instantiate(_healPopup, gameObject().parent())) {
      if (auto popup = object->GetComponent<SimplePopup>()) {
        popup->Show();
        popup->SetDestroyOnClose(true);
        if (auto rect = object->GetComponent<ui::RectTransform>())
          rect->SetAnchoredPosition(rect->anchoredPosition() - glm::vec2(0, HEAL_POPUP_OFFSET));
        popup->SetText(HEAL_TEXT + FloatText(_healAmount));
      }
    }
  }
  CheckForPlayerHealth();
  CheckForItemAmount();
}

// Reports no deletion, so a failed call takes no potion away here, and the last check makes Use
// pressable again if the player is still hurt.
void ItemPotionsScreen::OnUseFailed(const backend::BackendError& error) {
  _using = false;
  engine::Log::Error("[ItemPotionsScreen] - " + error.ErrorMessage);
  if (auto* screens = ScreenManager::Instance()) {
    screens->HidePopUp(ScreenManager::PopUpType::Loading);
    screens->OpenPopUp(ScreenManager::PopUpType::ErrorPopup, std::string("Something went wrong."), true, ERROR_POPUP_LIFETIME);
  }
  CheckForPlayerHealth();
}

}  // namespace game
