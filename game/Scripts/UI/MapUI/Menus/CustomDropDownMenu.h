#pragma once
// Drop-down sections of a settings page: each main button shows or hides its own options, all
// hidden at start; toggling one never touches another.
#include <vector>

#include "engine/All.h"
#include "ui/Button.h"

namespace game {

class CustomDropDownMenu : public engine::Component {
 public:
  struct DropMenu {
    engine::Ref<ui::Button> MainButton;
    std::vector<engine::Ref<engine::GameObject>> DropdownOptions;
  };

  // Designer-set.
  std::vector<DropMenu> _dropMenus;

  void CloseAllMenu();
  // The first menu of that main button flips its options to the opposite of its first option.
  void ToggleDropDown(const engine::Ref<ui::Button>& button);

 protected:
  void Start() override { CloseAllMenu(); }
};

}  // namespace game
