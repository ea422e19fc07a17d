#pragma once
// The player's inventory as the backend answers it: the owned instances of non-stackable items
// grouped by kind, the inventory limits per kind with the state of each stackable kind, and the
// rewards that filled it. The service writes them, the game reads and keeps them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "protocol/DateTime.h"
#include "protocol/Enumerations.h"
#include "protocol/Items.h"
#include "protocol/JsonRecord.h"

namespace protocol {

// A minimum-and-maximum pair, shared by the inventory records and the invasion set-up.
struct SizeConstrainsInt {
  int Min = 0;
  int Max = 0;

  SizeConstrainsInt() = default;
  SizeConstrainsInt(int min, int max) : Min(min), Max(max) {}
};

void Members(auto& visit, RecordOf<SizeConstrainsInt> auto& r) {
  visit("Min", r.Min);
  visit("Max", r.Max);
}
ORBITSNARE_JSON_RECORD(SizeConstrainsInt)

// The slot and space limits of one item kind.
struct InventoryTypeConstraint {
  InventoryItemType ItemType = InventoryItemType::None;
  std::optional<SizeConstrainsInt> Slots;   // the screens show the number owned against Slots.Max
  std::optional<SizeConstrainsInt> Spaces;  // carried, not read by the game

  InventoryTypeConstraint() = default;
  InventoryTypeConstraint(InventoryItemType itemType, std::optional<SizeConstrainsInt> slots,
                          std::optional<SizeConstrainsInt> spaces)
      : ItemType(itemType), Slots(slots), Spaces(spaces) {}
};

void Members(auto& visit, RecordOf<InventoryTypeConstraint> auto& r) {
  visit("ItemType", r.ItemType);
  visit("Slots", r.Slots);
  visit("Spaces", r.Spaces);
}
ORBITSNARE_JSON_RECORD(InventoryTypeConstraint)

// The title's limits per item kind ("DefaultInventorySizes"); the player's own sizes extend it.
struct DefaultInventorySizes {
  std::optional<std::vector<InventoryTypeConstraint>> InventoryTypeSizes;
};

void Members(auto& visit, RecordOf<DefaultInventorySizes> auto& r) { visit("InventoryTypeSizes", r.InventoryTypeSizes); }
ORBITSNARE_JSON_RECORD(DefaultInventorySizes)

// The state of one stackable item kind: how many the player owns, the most the stack may hold,
// and its marks.
struct StackableItemSpaceSize {
  std::string FriendlyId;
  SizeConstrainsInt Space;  // Min = number owned, Max = the most the stack may hold
  bool NewItem = false;
  bool Favourite = false;
  UtcTime TimeObtained{};

  StackableItemSpaceSize() = default;
  StackableItemSpaceSize(std::string friendlyID, int numOfOwned, int maximum, bool newItem, bool favourite,
                         UtcTime timeObtained)
      : FriendlyId(std::move(friendlyID)),
        Space(numOfOwned, maximum),
        NewItem(newItem),
        Favourite(favourite),
        TimeObtained(timeObtained) {}
};

void Members(auto& visit, RecordOf<StackableItemSpaceSize> auto& r) {
  visit("FriendlyId", r.FriendlyId);
  visit("Space", r.Space);
  visit("NewItem", r.NewItem);
  visit("Favourite", r.Favourite);
  visit("TimeObtained", r.TimeObtained);
}
ORBITSNARE_JSON_RECORD(StackableItemSpaceSize)

// The player's own limits per kind, and the state of each stackable kind.
struct PlayerInventorySizes : DefaultInventorySizes {
  std::optional<std::vector<StackableItemSpaceSize>> StackablesSpaces;

  PlayerInventorySizes() = default;
  PlayerInventorySizes(std::optional<std::vector<InventoryTypeConstraint>> inventoryTypeSizes,
                       std::optional<std::vector<StackableItemSpaceSize>> stackablesSpaces)
      : DefaultInventorySizes{std::move(inventoryTypeSizes)}, StackablesSpaces(std::move(stackablesSpaces)) {}

