#pragma once
// Deletes an owned item on the backend ("RemoveItemFromInventory"), opened by an information screen
// as its child. Three modes: delete (an amount slider, then a confirmation; a single item asks the
// same confirmation with an amount of 1), shelter and recycle (their views only; nothing happens).
// While the deletion runs the confirm, delete-mode and close buttons cannot be pressed.
#include <memory>
#include <vector>

#include "Scripts/Core/Data/Inventory/InventoryItemInstance.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "ui/Button.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace backend {
struct BackendError;
}

namespace game {

class ItemInfoScreen;

class TransferScreen : public engine::Component {
 public:
  static constexpr float POPUP_LIFETIME = 3.0f;

  // Designer-set.
  std::vector<engine::Ref<engine::GameObject>> _objectsToSetMain, _objectsToSetShelter, _objectsToSetDelete,
      _objectsToSetRecycle;
  engine::Ref<ui::Button> _deleteSetButton, _shelterSetButton, _recycleSetButton;
  engine::Ref<ui::Button> _closeScreenButton, _deleteItemButton, _addAmountButton, _subtractAmountButton;
  engine::Template _transferSuccessPopup;  // a Popup
  engine::Ref<ui::Slider> _slider;
  engine::Ref<ui::Text> _itemAmountText;

  engine::Event<int> OnItemDelete;
  engine::Event<> OnClose;

  void Init(ItemInfoScreen& itemInfoScreen, const std::shared_ptr<InventoryItemInstance>& item);
  void ShowUI(bool shelter, bool del, bool recycle);
  void Delete();
  void Shelter() {}
  void Recycle() {}
  void SetTransferElements(bool active, bool main, bool shelter, bool del, bool recycle);
  void SetButtonsInteractive(bool interactive);
  void UpdateAmount(float value);
  void AddAmount();
  void SubtractAmount();
  void Close();

  int ItemAmount() const { return _itemAmount; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowPopup();
  void ShowError(const backend::BackendError& error);

  engine::Ref<ItemInfoScreen> _itemInfoScreen;
  std::shared_ptr<InventoryItemInstance> _itemInstance;
  int _itemAmount = 1;
};

}  // namespace game
