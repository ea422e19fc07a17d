#pragma once
// The sort panel's option buttons: one element per option (shown when the option is offered for the
// items on screen) with its selection toggler; a press names the option to the panel, which keeps
// the choice and has the buttons show it.
#include <vector>

#include "Scripts/UI/Extentions/Widgets/UIElementToggler.h"
#include "Scripts/UI/Inventory/Filtering/Controls/TogglerPresses.h"
#include "Scripts/UI/Inventory/Filtering/SortType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"

namespace game {

class FilterElements : public engine::Component {
 public:
  struct OptionView {
    SortType Type = SortType::None;
    engine::Ref<UIElementToggler> Selection;
    engine::Ref<engine::GameObject> Element;
  };
  // Designer-set.
  std::vector<OptionView> _options;

  engine::Event<SortType> OnOptionPicked;

  // The offered options shown, the selected one on, the favourites option showing its switch.
  void Show(const std::vector<SortType>& offered, SortType selected, bool favourite);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  TogglerPresses _presses;
};

}  // namespace game