  // The first entry of that kind, or none.
  StackableItemSpaceSize* GetStackableItemSpaceSize(std::string_view friendlyId);
  const StackableItemSpaceSize* GetStackableItemSpaceSize(std::string_view friendlyId) const;
  // Replaces the first entry of the same kind in place; adds nothing when there is none.
  void UpdateStackableItemSpaceSize(const StackableItemSpaceSize& updated);
};

void Members(auto& visit, RecordOf<PlayerInventorySizes> auto& r) {
  visit("InventoryTypeSizes", r.InventoryTypeSizes);
  visit("StackablesSpaces", r.StackablesSpaces);
}
ORBITSNARE_JSON_RECORD(PlayerInventorySizes)

// One owned instance of a non-stackable item, and its chargeable variant. Lists of these travel
// with a "$type" member naming the class; only the two classes below are known, and an element
// naming any other is refused rather than guessed at. An element without "$type" is the plain
// class, the list's declared element type. Entries are shared: the game's inventory entries point
// at the same objects as its copy of the player's data.
struct ItemInstanceProperty {
  static constexpr std::string_view CLASS_NAME = "ItemInstanceProperty";

  int InstanceID = 0;
  float Durability = 0;
  bool NewInstance = false;  // drives the "new" marks
  bool Favourite = false;
  UtcTime TimeObtained{};

  ItemInstanceProperty() = default;
  ItemInstanceProperty(const ItemInstanceProperty&) = default;
  ItemInstanceProperty& operator=(const ItemInstanceProperty&) = default;
  virtual ~ItemInstanceProperty() = default;

  // The class name written as "$type".
  virtual std::string_view ClassName() const { return CLASS_NAME; }
};

struct ChargeableInstanceProperty : ItemInstanceProperty {
  static constexpr std::string_view CLASS_NAME = "ChargeableInstanceProperty";

  UtcTime TimeEnd{};  // UTC end of the current recharge
  float ChargePoints = 0;

  std::string_view ClassName() const override { return CLASS_NAME; }
};

// The one way to see a chargeable record through its shared base.
inline const ChargeableInstanceProperty* AsChargeable(const ItemInstanceProperty* property) {
  return dynamic_cast<const ChargeableInstanceProperty*>(property);
}
inline ChargeableInstanceProperty* AsChargeable(ItemInstanceProperty* property) {
  return dynamic_cast<ChargeableInstanceProperty*>(property);
}

void Members(auto& visit, RecordOf<ItemInstanceProperty> auto& r) {
  visit("InstanceID", r.InstanceID);
  visit("Durability", r.Durability);
  visit("NewInstance", r.NewInstance);
  visit("Favourite", r.Favourite);
  visit("TimeObtained", r.TimeObtained);
}

void Members(auto& visit, RecordOf<ChargeableInstanceProperty> auto& r) {
  Members(visit, AsBase<ItemInstanceProperty>(r));
  visit("TimeEnd", r.TimeEnd);
  visit("ChargePoints", r.ChargePoints);
}

// Read and written by hand around the two member lists, for "$type". A null element reads as an
// empty pointer.
bool JsonRead(const JsonValue& json, std::shared_ptr<ItemInstanceProperty>& out, JsonReadError& error);
JsonOut JsonWrite(const std::shared_ptr<ItemInstanceProperty>& value);

// The instances of one item kind.
struct InventoryItemProperties {
  std::string FriendlyId;
  std::optional<std::vector<std::shared_ptr<ItemInstanceProperty>>> Instances;
};

void Members(auto& visit, RecordOf<InventoryItemProperties> auto& r) {
  visit("FriendlyId", r.FriendlyId);
  visit("Instances", r.Instances);
}
ORBITSNARE_JSON_RECORD(InventoryItemProperties)

// The player's owned instances of non-stackable items, grouped by item kind.
struct PlayerInventoryInstances {
  std::optional<std::vector<InventoryItemProperties>> Items;

  // The first record of the kind, or none.
  InventoryItemProperties* GetItemRecord(std::string_view friendlyId);
  const InventoryItemProperties* GetItemRecord(std::string_view friendlyId) const;
};

void Members(auto& visit, RecordOf<PlayerInventoryInstances> auto& r) { visit("Items", r.Items); }
ORBITSNARE_JSON_RECORD(PlayerInventoryInstances)

// One reward of an answer: the items added to the inventory and the items to show.
struct InventoryItemReward {
  std::optional<std::vector<ItemInfo>> ObtainedItems;
  std::optional<std::vector<ItemInfo>> ShownItems;

  InventoryItemReward() = default;
  InventoryItemReward(std::optional<std::vector<ItemInfo>> obtainedItems, std::optional<std::vector<ItemInfo>> shownItems)
      : ObtainedItems(std::move(obtainedItems)), ShownItems(std::move(shownItems)) {}
};

void Members(auto& visit, RecordOf<InventoryItemReward> auto& r) {
  visit("ObtainedItems", r.ObtainedItems);
  visit("ShownItems", r.ShownItems);
}
ORBITSNARE_JSON_RECORD(InventoryItemReward)

}  // namespace protocol
