#include "rules/common/Params.h"

#include "rules/common/Payload.h"
#include "rules/common/RuleError.h"

namespace server::rules {

namespace {

constexpr std::size_t kMaxInstanceIds = 100;
constexpr std::size_t kMaxIdLength = 128;
constexpr int kMaxAmount = 1'000'000;

const std::string& BoundedId(const std::string& id, const std::string& what) {
  Check(checkedjson::NonEmptyTextFault(json(id), kMaxIdLength), what);
  return id;
}

}  // namespace

void Refuse(std::string_view what, std::string_view fault) { throw BadInput(checkedjson::Refusal(what, fault)); }

void Check(const checkedjson::Fault& fault, std::string_view what) {
  if (fault) Refuse(what, *fault);
}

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
  Check(checkedjson::ObjectFault(value), what);
  return value;
}

const json& RequireArray(const json& value, std::string_view what, std::size_t maxSize) {
  Check(checkedjson::ListFault(value, maxSize), what);
  return value;
}

const json& RequireMember(const json& object, std::string_view name, std::string_view what) {
  const json* member = FindMember(RequireObject(object, what), name);
  if (!member || member->is_null()) Refuse(checkedjson::MemberPath(what, name), checkedjson::kMissing);
  return *member;
}

int ReadInt(const json& value, std::string_view what, long long min, long long max) {
  Check(checkedjson::WholeNumberFault(value, min, max), what);
  return static_cast<int>(value.get<long long>());
}

double ReadNumber(const json& value, std::string_view what, double min, double max) {
  Check(checkedjson::NumberFault(value, min, max), what);
  return value.get<double>();
}

bool ReadBool(const json& value, std::string_view what) {
  Check(checkedjson::BoolFault(value), what);
  return value.get<bool>();
}

std::string ReadText(const json& value, std::string_view what, std::size_t maxLength) {
  Check(checkedjson::NonEmptyTextFault(value, maxLength), what);
  return value.get<std::string>();
}

int IntMember(const json& object, std::string_view name, std::string_view what, long long min, long long max,
              std::optional<int> fallback) {
  const json* member = FindMember(RequireObject(object, what), name);
  const std::string path = std::string(what) + "." + std::string(name);
  if (!member || member->is_null()) {
    if (fallback) return *fallback;
    Refuse(path, checkedjson::kMissing);
  }
  return ReadInt(*member, path, min, max);
}

bool BoolMember(const json& object, std::string_view name, std::string_view what, std::optional<bool> fallback) {
  const json* member = FindMember(RequireObject(object, what), name);
  const std::string path = std::string(what) + "." + std::string(name);
  if (!member || member->is_null()) {
    if (fallback) return *fallback;
    Refuse(path, checkedjson::kMissing);
  }
  return ReadBool(*member, path);
}

std::string TextMember(const json& object, std::string_view name, std::string_view what, std::size_t maxLength) {
  return ReadText(RequireMember(object, name, what), std::string(what) + "." + std::string(name), maxLength);
}

ItemReference CheckItemReference(const protocol::ItemInfo& sent, std::string_view what, bool allowNoId) {
  const std::string at(what);
  ItemReference item;
  item.stackable = sent.Stackable;
  if (sent.Amount < 0 || sent.Amount > kMaxAmount)
    Refuse(at + ".Amount", "must be a whole number from 0 to " + std::to_string(kMaxAmount));
  item.amount = sent.Amount;

  if (sent.Id.Type != protocol::ItemInfo::FRIENDLY_ID_TYPE) Refuse(at + ".Id.Type", "must be \"FriendlyId\"");
  // The client writes an absent ID as null or as the empty text.
  if (!sent.Id.Value.empty()) item.friendlyId = BoundedId(sent.Id.Value, at + ".Id.Value");
  if (!item.friendlyId && !allowNoId) Refuse(at + ".Id.Value", "must name the item");
  if (!sent.UniqueId.empty()) item.uniqueId = BoundedId(sent.UniqueId, at + ".UniqueId");

  if (sent.InstancesIds) {
    const std::string path = at + ".InstancesIds";
    Check(checkedjson::CountFault(sent.InstancesIds->size(), kMaxInstanceIds), path);
    item.instanceIdsSent = true;
    for (std::size_t i = 0; i < sent.InstancesIds->size(); ++i) {
      const int id = (*sent.InstancesIds)[i];
      if (id < 0) Refuse(checkedjson::IndexPath(path, i), "must be a whole number from 0 to 2147483647");
      item.instanceIds.push_back(id);
    }
  }
  return item;
}

ItemReference ReadItemReference(const json& value, std::string_view what, bool allowNoId) {
  return CheckItemReference(ReadPayload<protocol::ItemInfo>(value, what), what, allowNoId);
}

}  // namespace server::rules
