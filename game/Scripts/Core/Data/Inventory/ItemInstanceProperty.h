#pragma once
// The backend's record of one owned instance of a non-stackable item, and its chargeable variant.
// Lists of these travel with a "$type" member naming the class; only the two classes below are
// known, and an element naming any other is refused rather than guessed at. An element without
// "$type" is the plain class, the list's declared element type. Entries are shared: the inventory
// entries point at the same objects as the player's data.
#include <memory>
#include <string_view>

#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "engine/Time.h"

namespace game {

struct ItemInstanceProperty {
  static constexpr std::string_view CLASS_NAME = "ItemInstanceProperty";

  int InstanceID = 0;
  float Durability = 0;
  bool NewInstance = false;  // drives the "new" marks
  bool Favourite = false;
  engine::UtcTime TimeObtained{};

  ItemInstanceProperty() = default;
  ItemInstanceProperty(const ItemInstanceProperty&) = default;
  ItemInstanceProperty& operator=(const ItemInstanceProperty&) = default;
  virtual ~ItemInstanceProperty() = default;

  // The class name written as "$type".
  virtual std::string_view ClassName() const { return CLASS_NAME; }
};

struct ChargeableInstanceProperty : ItemInstanceProperty {
  static constexpr std::string_view CLASS_NAME = "ChargeableInstanceProperty";

  engine::UtcTime TimeEnd{};  // UTC end of the current recharge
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

}  // namespace game
