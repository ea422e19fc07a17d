#include "Scripts/UI/Inventory/Filtering/Controls/SortingTypeSelection.h"

#include "engine/GameObject.h"

namespace game {

namespace {

template <class Map>
std::vector<engine::Ref<UIElementToggler>> TogglersOf(const Map& map) {
  std::vector<engine::Ref<UIElementToggler>> togglers;
  for (const auto& entry : map) togglers.push_back(entry.first);
  return togglers;
}

template <class Map>
void ShowPicked(const Map& map, const engine::Ref<UIElementToggler>& picked) {
  for (const auto& entry : map)
    if (entry.first) entry.first->Toggle(entry.first == picked);
}

}  // namespace

void SortingDamageType::OnEnable() {
  auto togglers = TogglersOf(_primaryTypes);
  const auto secondary = TogglersOf(_secondaryTypes);
  togglers.insert(togglers.end(), secondary.begin(), secondary.end());
  _presses.Connect(togglers, [this](const auto& toggler) { SelectType(toggler); }, this);
}

void SortingDamageType::OnDisable() { _presses.Disconnect(); }

void SortingDamageType::SelectType(const engine::Ref<UIElementToggler>& toggler) {
  if (!toggler || toggler == _currentTogglerActive) return;
  _currentTogglerActive = toggler;
  ShowPicked(_primaryTypes, toggler);
  ShowPicked(_secondaryTypes, toggler);
  for (const auto& [each, type] : _primaryTypes)
    if (each == toggler) return OnBasicDamageTypeSelected.Invoke(type);
  for (const auto& [each, type] : _secondaryTypes)
    if (each == toggler) return OnDamageTypeSelected.Invoke(type);
}

void SortingDamageType::Reset() {
  _currentTogglerActive = {};
  ShowPicked(_primaryTypes, {});
  ShowPicked(_secondaryTypes, {});
  gameObject().SetActive(false);
}

void SortingOutfitType::OnEnable() {
  _presses.Connect(TogglersOf(_types), [this](const auto& toggler) { SelectType(toggler); }, this);
}

void SortingOutfitType::OnDisable() { _presses.Disconnect(); }

void SortingOutfitType::SelectType(const engine::Ref<UIElementToggler>& toggler) {
  if (!toggler || toggler == _currentTogglerActive) return;
  _currentTogglerActive = toggler;
  ShowPicked(_types, toggler);
  for (const auto& [each, type] : _types)
    if (each == toggler) return OnOutfitTypeSelected.Invoke(type);
}

void SortingOutfitType::Reset() {
  _currentTogglerActive = {};
  ShowPicked(_types, {});
  gameObject().SetActive(false);
}

}  // namespace game
