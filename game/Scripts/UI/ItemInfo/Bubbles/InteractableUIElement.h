#pragma once
// A stat icon or value that names itself in a bubble when pressed. Only one bubble lives under the
// spawn transform: pressing another stat there replaces it.
#include <string>

#include "Scripts/UI/ItemInfo/Bubbles/PopupInfo.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "ui/Button.h"

namespace game {

enum class InteractableUIType {
  None = 0, MagazineSize = 1, Damage = 2, ReloadTime = 3, AmmoGroup = 4, Durability = 5, ChargeAmount = 6,
  FireRate = 7, Type = 8, PhysicalMitigation = 9, EnergyMitigation = 10, Defense = 11, Health = 12,
  AlreadyCaught = 13, AlreadyKilled = 14, AlreadyMet = 15, Tier = 16,
};

class InteractableUIElement : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<engine::GameObject> _spawnTransform;
  InteractableUIType _type = InteractableUIType::None;
  SpawnPos _spawnPos = SpawnPos::Middle;
  engine::Template _popupInfoPrefab;
  float _popupLifeTime = 2.0f;
  engine::Ref<ui::Button> _button;  // the press; the element's own button when not set

  engine::Ref<PopupInfo> _popupInfoInstantiated;

  // "BodyFirst" -> "Body first layer" and the other body layers; other names unchanged.
  void SetType(const std::string& type);
  // "Small_bore" -> "Small-bore", "Large_bore" -> "Large-bore", "Special", "Tank"; else "None".
  void SetAmmo(const std::string& ammo);
  void SetTier(int tier) { _tierName = "Tier " + std::to_string(tier); }

  const std::string& TypeName() const { return _typeName; }
  const std::string& AmmoName() const { return _ammoName; }
  const std::string& TierName() const { return _tierName; }
  // The bubble's text for this element.
  std::string ParseEnum() const;
  void ShowPopup();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string _typeName, _tierName, _ammoName;
  std::uint64_t _connection = 0;
};

// The name of an InteractableUIType value ("Damage", "None", ...).
std::string ToString(InteractableUIType type);

}  // namespace game
