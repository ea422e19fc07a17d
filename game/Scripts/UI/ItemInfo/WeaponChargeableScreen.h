#pragma once
// A chargeable weapon's information screen: its charge (live while its charge timer runs), its
// durability, damage, full-charge time and types.
#include "Scripts/Core/Timers/Timer.h"
#include "Scripts/UI/ItemInfo/ItemInfoScreen.h"
#include "Scripts/UI/ItemInfo/ItemTypeIcons.h"

namespace game {

class ChargeableItem;

class WeaponChargeableScreen : public ItemInfoScreen {
 public:
  // Designer-set.
  ItemTypeIconViews _types;
  engine::Ref<ui::Image> _progressBarDurability, _progressBarCharging;
  engine::Ref<ui::Text> _durabilityText, _chargeText, _cooldownText, _damageText;
  engine::Ref<ui::Image> ProgressBarDurabilityFull, ProgressBarChargeFull;

  void Init(const Item& item, InventoryScreen* inventory, std::optional<int> slotIndex) override;

  // The charge reached with that many seconds of recharge left, within 0 and the maximum.
  static float ChargeAt(const ChargeableItem& weapon, float secondsLeft);
  // "MaxCharge/RechargeRate" rounded to one decimal; "---" for a rate of 0.
  static std::string FullChargeTime(const ChargeableItem& weapon);

 protected:
  void Update() override;

 private:
  void ShowCharge(float charge);

  std::shared_ptr<const ChargeableItem> _chargeableItemTemplate;
  engine::Ref<Timer> _timer;
};

}  // namespace game
