#pragma once
// The one JSON codec of the contract and of every record the game keeps. Each record has, in its
// own namespace, a reader `bool JsonRead(const JsonValue&, T&, JsonReadError&)` and a writer
// `JsonOut JsonWrite(const T&)`, both made from its one member list (JsonRecord.h).
//
// Reading is forgiving by default, where the backend's JSON library is: a member is matched by its
// exact name, else without regard to letter case; an absent member keeps the record's default;
// unknown members are ignored. It is strict where a wrong value would corrupt a record: wrong types,
// numbers out of range, undefined enumeration values and bad date-times are errors, and a null is
// only accepted where the record can hold none (optional values, texts, entries of lists of shared
// records). The options of a reading make it stricter still (the service reads requests so: names
// as listed, no member the record does not list, a null as absent, every text bounded), and the
// member rules of the list hold for every reading. Every value read can be written back and read
// again as the same value. Writing keeps the members in the order of the list and writes none as
// null, unless the member's rule leaves it out.
//
//   Sections: options · errors · values and templates (optional, list, map, enumeration; declared
//   in JsonRecord.h) · adapters · object reader and writer
#include <charconv>
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "protocol/DateTime.h"
#include "protocol/EnumInfo.h"
#include "protocol/JsonMembers.h"
#include "protocol/JsonRecord.h"
#include "protocol/RawJson.h"

namespace protocol {

// ---- options ----

struct JsonReadOptions {
  bool exactNames = false;       // a member by its name as listed only, not in another letter case
  bool refuseUnknown = false;    // a member the record does not list is an error
  bool nullIsAbsent = false;     // a member that is null reads as if it were not there; a text
                                 // that is null elsewhere (in a list or map) is refused
  std::size_t maxTextBytes = 0;  // the longest text of a member without a bound of its own; 0: any
};

// How the service reads what a client sends it as a request.
inline constexpr JsonReadOptions kStrictReading{true, true, true, 512};

// ---- errors ----

// Why a read failed and where, in the words of every checked reader (checkedjson):
// "\"Items[2].Instances[0].TimeObtained\" must be a date-time text". It also carries the options
// of the reading it belongs to.
class JsonReadError {
 public:
  JsonReadError() = default;
  explicit JsonReadError(JsonReadOptions options) : _options(options), _textBound(options.maxTextBytes) {}

  bool Fail(std::string message);  // always false, so readers can `return error.Fail(...)`
  void AtMember(std::string_view name);
  void AtIndex(std::size_t index);
  std::string Text() const;
  // The same, for a value that within names ("ARFightResult"): its name comes before the path.
  std::string TextWithin(std::string_view within) const;
  // The parts of Text(): the member's path ("Items[2].Instances[0].TimeObtained", empty at the
  // top) and what was wrong with it ("must be a date-time text").
  const std::string& Path() const { return _path; }
  const std::string& Message() const { return _message; }

  const JsonReadOptions& Options() const { return _options; }
  // The longest text the value being read may hold (0: any); returns the bound it replaces.
  std::size_t TextBound() const { return _textBound; }
  std::size_t SetTextBound(std::size_t bound) { return std::exchange(_textBound, bound); }

 private:
  void Prefix(std::string segment);
  JsonReadOptions _options;
  std::size_t _textBound = 0;
  std::string _path;
  std::string _message;
};

// ---- values and templates: declared in JsonRecord.h, defined here and in JsonCodec.cpp ----

JsonOut JsonWrite(const char* value) = delete;  // would silently turn into a bool

namespace json_detail {
bool ReadInteger(const JsonValue& json, long long& out, JsonReadError& error);
// The shared checked reader's checks (checkedjson, which the codec links on its own): false after
// failing the reading with the check's fault.
bool CheckList(const JsonValue& json, JsonReadError& error);
bool CheckObject(const JsonValue& json, JsonReadError& error);
bool ReadMapKey(const std::string& text, std::string& out);

// Map keys that are enumerations: the name, or the integer as text.
template <NamedEnum E>
bool ReadMapKey(const std::string& text, E& out) {
  if (auto named = EnumFromName<E>(text)) {
    out = *named;
    return true;
  }
  long long raw = 0;
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, raw);
  if (failure != std::errc() || stop != end || !IsDefinedEnumValue<E>(raw)) return false;
  out = static_cast<E>(raw);
  return true;
}
inline std::string WriteMapKey(const std::string& key) { return key; }
template <NamedEnum E>
std::string WriteMapKey(E key) {
  return EnumName(key);
}
}  // namespace json_detail

template <class T>
bool JsonRead(const JsonValue& json, std::optional<T>& out, JsonReadError& error) {
  if (json.is_null()) {
    out.reset();
    return true;
  }
  T value{};
  if (!JsonRead(json, value, error)) return false;
  out = std::move(value);
  return true;
}

template <class T>
bool JsonRead(const JsonValue& json, std::vector<T>& out, JsonReadError& error) {
  if (!json_detail::CheckList(json, error)) return false;
  std::vector<T> values;
  values.reserve(json.size());
  for (std::size_t i = 0; i < json.size(); ++i) {
    T value{};
    if (!JsonRead(json[i], value, error)) {
      error.AtIndex(i);
      return false;
    }
    values.push_back(std::move(value));
  }
  out = std::move(values);
  return true;
}

template <class K, class V>
bool JsonRead(const JsonValue& json, std::map<K, V>& out, JsonReadError& error) {
  if (!json_detail::CheckObject(json, error)) return false;
  std::map<K, V> values;
  for (const auto& [text, item] : json.items()) {
    K key{};
    if (!json_detail::ReadMapKey(text, key)) return error.Fail("has an unknown key \"" + text + "\"");
    V value{};
    if (!JsonRead(item, value, error)) {
      error.AtMember(text);
      return false;
    }
    values[key] = std::move(value);
  }
  out = std::move(values);
  return true;
}

