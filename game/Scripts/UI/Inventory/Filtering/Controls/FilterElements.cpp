#include "Scripts/UI/Inventory/Filtering/Controls/FilterElements.h"

#include <algorithm>

namespace game {

void FilterElements::OnEnable() {
  std::vector<engine::Ref<UIElementToggler>> togglers;
  for (const auto& option : _options) togglers.push_back(option.Selection);
  _presses.Connect(togglers,
                   [this](const engine::Ref<UIElementToggler>& toggler) {
                     for (const auto& option : _options)
                       if (option.Selection == toggler) return OnOptionPicked.Invoke(option.Type);
                   },
                   this);
}

void FilterElements::OnDisable() { _presses.Disconnect(); }

void FilterElements::Show(const std::vector<SortType>& offered, SortType selected, bool favourite) {
  for (const auto& option : _options) {
    const bool shown = std::find(offered.begin(), offered.end(), option.Type) != offered.end();
    if (option.Element) option.Element->SetActive(shown);
    if (option.Selection) option.Selection->Toggle(option.Type == SortType::Favourite ? favourite : option.Type == selected);
  }
}

}  // namespace game
