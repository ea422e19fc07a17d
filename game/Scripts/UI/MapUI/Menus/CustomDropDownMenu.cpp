/*
 * Shows and hides groups of option objects, finding the group by its main button.
 */
#include "Scripts/UI/MapUI/Menus/CustomDropDownMenu.h"

#include <algorithm>

namespace game {

void CustomDropDownMenu::CloseAllMenu() {
  for (const auto& menu : _dropMenus)
    for (const auto& option : menu.DropdownOptions)
      if (option) option->SetActive(false);
}

void CustomDropDownMenu::ToggleDropDown(const engine::Ref<ui::Button>& button) {
  const auto menu = std::find_if(_dropMenus.begin(), _dropMenus.end(),
                                 [&](const DropMenu& m) { return m.MainButton && m.MainButton == button; });
  if (menu == _dropMenus.end() || menu->DropdownOptions.empty()) return;
  const auto& first = menu->DropdownOptions.front();
  // The first option decides for the whole group, so options in mixed states end up alike; a null
  // first option counts as hidden.
  const bool show = !(first && first->activeSelf());
  for (const auto& option : menu->DropdownOptions)
    if (option) option->SetActive(show);
}

}  // namespace game
