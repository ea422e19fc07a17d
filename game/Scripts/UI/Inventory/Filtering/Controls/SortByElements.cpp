#include "Scripts/UI/Inventory/Filtering/Controls/SortByElements.h"

#include "Scripts/UI/Inventory/Filtering/Controls/SortingArrows.h"
#include "Scripts/UI/Inventory/Filtering/Controls/SortingTypeSelection.h"
#include "engine/GameObject.h"

namespace game {

namespace {

// Shown afresh: reset (which a chooser's reset also hides), then shown.
template <class Control>
void Show(const engine::Ref<Control>& control) {
  if (!control) return;
  control->Reset();
  control->gameObject().SetActive(true);
}

template <class Control>
void Hide(const engine::Ref<Control>& control) {
  if (!control) return;
  control->gameObject().SetActive(false);
  control->Reset();
}

}  // namespace

void SortByElements::OnEnable() {
  if (_sortingArrows)
    ListenWhileEnabled(_sortingArrows->OnArrowSelected.Subscribe(this, &SortByElements::OnArrowSelected));
  if (_sortingDamageType) {
    ListenWhileEnabled(_sortingDamageType->OnDamageTypeSelected.Subscribe(this, &SortByElements::OnDamageTypeSelected));
    ListenWhileEnabled(
        _sortingDamageType->OnBasicDamageTypeSelected.Subscribe(this, &SortByElements::OnBasicDamageTypeSelected));
  }
  if (_sortingOutfitType)
    ListenWhileEnabled(_sortingOutfitType->OnOutfitTypeSelected.Subscribe(this, &SortByElements::OnOutfitTypeSelected));
}

void SortByElements::SortBy(SortType type) {
  switch (type) {
    case SortType::DamageType:
      Show(_sortingDamageType);
      Hide(_sortingArrows);
      Hide(_sortingOutfitType);
      break;
    case SortType::OutfitType:
      Show(_sortingOutfitType);
      Hide(_sortingArrows);
      Hide(_sortingDamageType);
      break;
    case SortType::New:
    case SortType::Crafted:
    case SortType::Used:
    case SortType::Damage:
    case SortType::Alphabet:
      if (_sortingArrows) _sortingArrows->CurrentSortType = type;
      Show(_sortingArrows);
      Hide(_sortingDamageType);
      Hide(_sortingOutfitType);
      break;
    default:
      break;
  }
}

void SortByElements::Reset() {
  if (_sortingArrows) {
    _sortingArrows->gameObject().SetActive(true);
    _sortingArrows->Reset();
  }
  if (_sortingDamageType) _sortingDamageType->Reset();
  if (_sortingOutfitType) _sortingOutfitType->Reset();
}

}  // namespace game
