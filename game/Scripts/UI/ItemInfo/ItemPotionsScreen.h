#pragma once
// A potion's information screen: the stack, and Use, which heals through the backend
// ("OnHealthRefilled") and takes one potion away once the backend has answered. The Use button
// stays unpressable while the call runs, so repeated taps send one call.
#include "Scripts/UI/ItemInfo/StackableItemInfoScreen.h"

namespace backend {
struct BackendError;
}

namespace game {

class ItemPotionsScreen : public StackableItemInfoScreen {
 public:
  static constexpr const char* HEAL_TEXT = "You have been healed by ";
  static constexpr float HEAL_POPUP_OFFSET = 200;
  static constexpr float ERROR_POPUP_LIFETIME = 3;

  // Designer-set.
  engine::Template _healPopup;  // a SimplePopup
  engine::Ref<UIElementToggler> _useButtonToggler;
  engine::Ref<ui::Button> _useButton;

  void Init(const Item& item, InventoryScreen* inventory, std::optional<int> slotIndex) override;
  void Use();
  void UpdateScreenElements();
  bool CanUse() const { return _canUse; }

 protected:
  void OnDisable() override;

 private:
  void CheckForPlayerHealth();
  void CheckForItemAmount();
  void OnUsed();
  void OnUseFailed(const backend::BackendError& error);

  float _healAmount = 0;
  bool _canUse = false;
  bool _using = false;
};

}  // namespace game
