#pragma once
// The sort panel's secondary controls: the direction arrows for the five sorts, the damage-type
// chooser for the damage-type option, the outfit-type chooser for the outfit-type option. It shows
// the one the option needs and passes their choices on.
#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/UI/Inventory/Filtering/SortType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace game {

class SortingArrows;
class SortingDamageType;
class SortingOutfitType;

class SortByElements : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<SortingArrows> _sortingArrows;
  engine::Ref<SortingDamageType> _sortingDamageType;
  engine::Ref<SortingOutfitType> _sortingOutfitType;

  engine::Event<bool> OnSortingArrowsChanged;
  engine::Event<DamageType> OnSortingDamageTypeChanged;
  engine::Event<BasicDamageType> OnSortingBasicDamageTypeChanged;
  engine::Event<OutfitType> OnSortingOutfitTypeChanged;

  void SortBy(SortType type);
  void Reset();

 protected:
  void OnEnable() override;

 private:
  void OnArrowSelected(bool descending) { OnSortingArrowsChanged.Invoke(descending); }
  void OnDamageTypeSelected(DamageType type) { OnSortingDamageTypeChanged.Invoke(type); }
  void OnBasicDamageTypeSelected(BasicDamageType type) { OnSortingBasicDamageTypeChanged.Invoke(type); }
  void OnOutfitTypeSelected(OutfitType type) { OnSortingOutfitTypeChanged.Invoke(type); }
};

}  // namespace game
