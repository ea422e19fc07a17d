#pragma once
// What a compare card's bars and markers show of the card's item C against the selected item S:
// the durability and charge bars (C's ratio on the reference bar, S's on the positive bar when S is
// below C and on the negative bar when S is above), the shield's mitigation bars, and a marker per
// bar and per stat saying by how much C is better or worse.
#include <optional>

#include "Scripts/Core/Data/Inventory/InventoryItemInstance.h"
#include "engine/Ref.h"
#include "ui/Image.h"

namespace game {

class CompareScreenItemViewsHolder;
class DifferenceUIElement;
class Timer;

class CompareScrollviewHelper {
 public:
  void DetermineProgressBarsFillAmount(CompareScreenItemViewsHolder& card, const InventoryItemInstance& c,
                                       const InventoryItemInstance& s, const engine::Ref<Timer>& sTimer,
                                       const engine::Ref<Timer>& cTimer);
  float DetermineFillAmount(const InventoryItemInstance& item, const InventoryItemInstance& s, bool durabilityBased,
                            float reference, bool positive, const engine::Ref<ui::Image>& same,
                            const engine::Ref<Timer>& timer) const;
  static void CompareAndSwap(const engine::Ref<ui::Image>& reference, const engine::Ref<ui::Image>& positive);
  static void DetermineDifferenceProgressBar(const engine::Ref<ui::Image>& reference, const engine::Ref<ui::Image>& positive,
                                             const engine::Ref<ui::Image>& negative,
                                             const engine::Ref<DifferenceUIElement>& marker, bool left, bool positiveUp,
                                             bool split);
  static void DetermineStatDifferences(CompareScreenItemViewsHolder& card, const InventoryItemInstance& c,
                                       const InventoryItemInstance& s);
  // One stat: both values rounded to two decimals; none on either side hides the marker.
  static void DetermineDifferenceStat(std::optional<float> c, std::optional<float> s,
                                      const engine::Ref<DifferenceUIElement>& marker, bool higherWins, bool up,
                                      AmmoType ammo);

 private:
  engine::Ref<Timer> _instanceTimer;
};

class CompareScrollviewShieldHelper {
 public:
  void DetermineShieldStats(CompareScreenItemViewsHolder& card, const InventoryItemInstance& c,
                            const InventoryItemInstance& s) const;
  static float DetermineMitigationFillAmount(const InventoryItemInstance& item, const InventoryItemInstance& s,
                                             BasicDamageType type, float reference, bool positive,
                                             const engine::Ref<ui::Image>& same);
  static bool DetermineSameShieldStats(const InventoryItemInstance& s, BasicDamageType type, float mitigation);
};

}  // namespace game
