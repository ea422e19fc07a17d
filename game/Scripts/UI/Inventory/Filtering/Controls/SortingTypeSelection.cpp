#include "Scripts/UI/Inventory/Filtering/Controls/SortingTypeSelection.h"

#include "engine/GameObject.h"

namespace game {

namespace {

template <class Map>
void AppendTogglers(const Map& map, std::vector<engine::Ref<UIElementToggler>>& togglers) {
  for (const auto& entry : map) togglers.push_back(entry.first);
}

}  // namespace

void SortingTypeChooser::OnEnable() {
  _presses.Connect(Togglers(), [this](const auto& toggler) { SelectType(toggler); }, this);
}

void SortingTypeChooser::OnDisable() { _presses.Disconnect(); }

void SortingTypeChooser::SelectType(const engine::Ref<UIElementToggler>& toggler) {
  if (!toggler || toggler == _currentTogglerActive) return;
  _currentTogglerActive = toggler;
  ShowPicked(toggler);
  Announce(toggler);
}

void SortingTypeChooser::Reset() {
  _currentTogglerActive = {};
  ShowPicked({});
  gameObject().SetActive(false);
}

void SortingTypeChooser::ShowPicked(const engine::Ref<UIElementToggler>& picked) const {
  for (const auto& toggler : Togglers())
    if (toggler) toggler->Toggle(toggler == picked);
}

std::vector<engine::Ref<UIElementToggler>> SortingDamageType::Togglers() const {
  std::vector<engine::Ref<UIElementToggler>> togglers;
  AppendTogglers(_primaryTypes, togglers);
  AppendTogglers(_secondaryTypes, togglers);
  return togglers;
}

void SortingDamageType::Announce(const engine::Ref<UIElementToggler>& toggler) {
  for (const auto& [each, type] : _primaryTypes)
    if (each == toggler) return OnBasicDamageTypeSelected.Invoke(type);
  for (const auto& [each, type] : _secondaryTypes)
    if (each == toggler) return OnDamageTypeSelected.Invoke(type);
}

std::vector<engine::Ref<UIElementToggler>> SortingOutfitType::Togglers() const {
  std::vector<engine::Ref<UIElementToggler>> togglers;
  AppendTogglers(_types, togglers);
  return togglers;
}

void SortingOutfitType::Announce(const engine::Ref<UIElementToggler>& toggler) {
  for (const auto& [each, type] : _types)
    if (each == toggler) return OnOutfitTypeSelected.Invoke(type);
}

}  // namespace game
