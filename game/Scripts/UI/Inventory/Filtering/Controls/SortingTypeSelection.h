#pragma once
// The damage-type and outfit-type choosers of the sort panel: one toggler per type, one picked at a
// time; picking the picked one again does nothing. Reset picks none and hides the chooser.
#include <utility>
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/UI/Extentions/Widgets/UIElementToggler.h"
#include "Scripts/UI/Inventory/Filtering/Controls/TogglerPresses.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace game {

class SortingDamageType : public engine::Component {
 public:
  // Designer-set.
  std::vector<std::pair<engine::Ref<UIElementToggler>, BasicDamageType>> _primaryTypes;
  std::vector<std::pair<engine::Ref<UIElementToggler>, DamageType>> _secondaryTypes;

  engine::Event<BasicDamageType> OnBasicDamageTypeSelected;
  engine::Event<DamageType> OnDamageTypeSelected;

  void SelectType(const engine::Ref<UIElementToggler>& toggler);
  void Reset();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<UIElementToggler> _currentTogglerActive;
  TogglerPresses _presses;
};

class SortingOutfitType : public engine::Component {
 public:
  // Designer-set.
  std::vector<std::pair<engine::Ref<UIElementToggler>, OutfitType>> _types;

  engine::Event<OutfitType> OnOutfitTypeSelected;

  void SelectType(const engine::Ref<UIElementToggler>& toggler);
  void Reset();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<UIElementToggler> _currentTogglerActive;
  TogglerPresses _presses;
};

}  // namespace game
