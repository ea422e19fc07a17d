/*
 * Plain data shared by the inventory screen and its filter helper: buttons, lists, other scene
 * references and current values. The screen fills the button lists each time it is enabled and
 * changes the values as tabs and types are shown, while the helper reads them to choose what the
 * grid displays.
 */
#pragma once
// The inventory screen's groups of references, lists and values, set up on its template.
#include <optional>
#include <utility>
#include <vector>

#include "Scripts/Core/Data/Inventory/ItemClassifications.h"
#include "Scripts/UI/Inventory/InventoryItemList.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game {

class InventoryButtonMain;
class InventoryAmmoBar;
class InventoryGridAdapter;
class Filtering;
class ItemSection;
class SearchBar;

using ButtonRef = engine::Ref<InventoryButtonMain>;

struct InventoryButtonProperties {
  ButtonRef WeaponButtonScript, ItemButtonScript;
  ButtonRef ItemPotionButton, ItemResourceButton, ItemOutfitButton;
  ButtonRef WeaponProjectileButton, WeaponChargeableButton, WeaponMeleeButton, WeaponThrowableButton, WeaponShieldButton;
  engine::Ref<ui::Button> FilterButton;
};

struct InventoryCollectionProperties {
  std::vector<std::pair<InventoryItemType, ButtonRef>> ButtonMapping;  // in its fixed order
  std::vector<ButtonRef> WeaponButtons, ItemButtons, PreFightSelectedButtons;
  InventoryItemList CurrentItemList;
  InventoryItemList InventoryItems;  // pre-fight mode: the relevant items

  ButtonRef ButtonOf(InventoryItemType type) const;
  std::optional<InventoryItemType> TypeOf(const InventoryButtonMain* button) const;
};

struct InventoryMiscProperties {
  engine::Ref<ItemSection> WeaponMenu, ItemMenu;
  engine::Ref<engine::GameObject> WeaponTypesMenu, ItemTypesMenu;
  engine::Ref<InventoryAmmoBar> AmmoBar;
  // The game:: prefix is needed where a member bears its type's name, because the member hides the
  // type inside the struct.
  engine::Ref<game::Filtering> Filtering;
  engine::Ref<game::SearchBar> SearchBar;
  engine::Ref<engine::GameObject> EmptySearchPopup;
  engine::Ref<game::InventoryGridAdapter> InventoryGridAdapter;
  engine::Ref<ui::Text> InventorySize;
  engine::Ref<ui::RectTransform> InventoryGrid;
};

struct InventoryValueProperties {
  float AmmoBarOffset = 70;
  float TypeOffset = 70;
  // Set when a pre-fight slot takes both throwables and potions. The type row then stays hidden
  // until a tab is pressed, and AlreadyReenabled records that it has been brought back.
  bool BothScreens = false;
  bool AlreadyReenabled = false;
  bool AreWeaponsActive = false;
  // None stands for a whole tab, and AreWeaponsActive then tells which one.
  InventoryItemType ActiveItemType = InventoryItemType::None;
  bool HadNewItemsAtStart = false;
  bool EquippedItemsChanged = false;
};

struct InventoryProperties {
  InventoryButtonProperties Buttons;
  InventoryCollectionProperties Collections;
  InventoryMiscProperties Miscs;
  InventoryValueProperties Values;
  std::optional<int> SlotIndex;  // pre-fight mode only
};

}  // namespace game
