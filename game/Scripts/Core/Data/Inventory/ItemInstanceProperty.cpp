#include "Scripts/Core/Data/Inventory/ItemInstanceProperty.h"

#include <string>
#include <utility>

#include "Scripts/Core/Data/Json/JsonCodec.h"

namespace game {

namespace {

constexpr std::string_view TYPE_MEMBER = "$type";

template <class Property>
bool ReadAs(JsonObjectReader& reader, std::shared_ptr<ItemInstanceProperty>& out) {
  auto property = std::make_shared<Property>();
  Members(reader, *property);
  if (!reader.Ok()) return false;
  out = std::move(property);
  return true;
}

}  // namespace

bool JsonRead(const JsonValue& json, std::shared_ptr<ItemInstanceProperty>& out, JsonReadError& error) {
  if (json.is_null()) {
    out.reset();
    return true;
  }
  JsonObjectReader reader(json, error);
  if (!reader.Ok()) return false;

  std::string className(ItemInstanceProperty::CLASS_NAME);
  if (!reader(TYPE_MEMBER, className).Ok()) return false;

  if (className == ItemInstanceProperty::CLASS_NAME) return ReadAs<ItemInstanceProperty>(reader, out);
  if (className == ChargeableInstanceProperty::CLASS_NAME) return ReadAs<ChargeableInstanceProperty>(reader, out);
  error.Fail("must name an instance class, not \"" + className + "\"");
  error.AtMember(TYPE_MEMBER);
  return false;
}

JsonOut JsonWrite(const std::shared_ptr<ItemInstanceProperty>& value) {
  if (!value) return nullptr;
  JsonObjectWriter writer;
  writer(TYPE_MEMBER, std::string(value->ClassName()));
  if (const auto* chargeable = AsChargeable(value.get())) Members(writer, *chargeable);
  else Members(writer, std::as_const(*value));
  return writer.Done();
}

}  // namespace game
