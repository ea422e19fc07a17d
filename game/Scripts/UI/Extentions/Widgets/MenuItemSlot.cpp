#include "Scripts/UI/Extentions/Widgets/MenuItemSlot.h"

namespace game {

void MenuItemSlot::InitSlot(const std::optional<std::string>& sprite, const std::optional<std::string>& name,
                            const std::optional<std::string>& amount) {
  if (sprite && _sprite) _sprite->SetSprite(*sprite);
  if (amount && _amount) _amount->SetText(*amount);
  if (name && _name) _name->SetText(*name);
}

void MenuItemSlot::ActivateSlot() { Switch(true); }

void MenuItemSlot::DeactivateSlot() { Switch(false); }

void MenuItemSlot::Switch(bool on) {
  if (_slot) _slot->SetEnabled(on);
  if (_sprite) _sprite->SetEnabled(on);
  _isEmpty = !on;
}

}  // namespace game
