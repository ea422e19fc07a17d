#include "Scripts/UI/ItemInfo/WeaponChargeableScreen.h"

#include <algorithm>

#include "Scripts/Core/Timers/TimerManager.h"
#include "Scripts/Core/Utils/ItemNumberText.h"
#include "Scripts/Scriptables/Items/ChargeableItem.h"
#include "Scripts/UI/ItemInfo/DurabilityViews.h"

namespace game {

float WeaponChargeableScreen::ChargeAt(const ChargeableItem& weapon, float secondsLeft) {
  return std::clamp(weapon.MaxCharge - secondsLeft * weapon.RechargeRate, 0.0f, std::max(weapon.MaxCharge, 0.0f));
}

std::string WeaponChargeableScreen::FullChargeTime(const ChargeableItem& weapon) {
  if (weapon.RechargeRate == 0) return DEFAULT_STAT_TEXT;
  return RoundedText(weapon.MaxCharge / weapon.RechargeRate, 1);
}

void WeaponChargeableScreen::Init(const Item& item, InventoryScreen* inventory, std::optional<int> slotIndex) {
  ItemInfoScreen::Init(item, inventory, slotIndex);
  _chargeableItemTemplate =
      item ? std::dynamic_pointer_cast<const ChargeableItem>(item->ItemTemplate) : std::shared_ptr<const ChargeableItem>();
  if (!_chargeableItemTemplate) return;
  const auto& weapon = *_chargeableItemTemplate;
  if (TimerManager::Exist() && item->ItemInstanceProperty)
    _timer = TimerManager::Instance()->GetTimerById(TimerType::Charge, std::to_string(item->ItemInstanceProperty->InstanceID));
  if (!_timer) {
    const auto* charge = AsChargeable(item->ItemInstanceProperty.get());
    if (_progressBarCharging) _progressBarCharging->SetFillAmount(1.0f);
    if (_chargeText) _chargeText->SetText(FloatText(charge ? charge->ChargePoints : 0.0f) + "/" + FloatText(weapon.MaxCharge));
  }
  ShowDurability(*item, weapon.MaxDurability, _progressBarDurability, _durabilityText);
  if (_damageText) _damageText->SetText(FloatText(weapon.Damage));
  if (_cooldownText) _cooldownText->SetText(FullChargeTime(weapon));
  SetWeaponTypes(_types, weapon);
}

void WeaponChargeableScreen::Update() {
  if (!_timer || !_chargeableItemTemplate) return;
  ShowCharge(ChargeAt(*_chargeableItemTemplate, _timer->SecondsLeft()));
}

void WeaponChargeableScreen::ShowCharge(float charge) {
  const float maximum = _chargeableItemTemplate->MaxCharge;
  if (_chargeText) _chargeText->SetText(RoundedText(charge, 1) + "/" + FloatText(maximum));
  if (_progressBarCharging) _progressBarCharging->SetFillAmount(maximum > 0 ? charge / maximum : 0.0f);
}

}  // namespace game
