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

// What both choosers do; each says which togglers it has and what picking one of them tells.
class SortingTypeChooser : public engine::Component {
 public:
  void SelectType(const engine::Ref<UIElementToggler>& toggler);
  void Reset();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Every toggler of the chooser, in the order they are set.
  virtual std::vector<engine::Ref<UIElementToggler>> Togglers() const = 0;
  // Raises the event of the type that toggler stands for.
  virtual void Announce(const engine::Ref<UIElementToggler>& toggler) = 0;

 private:
  void ShowPicked(const engine::Ref<UIElementToggler>& picked) const;

  engine::Ref<UIElementToggler> _currentTogglerActive;
  TogglerPresses _presses;
};

class SortingDamageType : public SortingTypeChooser {
 public:
  // Designer-set.
  std::vector<std::pair<engine::Ref<UIElementToggler>, BasicDamageType>> _primaryTypes;
  std::vector<std::pair<engine::Ref<UIElementToggler>, DamageType>> _secondaryTypes;

  engine::Event<BasicDamageType> OnBasicDamageTypeSelected;
  engine::Event<DamageType> OnDamageTypeSelected;

 protected:
  std::vector<engine::Ref<UIElementToggler>> Togglers() const override;
  void Announce(const engine::Ref<UIElementToggler>& toggler) override;
};

class SortingOutfitType : public SortingTypeChooser {
 public:
  // Designer-set.
  std::vector<std::pair<engine::Ref<UIElementToggler>, OutfitType>> _types;

  engine::Event<OutfitType> OnOutfitTypeSelected;

 protected:
  std::vector<engine::Ref<UIElementToggler>> Togglers() const override;
  void Announce(const engine::Ref<UIElementToggler>& toggler) override;
};

}  // namespace game
