#pragma once
// The building blocks of the one JSON codec that every record of the game uses. Each record has,
// in its own namespace, a reader `bool JsonRead(const JsonValue&, T&, JsonReadError&)` and a writer
// `JsonOut JsonWrite(const T&)`, both made from its one member list (JsonRecord.h); callers use the
// entry points of JsonText.h. Reading follows the backend's JSON library where it is forgiving: a member is matched
// by its exact name, else without regard to letter case; an absent member keeps the record's
// default; unknown members are ignored. It is strict where a wrong value would corrupt a record:
// wrong types, numbers out of range, undefined enumeration values and bad date-times are errors,
// and a null is only accepted where the record can hold none (optional values, texts, entries of
// lists of shared records). Writing keeps the members in declaration order and writes none as null.
//
//   Sections: errors · member lookup · values · templates (optional, list, map, enumeration) ·
//   adapters · object reader and writer
#include <charconv>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Scripts/Core/Data/Json/EnumInfo.h"
#include "Scripts/Core/Data/Json/JsonRecord.h"
#include "engine/Time.h"
#include "protocol/JsonMembers.h"

namespace game {

// ---- errors ----

// Why a read failed and where: "Items[2].Instances[0].TimeObtained: expected a date-time text".
class JsonReadError {
 public:
  bool Fail(std::string message);  // always false, so readers can `return error.Fail(...)`
  void AtMember(std::string_view name);
  void AtIndex(std::size_t index);
  std::string Text() const;

 private:
  void Prefix(std::string segment);
  std::string _path;
  std::string _message;
};

// ---- member lookup ----

// The contract's rule: the member of that exact name, else one whose name matches without regard
// to ASCII case.
using protocol::FindMember;

// ---- values ----

bool JsonRead(const JsonValue& json, bool& out, JsonReadError& error);
bool JsonRead(const JsonValue& json, int& out, JsonReadError& error);
bool JsonRead(const JsonValue& json, float& out, JsonReadError& error);
bool JsonRead(const JsonValue& json, double& out, JsonReadError& error);
bool JsonRead(const JsonValue& json, std::string& out, JsonReadError& error);  // null reads as ""
bool JsonRead(const JsonValue& json, engine::UtcTime& out, JsonReadError& error);

JsonOut JsonWrite(bool value);
JsonOut JsonWrite(int value);
JsonOut JsonWrite(float value);  // the float's shortest text: 0.4f is written 0.4
JsonOut JsonWrite(double value);
JsonOut JsonWrite(const std::string& value);
JsonOut JsonWrite(const char* value) = delete;  // would silently turn into a bool
JsonOut JsonWrite(engine::UtcTime value);

// ---- templates ----

template <class T>
bool JsonRead(const JsonValue& json, std::optional<T>& out, JsonReadError& error);
template <class T>
bool JsonRead(const JsonValue& json, std::vector<T>& out, JsonReadError& error);
template <class K, class V>
bool JsonRead(const JsonValue& json, std::map<K, V>& out, JsonReadError& error);
template <NamedEnum E>
bool JsonRead(const JsonValue& json, E& out, JsonReadError& error);

template <class T>
JsonOut JsonWrite(const std::optional<T>& value);
template <class T>
JsonOut JsonWrite(const std::vector<T>& value);
template <class K, class V>
JsonOut JsonWrite(const std::map<K, V>& value);
template <NamedEnum E>
JsonOut JsonWrite(E value);

namespace json_detail {
bool ReadInteger(const JsonValue& json, long long& out, JsonReadError& error);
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
  if (!json.is_array()) return error.Fail("expected a list");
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
  if (!json.is_object()) return error.Fail("expected an object");
  std::map<K, V> values;
  for (const auto& [text, item] : json.items()) {
    K key{};
    if (!json_detail::ReadMapKey(text, key)) return error.Fail("unknown key \"" + text + "\"");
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
    return error.Fail(std::to_string(raw) + " is no " + std::string(EnumInfo<E>::TypeName));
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

// The visitor that reads a record's members out of one object. After the first failure it reads
// nothing more; Ok() then tells the record's reader to fail as a whole. A field may be a small
// adapter (a temporary that reads into the record's own member) as well as the member itself.
class JsonObjectReader {
 public:
  JsonObjectReader(const JsonValue& json, JsonReadError& error);

  template <class T>
  JsonObjectReader& operator()(std::string_view name, T&& field) {
    if (!_ok) return *this;
    const JsonValue* value = FindMember(*_json, name);
    if (value && !JsonRead(*value, field, _error)) {
      _error.AtMember(name);
      _ok = false;
    }
    return *this;
  }
  const JsonValue* Find(std::string_view name) const { return _ok ? FindMember(*_json, name) : nullptr; }
  // For readers that check a member themselves: fails the whole object at that member.
  void Fail(std::string_view name, std::string message);
  bool Ok() const { return _ok; }

 private:
  const JsonValue* _json;
  JsonReadError& _error;
  bool _ok;
};

// The visitor that writes a record's members into one object, in the order of the list.
class JsonObjectWriter {
 public:
  template <class T>
  JsonObjectWriter& operator()(std::string_view name, const T& value) {
    _object[std::string(name)] = JsonWrite(value);
    return *this;
  }
  JsonOut Done() { return std::move(_object); }

 private:
  JsonOut _object = JsonOut::object();
};

}  // namespace game
