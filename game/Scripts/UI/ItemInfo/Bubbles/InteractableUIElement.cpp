/*
 * Opens an explanatory bubble when its button is tapped. The caption is worked out at the tap from
 * the element's type and, for some types, from a name stored earlier through a setter, so those
 * setters have to run before the player taps. The button's handler is attached while the element
 * is enabled.
 */
#include "Scripts/UI/ItemInfo/Bubbles/InteractableUIElement.h"

#include "engine/Find.h"

namespace game {

// The switch has no default, which lets a compiler warn about a new enumerator without a case. A
// value outside the enum ends at the last return as "None".
std::string ToString(InteractableUIType type) {
  switch (type) {
    case InteractableUIType::None: return "None";
    case InteractableUIType::MagazineSize: return "MagazineSize";
    case InteractableUIType::Damage: return "Damage";
    case InteractableUIType::ReloadTime: return "ReloadTime";
    case InteractableUIType::AmmoGroup: return "AmmoGroup";
    case InteractableUIType::Durability: return "Durability";
    case InteractableUIType::ChargeAmount: return "ChargeAmount";
    case InteractableUIType::FireRate: return "FireRate";
    case InteractableUIType::Type: return "Type";
    case InteractableUIType::PhysicalMitigation: return "PhysicalMitigation";
    case InteractableUIType::EnergyMitigation: return "EnergyMitigation";
    case InteractableUIType::Defense: return "Defense";
    case InteractableUIType::Health: return "Health";
    case InteractableUIType::AlreadyCaught: return "AlreadyCaught";
    case InteractableUIType::AlreadyKilled: return "AlreadyKilled";
    case InteractableUIType::AlreadyMet: return "AlreadyMet";
    case InteractableUIType::Tier: return "Tier";
  }
  return "None";
}

void InteractableUIElement::SetType(const std::string& type) {
  if (type == "BodyFirst") _typeName = "Body first layer";
  else if (type == "BodySecond") _typeName = "Body second layer";
  else if (type == "BodyEquipment") _typeName = "Body equipment";
  else _typeName = type;
}

// Unlike SetType, which keeps an unknown name as it is, this turns anything unrecognised into
// "None".
void InteractableUIElement::SetAmmo(const std::string& ammo) {
  if (ammo == "Small_bore") _ammoName = "Small-bore";
  else if (ammo == "Large_bore") _ammoName = "Large-bore";
  else if (ammo == "Special" || ammo == "Tank") _ammoName = ammo;
  else _ammoName = "None";
}

// Three types return stored names; the default serves those whose plain name already reads well,
// such as "Damage".
std::string InteractableUIElement::ParseEnum() const {
  switch (_type) {
    case InteractableUIType::MagazineSize: return "Magazine size";
    case InteractableUIType::ReloadTime: return "Reload time";
    case InteractableUIType::AmmoGroup: return _ammoName;
    case InteractableUIType::ChargeAmount: return "Charge amount";
    case InteractableUIType::FireRate: return "Fire rate";
    case InteractableUIType::Type: return _typeName;
    case InteractableUIType::PhysicalMitigation: return "Physical mitigation";
    case InteractableUIType::EnergyMitigation: return "Energy mitigation";
    case InteractableUIType::AlreadyCaught: return "Already caught";
    case InteractableUIType::AlreadyKilled: return "Already killed";
    case InteractableUIType::AlreadyMet: return "Already met";
    case InteractableUIType::Tier: return _tierName;
    default: return ToString(_type);
  }
}

void InteractableUIElement::ShowPopup() {
  // Clears earlier bubbles, even when no prefab is set and no new one follows. The new bubble goes
  // under this object's parent, so it is found here next time only if that parent is
  // _spawnTransform or lies below it.
  if (_spawnTransform)
    for (const auto& bubble : _spawnTransform->GetComponentsInChildren<PopupInfo>(true)) engine::Destroy(bubble->gameObject());
  if (!_popupInfoPrefab) return;
  const auto parent = gameObject().parent();
  auto object = engine::Instantiate(_popupInfoPrefab, parent);
  _popupInfoInstantiated = object ? object->GetComponent<PopupInfo>() : engine::Ref<PopupInfo>{};
  if (_popupInfoInstantiated) _popupInfoInstantiated->Init(ParseEnum(), _spawnPos, _popupLifeTime, transform().localPosition());
}

void InteractableUIElement::OnEnable() {
  if (!_button) _button = GetComponent<ui::Button>();
  if (_button) _connection = _button->onClick.Connect([this] { ShowPopup(); }, this);
}

void InteractableUIElement::OnDisable() {
  // Removes just this element's handler by its stored number; 0 stands for not connected.
  if (_button && _connection) _button->onClick.Disconnect(_connection);
  _connection = 0;
}

}  // namespace game
