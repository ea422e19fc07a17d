/*
 * Fills one card's view references by looking up its children by path. CollectViews joins the
 * child names declared in the header into paths such as "ItemImage/Button" and asks for the wanted
 * component type at each one. The same code serves the weapon, shield and outfit cards, so some
 * lookups find nothing on a given card, and a reference must be tested before it is used. The
 * names have to match those the card templates give their children.
 */
#include "Scripts/UI/Compare/CompareScreenItemViewsHolder.h"

#include <string>

#include "Scripts/UI/Compare/DifferenceUIElement.h"
#include "Scripts/UI/Extentions/Widgets/UIElementToggler.h"
#include "Scripts/UI/ItemInfo/Bubbles/InteractableUIElement.h"

namespace game {

namespace {

// Puts a slash between parts but not before the first, since the path is still empty then: {TYPES,
// SECONDARY, TYPE_SECOND} becomes "Types/Secondary/Type1".
std::string Path(std::initializer_list<const char*> parts) {
  std::string path;
  for (const char* part : parts) path += (path.empty() ? "" : "/") + std::string(part);
  return path;
}

}  // namespace

void CompareScreenItemViewsHolder::CollectViews() {
  ItemName = FindComponent<ui::Text>(Path({ITEM_NAME, TEXT}));
  ItemImage = FindComponent<ui::Image>(Path({ITEM_IMAGE, IMAGE}));
  // The slot background sits on the "ItemImage" object itself, while the item's picture is its
  // child "Image"; the two sprites are set separately when a card is bound.
  SlotImage = FindComponent<ui::Image>(ITEM_IMAGE);
  Equipped = FindComponent<ui::Image>(Path({ITEM_IMAGE, EQUIPPED}));
  Rarity = FindComponent<ui::Image>(RARITY);
  ItemButton = FindComponent<ui::Button>(Path({ITEM_IMAGE, BUTTON}));
  ProgressBarDurability = FindComponent<ui::Image>(Path({PROGRESS_BAR_DURABILITY, FILL}));
  ProgressBarDurabilityPositive = FindComponent<ui::Image>(Path({PROGRESS_BAR_DURABILITY, POSITIVE}));
  ProgressBarDurabilityNegative = FindComponent<ui::Image>(Path({PROGRESS_BAR_DURABILITY, NEGATIVE}));
  ProgressBarTypeCharge = FindComponent<ui::Image>(Path({PROGRESS_BAR_CHARGE, PROGRESS_BAR_TYPE}));
  ProgressBarCharge = FindComponent<ui::Image>(Path({PROGRESS_BAR_CHARGE, FILL}));
  ProgressBarChargePositive = FindComponent<ui::Image>(Path({PROGRESS_BAR_CHARGE, POSITIVE}));
  ProgressBarChargeNegative = FindComponent<ui::Image>(Path({PROGRESS_BAR_CHARGE, NEGATIVE}));
  // The toggler sits on the bar object, not on a child. A card without a charge bar leaves it
  // empty, and BindCell then skips its charge set-up.
  ChargeAmountToggler = FindComponent<UIElementToggler>(PROGRESS_BAR_CHARGE);
  SameDurabilityStats = FindComponent<ui::Image>(Path({PROGRESS_BAR_DURABILITY, SAME_STATS}));
  SameChargeStats = FindComponent<ui::Image>(Path({PROGRESS_BAR_CHARGE, SAME_STATS}));
  DurabilityAmount = FindComponent<ui::Text>(Path({PROGRESS_BAR_DURABILITY, TEXT}));
  ChargeAmount = FindComponent<ui::Text>(Path({PROGRESS_BAR_CHARGE, TEXT}));
  SnapToNext = FindComponent<ui::Button>(SNAP_TO_NEXT);
  SnapToPrev = FindComponent<ui::Button>(SNAP_TO_PREV);
  TypePrimary = FindComponent<ui::Image>(Path({TYPES, PRIMARY, TYPE}));
  TypePrimaryElement = FindComponent<InteractableUIElement>(Path({TYPES, PRIMARY, TYPE}));
  // Collects up to two secondary icons and their tappable elements. Both lists are appended to and
  // not cleared here, so a second call on the same holder would enter each icon twice.
  for (const char* name : {TYPE, TYPE_SECOND}) {
    const auto path = Path({TYPES, SECONDARY, name});
    if (auto image = FindComponent<ui::Image>(path)) {
      TypeSecondary.push_back(image);
      // The last icon found wins: with both "Type" and "Type1" present, this ends up on "Type1".
      // With no secondary icons it stays empty.
      Type = image;
    }
    if (auto element = FindComponent<InteractableUIElement>(path)) TypeSecondaryElement.push_back(element);
  }
  DifferenceProgressBarDurability = FindComponent<DifferenceUIElement>(Path({PROGRESS_BAR_DURABILITY, DIFFERENCE_POPUP}));
  DifferenceProgressBarCharge = FindComponent<DifferenceUIElement>(Path({PROGRESS_BAR_CHARGE, DIFFERENCE_POPUP}));
  // The constant resolves to "ReloadStat", so this reads "ReloadStat/Text"; the marker below goes
  // through the same constant and therefore stays on the same row.
  CooldownStat = FindComponent<ui::Text>(Path({COOLDOWN_STAT, TEXT}));
  MagazineStat = FindComponent<ui::Text>(Path({MAGAZINE_STAT, TEXT}));
  DamageStat = FindComponent<ui::Text>(Path({DAMAGE_STAT, TEXT}));
  ReloadStat = FindComponent<ui::Text>(Path({RELOAD_STAT, TEXT}));
  AmmoStat = FindComponent<ui::Text>(Path({AMMO_STAT, TEXT}));
  // Looked up on the row itself, because the tappable element shares the object with the row's
  // icon.
  AmmoElement = FindComponent<InteractableUIElement>(AMMO_STAT);
  DifferenceCooldownStat = FindComponent<DifferenceUIElement>(Path({COOLDOWN_STAT, DIFFERENCE_STAT}));
  DifferenceMagazineStat = FindComponent<DifferenceUIElement>(Path({MAGAZINE_STAT, DIFFERENCE_STAT}));
  DifferenceDamageStat = FindComponent<DifferenceUIElement>(Path({DAMAGE_STAT, DIFFERENCE_STAT}));
  DifferenceReloadStat = FindComponent<DifferenceUIElement>(Path({RELOAD_STAT, DIFFERENCE_STAT}));
  DifferenceAmmoStat = FindComponent<DifferenceUIElement>(Path({AMMO_STAT, DIFFERENCE_STAT}));
  ProgressBarED = FindComponent<ui::Image>(Path({PROGRESS_BAR_SHIELD, ED_FILL}));
  ProgressBarEDPositive = FindComponent<ui::Image>(Path({PROGRESS_BAR_SHIELD, ED_POS}));
  ProgressBarEDNegative = FindComponent<ui::Image>(Path({PROGRESS_BAR_SHIELD, ED_NEG}));
  ProgressBarPhD = FindComponent<ui::Image>(Path({PROGRESS_BAR_SHIELD, PHD_FILL}));
  ProgressBarPhDPositive = FindComponent<ui::Image>(Path({PROGRESS_BAR_SHIELD, PHD_POS}));
  ProgressBarPhDNegative = FindComponent<ui::Image>(Path({PROGRESS_BAR_SHIELD, PHD_NEG}));
  SameShieldStats = FindComponent<ui::Image>(Path({PROGRESS_BAR_SHIELD, SAME_STATS}));
  DifferenceProgressBarED = FindComponent<DifferenceUIElement>(Path({PROGRESS_BAR_SHIELD, DIFFERENCE_POPUP_ED}));
  DifferenceProgressBarPhD = FindComponent<DifferenceUIElement>(Path({PROGRESS_BAR_SHIELD, DIFFERENCE_POPUP_PHD}));
  DefenseStat = FindComponent<ui::Text>(Path({DEFENSE_STAT, TEXT}));
  DifferenceDefenseStat = FindComponent<DifferenceUIElement>(Path({DEFENSE_STAT, DIFFERENCE_STAT}));
}

}  // namespace game
