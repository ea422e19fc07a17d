#include "Scripts/UI/Inventory/Filtering/Controls/SortingArrows.h"

namespace game {

void SortingArrows::OnEnable() {
  Reset();
  _presses.Connect({_ascendingToggler, _descendingToggler}, [this](const auto& toggler) { ChangeSortingDirection(toggler); },
                   this);
}

void SortingArrows::OnDisable() { _presses.Disconnect(); }

void SortingArrows::Reset() {
  _isCurrentlyDescending = CurrentSortType != SortType::Alphabet;
  ShowDirection();
}

void SortingArrows::ShowDirection() {
  if (_ascendingToggler) _ascendingToggler->Toggle(!_isCurrentlyDescending);
  if (_descendingToggler) _descendingToggler->Toggle(_isCurrentlyDescending);
}

void SortingArrows::ChangeSortingDirection(const engine::Ref<UIElementToggler>& toggler) {
  const bool descending = toggler == _descendingToggler;
  if (descending == _isCurrentlyDescending) return;
  _isCurrentlyDescending = descending;
  ShowDirection();
  OnArrowSelected.Invoke(descending);
}

}  // namespace game