template <NamedEnum E>
bool JsonRead(const JsonValue& json, E& out, JsonReadError& error) {
  long long raw = 0;
  if (!json_detail::ReadInteger(json, raw, error)) return false;
  if (!IsDefinedEnumValue<E>(raw))
    return error.Fail("must name a " + std::string(EnumInfo<E>::TypeName) + ", not " + std::to_string(raw));
  out = static_cast<E>(raw);
  return true;
}

template <class T>
JsonOut JsonWrite(const std::optional<T>& value) {
  return value ? JsonWrite(*value) : JsonOut(nullptr);
}

template <class T>
JsonOut JsonWrite(const std::vector<T>& value) {
  JsonOut out = JsonOut::array();
  for (const auto& item : value) out.push_back(JsonWrite(item));
  return out;
}

template <class K, class V>
JsonOut JsonWrite(const std::map<K, V>& value) {
  JsonOut out = JsonOut::object();
  for (const auto& [key, item] : value) out[json_detail::WriteMapKey(key)] = JsonWrite(item);
  return out;
}

template <NamedEnum E>
JsonOut JsonWrite(E value) {
  return static_cast<int>(value);
}

// ---- adapters (JsonRecord.h) ----

template <class T>
bool JsonRead(const JsonValue& json, NullKeepsDefaultMember<T>& field, JsonReadError& error) {
  return json.is_null() || JsonRead(json, field.Value, error);
}
template <class T>
JsonOut JsonWrite(const NullKeepsDefaultMember<T>& field) {
  return JsonWrite(field.Value);
}

// ---- object reader and writer ----

namespace json_detail {
template <class Rule, class... Rules>
inline constexpr bool kHasRule = (std::is_same_v<Rule, Rules> || ...);

template <class... Rules>
std::size_t TextBoundOf(std::size_t fallback, const Rules&... rules) {
  std::size_t bound = fallback;
  (
      [&] {
        if constexpr (std::is_same_v<Rules, MaxBytes>) bound = rules.bytes;
      }(),
      ...);
  return bound;
}

// A rule's refusal of the member's value, if it has one.
std::optional<std::string> Refusal(const JsonValue& value, RequiredRule);
std::optional<std::string> Refusal(const JsonValue& value, MaxItems rule);
std::optional<std::string> Refusal(const JsonValue& value, Range rule);
inline std::optional<std::string> Refusal(const JsonValue&, OmittedWhenEmptyRule) { return std::nullopt; }
inline std::optional<std::string> Refusal(const JsonValue&, MaxBytes) { return std::nullopt; }

template <class T>
bool IsEmptyValue(const T& value) {
  if constexpr (requires { value.has_value(); }) return !value.has_value();
  else if constexpr (requires { value.empty(); }) return value.empty();
  else return false;
}
}  // namespace json_detail

// The visitor that reads a record's members out of one object. After the first failure it reads
// nothing more; Ok() then tells the record's reader to fail as a whole. A field may be a small
// adapter (a temporary that reads into the record's own member) as well as the member itself.
class JsonObjectReader {
 public:
  JsonObjectReader(const JsonValue& json, JsonReadError& error);

  template <class T, class... Rules>
  JsonObjectReader& operator()(std::string_view name, T&& field, const Rules&... rules) {
    if (!_ok) return *this;
    const JsonValue* value = Find(name);
    if (!value || (value->is_null() && json_detail::kHasRule<RequiredRule, Rules...>)) {
      if constexpr (json_detail::kHasRule<RequiredRule, Rules...>) FailMissing(name);
      return *this;
    }
    std::optional<std::string> refused;
    ((refused = refused ? refused : json_detail::Refusal(*value, rules)), ...);
    if (refused) {
      Fail(name, std::move(*refused));
      return *this;
    }
    const std::size_t outer = _error.SetTextBound(json_detail::TextBoundOf(_error.Options().maxTextBytes, rules...));
    const bool read = JsonRead(*value, field, _error);
    _error.SetTextBound(outer);
    if (!read) {
      _error.AtMember(name);
      _ok = false;
    }
    return *this;
  }
  // The member as this reading finds members (null when it is absent, or null and read as absent);
  // for readers that look at a member themselves. The name counts as one the record lists.
  const JsonValue* Find(std::string_view name);
  // For readers that check a member themselves: fails the whole object at that member.
  void Fail(std::string_view name, std::string message);
  void FailMissing(std::string_view name);
  // Ends the reading of the object: when the options refuse unknown members, fails at the first
  // member no Find looked for.
  bool Finish();
  bool Ok() const { return _ok; }

 private:
  const JsonValue* _json;
  JsonReadError& _error;
  bool _ok;
  std::vector<std::string_view> _listed;  // kept only when unknown members are refused
};

// The visitor that writes a record's members into one object, in the order of the list.
class JsonObjectWriter {
 public:
  template <class T, class... Rules>
  JsonObjectWriter& operator()(std::string_view name, const T& value, const Rules&...) {
    if constexpr (json_detail::kHasRule<OmittedWhenEmptyRule, Rules...>)
      if (json_detail::IsEmptyValue(value)) return *this;
    _object[std::string(name)] = JsonWrite(value);
    return *this;
  }
  JsonOut Done() { return std::move(_object); }

 private:
  JsonOut _object = JsonOut::object();
};

// A text member that is not valid UTF-8 is written with replacement characters instead of failing
// the whole record.
template <class T>
std::string ToJsonText(const T& record) {
  return JsonWrite(record).dump(-1, ' ', false, JsonOut::error_handler_t::replace);
}

}  // namespace protocol
