// The records of the levelling part of the backend's answers (the stats, the inventory's instances
// and sizes, the tasks), made from their member lists.
#include <string>
#include <utility>

#include "protocol/JsonRecordCodec.h"
#include "protocol/Levelling.h"

namespace protocol {

namespace {

constexpr std::string_view kTypeMember = "$type";

// Reads into a new object and hands it over only once its members have been accepted, so a failure
// leaves out as it was.
template <class Property>
bool ReadAs(JsonObjectReader& reader, std::shared_ptr<ItemInstanceProperty>& out) {
  auto property = std::make_shared<Property>();
  Members(reader, *property);
  if (!reader.Ok()) return false;
  out = std::move(property);
  return true;
}

}  // namespace

// as_const selects the const overload below; without it this function would call itself without
// end. Casting const away again is allowed because the object was not const here.
StackableItemSpaceSize* PlayerInventorySizes::GetStackableItemSpaceSize(std::string_view friendlyId) {
  return const_cast<StackableItemSpaceSize*>(std::as_const(*this).GetStackableItemSpaceSize(friendlyId));
}

// Returns the first entry with that id, or null when there is no list or no match. The pointer
// leads into the list itself, so it is good only while the entry stays in place.
const StackableItemSpaceSize* PlayerInventorySizes::GetStackableItemSpaceSize(std::string_view friendlyId) const {
  if (!StackablesSpaces) return nullptr;
  for (const auto& space : *StackablesSpaces)
    if (space.FriendlyId == friendlyId) return &space;
  return nullptr;
}

// Replaces the whole entry of the same id. An id not in the list is ignored, and nothing is added.
void PlayerInventorySizes::UpdateStackableItemSpaceSize(const StackableItemSpaceSize& updated) {
  if (auto* existing = GetStackableItemSpaceSize(updated.FriendlyId)) *existing = updated;
}

InventoryItemProperties* PlayerInventoryInstances::GetItemRecord(std::string_view friendlyId) {
  return const_cast<InventoryItemProperties*>(std::as_const(*this).GetItemRecord(friendlyId));
}

// Absent list, missing id and lifetime of the pointer are handled as in GetStackableItemSpaceSize.
const InventoryItemProperties* PlayerInventoryInstances::GetItemRecord(std::string_view friendlyId) const {
  if (!Items) return nullptr;
  for (const auto& record : *Items)
    if (record.FriendlyId == friendlyId) return &record;
  return nullptr;
}

// The class has to be known before an object can be made, so the type member is read first and the
// same reader then goes on with that class's members.
bool JsonRead(const JsonValue& json, std::shared_ptr<ItemInstanceProperty>& out, JsonReadError& error) {
  // A null is a valid value here and clears the pointer; JsonWrite turns an empty pointer back
  // into null.
  if (json.is_null()) {
    out.reset();
    return true;
  }
  JsonObjectReader reader(json, error);
  if (!reader.Ok()) return false;

  // The base class is the starting value, so it is what applies unless the reader puts another
  // name here.
  std::string className(ItemInstanceProperty::CLASS_NAME);
  if (!reader(kTypeMember, className).Ok()) return false;

  if (className == ItemInstanceProperty::CLASS_NAME) return ReadAs<ItemInstanceProperty>(reader, out);
  if (className == ChargeableInstanceProperty::CLASS_NAME) return ReadAs<ChargeableInstanceProperty>(reader, out);
  // Reached when the name equals neither class name exactly. The message must be set before the
  // place, because Fail empties the path.
  error.Fail("must name an instance class, not \"" + className + "\"");
  error.AtMember(kTypeMember);
  return false;
}

JsonOut JsonWrite(const std::shared_ptr<ItemInstanceProperty>& value) {
  if (!value) return nullptr;
  JsonObjectWriter writer;
  writer(kTypeMember, std::string(value->ClassName()));
  // Members is chosen by the static type, so the object has to be seen as chargeable first;
  // through the base type the members of the derived class would be left out.
  if (const auto* chargeable = AsChargeable(value.get())) Members(writer, *chargeable);
  else Members(writer, std::as_const(*value));
  return writer.Done();
}

ORBITSNARE_JSON_RECORD_CODEC(SizeConstrainsInt)
ORBITSNARE_JSON_RECORD_CODEC(InventoryTypeConstraint)
ORBITSNARE_JSON_RECORD_CODEC(DefaultInventorySizes)
ORBITSNARE_JSON_RECORD_CODEC(StackableItemSpaceSize)
ORBITSNARE_JSON_RECORD_CODEC(PlayerInventorySizes)
ORBITSNARE_JSON_RECORD_CODEC(InventoryItemProperties)
ORBITSNARE_JSON_RECORD_CODEC(PlayerInventoryInstances)
ORBITSNARE_JSON_RECORD_CODEC(InventoryItemReward)
ORBITSNARE_JSON_RECORD_CODEC(TaskRewards)
ORBITSNARE_JSON_RECORD_CODEC(ActiveTaskData)
ORBITSNARE_JSON_RECORD_CODEC(TaskPlayerData)
ORBITSNARE_JSON_RECORD_CODEC(PlayerStats)
ORBITSNARE_JSON_RECORD_CODEC(LevelUpData)
ORBITSNARE_JSON_RECORD_CODEC(LevellingPart)

}  // namespace protocol
