#pragma once
// The sort direction's two arrows: pressing the arrow of the other direction flips it and says so.
// On enabling and on Reset the direction is the sort's default (ascending for the alphabet only).
#include "Scripts/UI/Extentions/Widgets/UIElementToggler.h"
#include "Scripts/UI/Inventory/Filtering/Controls/TogglerPresses.h"
#include "Scripts/UI/Inventory/Filtering/SortType.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace game {

class SortingArrows : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<UIElementToggler> _ascendingToggler, _descendingToggler;

  SortType CurrentSortType = SortType::None;
  engine::Event<bool> OnArrowSelected;  // descending

  void ChangeSortingDirection(const engine::Ref<UIElementToggler>& toggler);
  void Reset();
  bool IsCurrentlyDescending() const { return _isCurrentlyDescending; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowDirection();

  bool _isCurrentlyDescending = true;
  TogglerPresses _presses;
};

}  // namespace game
