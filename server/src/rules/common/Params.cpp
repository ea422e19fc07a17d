#include "rules/common/Params.h"

#include <cmath>

#include "rules/common/RuleError.h"

namespace server::rules {

namespace {

constexpr std::size_t kMaxInstanceIds = 100;
constexpr std::size_t kMaxIdLength = 128;

std::string Named(std::string_view what) { return "\"" + std::string(what) + "\""; }

}  // namespace

std::optional<std::string> TextOf(const json& object, std::string_view name) {
  const json* member = FindMember(object, name);
  if (!member || !member->is_string()) return std::nullopt;
  return member->get<std::string>();
}

std::optional<bool> BoolOf(const json& object, std::string_view name) {
  const json* member = FindMember(object, name);
  if (!member || !member->is_boolean()) return std::nullopt;
  return member->get<bool>();
}

std::optional<long long> IntOf(const json& object, std::string_view name) {
  const json* member = FindMember(object, name);
  if (!member || !member->is_number_integer() ||
      (member->is_number_unsigned() && member->get<unsigned long long>() > 0x7fffffffffffffffULL))
    return std::nullopt;
  return member->get<long long>();
}

const json& RequireObject(const json& value, std::string_view what) {
  if (!value.is_object()) throw BadInput(Named(what) + " must be an object");
  return value;
}

const json& RequireArray(const json& value, std::string_view what, std::size_t maxSize) {
  if (!value.is_array()) throw BadInput(Named(what) + " must be a list");
  if (value.size() > maxSize) throw BadInput(Named(what) + " holds more than " + std::to_string(maxSize) + " entries");
  return value;
}

const json& RequireMember(const json& object, std::string_view name, std::string_view what) {
  const json* member = FindMember(RequireObject(object, what), name);
  if (!member || member->is_null()) throw BadInput(Named(std::string(what) + "." + std::string(name)) + " is missing");
  return *member;
}

int ReadInt(const json& value, std::string_view what, long long min, long long max) {
  if (!value.is_number_integer()) throw BadInput(Named(what) + " must be a whole number");
  const bool unsignedBig = value.is_number_unsigned() && value.get<unsigned long long>() > 0x7fffffffULL;
  const long long number = unsignedBig ? max + 1 : value.get<long long>();
  if (number < min || number > max)
    throw BadInput(Named(what) + " must be from " + std::to_string(min) + " to " + std::to_string(max));
  return static_cast<int>(number);
}

double ReadNumber(const json& value, std::string_view what, double min, double max) {
  if (!value.is_number()) throw BadInput(Named(what) + " must be a number");
  const double number = value.get<double>();
  if (!std::isfinite(number) || number < min || number > max)
    throw BadInput(Named(what) + " must be from " + std::to_string(min) + " to " + std::to_string(max));
  return number;
}

bool ReadBool(const json& value, std::string_view what) {
  if (!value.is_boolean()) throw BadInput(Named(what) + " must be true or false");
  return value.get<bool>();
}

std::string ReadText(const json& value, std::string_view what, std::size_t maxLength) {
  if (!value.is_string()) throw BadInput(Named(what) + " must be a text");
  const auto& text = value.get_ref<const std::string&>();
  if (text.empty() || text.size() > maxLength)
    throw BadInput(Named(what) + " must be a text of 1 to " + std::to_string(maxLength) + " characters");
  return text;
}

int IntMember(const json& object, std::string_view name, std::string_view what, long long min, long long max,
              std::optional<int> fallback) {
  const json* member = FindMember(RequireObject(object, what), name);
  const std::string path = std::string(what) + "." + std::string(name);
  if (!member || member->is_null()) {
    if (fallback) return *fallback;
    throw BadInput(Named(path) + " is missing");
  }
  return ReadInt(*member, path, min, max);
}

bool BoolMember(const json& object, std::string_view name, std::string_view what, std::optional<bool> fallback) {
  const json* member = FindMember(RequireObject(object, what), name);
  const std::string path = std::string(what) + "." + std::string(name);
  if (!member || member->is_null()) {
    if (fallback) return *fallback;
    throw BadInput(Named(path) + " is missing");
  }
  return ReadBool(*member, path);
}

std::string TextMember(const json& object, std::string_view name, std::string_view what, std::size_t maxLength) {
  return ReadText(RequireMember(object, name, what), std::string(what) + "." + std::string(name), maxLength);
}

ItemReference ReadItemReference(const json& value, std::string_view what, bool allowNoId) {
  RequireObject(value, what);
  ItemReference item;
  item.stackable = BoolMember(value, "Stackable", what, false);
  item.amount = IntMember(value, "Amount", what, 0, 1'000'000, 0);

  const std::string idPath = std::string(what) + ".Id";
  const json* id = FindMember(value, "Id");
  if (id && !id->is_null()) {
    RequireObject(*id, idPath);
    const json* type = FindMember(*id, "Type");
    if (type && !type->is_null() && (!type->is_string() || type->get<std::string>() != "FriendlyId"))
      throw BadInput("\"" + idPath + ".Type\" must be \"FriendlyId\"");
    // The client writes an absent ID as null or as the empty text.
    const json* friendly = FindMember(*id, "Value");
    if (friendly && !friendly->is_null() && !(friendly->is_string() && friendly->get_ref<const std::string&>().empty()))
      item.friendlyId = ReadText(*friendly, idPath + ".Value", kMaxIdLength);
  }
  if (!item.friendlyId && !allowNoId) throw BadInput("\"" + idPath + ".Value\" must name the item");

  if (const json* unique = FindMember(value, "UniqueId"); unique && !unique->is_null()) {
    if (!unique->is_string()) throw BadInput("\"" + std::string(what) + ".UniqueId\" must be a text");
    if (!unique->get_ref<const std::string&>().empty())
      item.uniqueId = ReadText(*unique, std::string(what) + ".UniqueId", kMaxIdLength);
  }

  if (const json* ids = FindMember(value, "InstancesIds"); ids && !ids->is_null()) {
    const std::string path = std::string(what) + ".InstancesIds";
    RequireArray(*ids, path, kMaxInstanceIds);
    item.instanceIdsSent = true;
    for (std::size_t i = 0; i < ids->size(); ++i)
      item.instanceIds.push_back(ReadInt((*ids)[i], path + "[" + std::to_string(i) + "]", 0, 0x7fffffff));
  }
  return item;
}

}  // namespace server::rules
