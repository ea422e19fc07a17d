/*
 * Holds the references through which one card's texts, images, buttons and difference markers are
 * updated, together with the child names used to find them. One holder type covers the weapon,
 * shield and outfit cards, so it carries the union of their views. CollectViews must have run
 * before the references are of use; after that the list adapter writes an item's values through
 * them, and the stat helpers receive the whole holder to do the same.
 */
#pragma once
// One card of the compare list and its views, found under the card's root by path. A view the
// card's template lacks stays empty. Beware the two swapped names: the cool-down value lives under
// the child "ReloadStat" and the reload value under "CooldownStat".
#include <vector>

#include "engine/Template.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/VirtualList.h"

namespace game {

class DifferenceUIElement;
class InteractableUIElement;
class UIElementToggler;

// The list adapter creates holders of this type and casts the generic cell holder back to it
// without a check, so its CreateHolder and its casts must change together.
class CompareScreenItemViewsHolder : public ui::CellHolder {
 public:
  // These names are a contract with the card templates, which spell the same strings out again
  // when they build the children. Renaming one side alone makes the lookup come back empty rather
  // than fail to compile.
  static constexpr const char* TEXT = "Text";
  static constexpr const char* IMAGE = "Image";
  static constexpr const char* BUTTON = "Button";
  static constexpr const char* EQUIPPED = "Equipped";
  static constexpr const char* ITEM_NAME = "ItemName";
  static constexpr const char* ITEM_IMAGE = "ItemImage";
  static constexpr const char* RARITY = "Rarity";
  static constexpr const char* FILL = "Fill";
  // Reused under more than one bar: the durability and the charge bar each have their own "Pos"
  // and "Neg" child, told apart by the first part of the path.
  static constexpr const char* POSITIVE = "Pos";
  static constexpr const char* NEGATIVE = "Neg";
  static constexpr const char* SAME_STATS = "SameStats";
  static constexpr const char* PROGRESS_BAR_TYPE = "ProgressBarType";
  static constexpr const char* PROGRESS_BAR_DURABILITY = "ProgressBarDurability";
  static constexpr const char* PROGRESS_BAR_CHARGE = "ProgressBarCharge";
  static constexpr const char* SNAP_TO_NEXT = "RightArrow";
  static constexpr const char* SNAP_TO_PREV = "LeftArrow";
  static constexpr const char* DIFFERENCE_POPUP = "DifferencePopup";
  static constexpr const char* TYPE = "Type";
  static constexpr const char* TYPE_SECOND = "Type1";
  static constexpr const char* TYPES = "Types";
  static constexpr const char* PRIMARY = "Primary";
  static constexpr const char* SECONDARY = "Secondary";
  static constexpr const char* RELOAD_STAT = "CooldownStat";
  static constexpr const char* MAGAZINE_STAT = "MagazineStat";
  static constexpr const char* DAMAGE_STAT = "DamageStat";
  static constexpr const char* COOLDOWN_STAT = "ReloadStat";
  static constexpr const char* AMMO_STAT = "AmmoStat";
  // The shield bars share one parent object, so their fills need distinct names instead of the
  // common "Fill", "Pos" and "Neg".
  static constexpr const char* ED_FILL = "EDFill";
  static constexpr const char* ED_POS = "PosED";
  static constexpr const char* ED_NEG = "NegED";
  static constexpr const char* PHD_FILL = "PhDFill";
  static constexpr const char* PHD_POS = "PosPhD";
  static constexpr const char* PHD_NEG = "NegPhD";
  static constexpr const char* PROGRESS_BAR_SHIELD = "ProgressBarShield";
  static constexpr const char* DIFFERENCE_POPUP_ED = "DifferencePopupED";
  static constexpr const char* DIFFERENCE_POPUP_PHD = "DifferencePopupPhD";
  static constexpr const char* DEFENSE_STAT = "DefenseStat";
  static constexpr const char* DIFFERENCE_STAT = "DifferenceStat";

  engine::Ref<ui::Text> ItemName;
  engine::Ref<ui::Image> ItemImage, SlotImage;
  engine::Ref<ui::Image> Equipped;
  engine::Ref<ui::Image> Rarity;
  engine::Ref<ui::Button> ItemButton;
  engine::Ref<ui::Image> ProgressBarDurability, ProgressBarDurabilityPositive, ProgressBarDurabilityNegative;
  engine::Ref<ui::Image> ProgressBarTypeCharge;
  engine::Ref<ui::Image> ProgressBarCharge, ProgressBarChargePositive, ProgressBarChargeNegative;
  // Also serves as the test for a charge bar: the adapter sets the charge views on binding only if
  // this was found.
  engine::Ref<UIElementToggler> ChargeAmountToggler;
  engine::Ref<ui::Image> SameDurabilityStats, SameChargeStats;
  engine::Ref<ui::Text> DurabilityAmount, ChargeAmount;
  engine::Ref<ui::Button> SnapToNext, SnapToPrev;
  engine::Ref<ui::Image> Type;
  engine::Ref<ui::Image> TypePrimary;
  engine::Ref<InteractableUIElement> TypePrimaryElement;
  // Holds zero to two entries, in the order "Type", "Type1". An icon and an element are added
  // independently, so equal indexes match only where each icon object carries both components.
  std::vector<engine::Ref<ui::Image>> TypeSecondary;
  std::vector<engine::Ref<InteractableUIElement>> TypeSecondaryElement;
  engine::Ref<DifferenceUIElement> DifferenceProgressBarDurability, DifferenceProgressBarCharge;
  engine::Ref<ui::Text> CooldownStat, MagazineStat, DamageStat, ReloadStat, AmmoStat;
  engine::Ref<InteractableUIElement> AmmoElement;
  engine::Ref<DifferenceUIElement> DifferenceCooldownStat, DifferenceMagazineStat, DifferenceDamageStat,
      DifferenceReloadStat, DifferenceAmmoStat;
  engine::Ref<ui::Image> ProgressBarED, ProgressBarEDPositive, ProgressBarEDNegative;
  engine::Ref<ui::Image> ProgressBarPhD, ProgressBarPhDPositive, ProgressBarPhDNegative;
  engine::Ref<ui::Image> SameShieldStats;
  engine::Ref<DifferenceUIElement> DifferenceProgressBarED, DifferenceProgressBarPhD;
  engine::Ref<ui::Text> DefenseStat;
  engine::Ref<DifferenceUIElement> DifferenceDefenseStat;

  void CollectViews() override;
};

}  // namespace game
