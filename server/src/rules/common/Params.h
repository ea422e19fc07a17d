#pragma once
// Strict readers of what the client sends. Member names match exactly, else without regard to
// case (as the client's own reader does); a missing member, a wrong type or a value out of range
// is a BadInput refusal naming the member, worded as every checked reader words one (checkedjson):
// "\"MapUpdateInfo.HubsNearPlayer\" must hold at most 512 entries".
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checkedjson/CheckedJson.h"
#include "protocol/EnumInfo.h"
#include "protocol/Items.h"
#include "protocol/JsonMembers.h"

namespace server::rules {

using json = nlohmann::json;

// A BadInput refusal of the value at what: "\"what\" fault".
[[noreturn]] void Refuse(std::string_view what, std::string_view fault);
// Refuses the value at what when the check found a fault.
void Check(const checkedjson::Fault& fault, std::string_view what);

// The member of that name (the contract's lookup: exact, else without regard to case), or null.
using protocol::FindMember;
// Lenient looks into what the client sent: the member's value when it has that type, else none.
std::optional<std::string> TextOf(const json& object, std::string_view name);
std::optional<bool> BoolOf(const json& object, std::string_view name);
std::optional<long long> IntOf(const json& object, std::string_view name);

const json& RequireObject(const json& value, std::string_view what);
const json& RequireArray(const json& value, std::string_view what, std::size_t maxSize);
const json& RequireMember(const json& object, std::string_view name, std::string_view what);

int ReadInt(const json& value, std::string_view what, long long min, long long max);
double ReadNumber(const json& value, std::string_view what, double min, double max);
bool ReadBool(const json& value, std::string_view what);
// A text of 1 to maxLength bytes.
std::string ReadText(const json& value, std::string_view what, std::size_t maxLength);

// Members: absent or null give the fallback.
int IntMember(const json& object, std::string_view name, std::string_view what, long long min, long long max,
              std::optional<int> fallback = std::nullopt);
bool BoolMember(const json& object, std::string_view name, std::string_view what,
                std::optional<bool> fallback = std::nullopt);
std::string TextMember(const json& object, std::string_view name, std::string_view what, std::size_t maxLength);
// A member holding one of the integers the contract's enumeration defines.
template <protocol::NamedEnum E>
E EnumMember(const json& object, std::string_view name, std::string_view what, std::optional<E> fallback = std::nullopt) {
  const auto last = static_cast<long long>(protocol::EnumInfo<E>::Names.size()) - 1;
  const std::optional<int> fallbackValue = fallback ? std::optional<int>(static_cast<int>(*fallback)) : std::nullopt;
  return static_cast<E>(IntMember(object, name, what, 0, last, fallbackValue));
}

// A client ItemInfo (protocol/Items.h), checked: the ID's type "FriendlyId", at most 1,000,000
// items, at most 100 instance IDs of 0 or more, IDs of at most 128 bytes. The friendly ID may be
// absent (null or empty) only where allowNoId says so.
struct ItemReference {
  bool stackable = false;
  int amount = 0;
  std::optional<std::string> friendlyId;
  std::optional<std::string> uniqueId;
  std::vector<int> instanceIds;
  bool instanceIdsSent = false;  // false when "InstancesIds" was absent or null
};
ItemReference CheckItemReference(const protocol::ItemInfo& item, std::string_view what, bool allowNoId = false);
ItemReference ReadItemReference(const json& value, std::string_view what, bool allowNoId = false);

}  // namespace server::rules
