#include "protocol/JsonCodec.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "protocol/Text.h"

namespace protocol {

namespace {

// Halfway between the largest float and the next power of two: every double below it in size
// rounds to a finite float, and the shortest text of the largest float ("3.4028235e+38") lies
// above the largest float itself.
constexpr double kFloatRoundsFinite = 0x1.ffffffp127;

// A bound as short as it can be written: 50, 0.5, 1e+09.
std::string NumberText(double value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

}  // namespace

// ---- errors ----

bool JsonReadError::Fail(std::string message) {
  _message = std::move(message);
  _path.clear();
  return false;
}

void JsonReadError::Prefix(std::string segment) {
  if (!_path.empty() && _path.front() != '[') segment += '.';
  _path = segment + _path;
}

void JsonReadError::AtMember(std::string_view name) { Prefix(std::string(name)); }
void JsonReadError::AtIndex(std::size_t index) { Prefix("[" + std::to_string(index) + "]"); }

std::string JsonReadError::Text() const { return _path.empty() ? _message : _path + ": " + _message; }

// ---- values ----

namespace json_detail {

bool ReadInteger(const JsonValue& json, long long& out, JsonReadError& error) {
  if (json.is_number_unsigned()) {
    const auto value = json.get<unsigned long long>();
    if (value > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
      return error.Fail("integer out of range");
    out = static_cast<long long>(value);
    return true;
  }
  if (!json.is_number_integer()) return error.Fail("expected an integer");
  out = json.get<long long>();
  return true;
}

bool ReadMapKey(const std::string& text, std::string& out) {
  out = text;
  return true;
}

std::optional<std::string> Refusal(const JsonValue& value, RequiredRule) {
  if (value.is_string() && value.get_ref<const std::string&>().empty()) return "expected a non-empty text";
  return std::nullopt;
}

std::optional<std::string> Refusal(const JsonValue& value, MaxItems rule) {
  if ((value.is_array() || value.is_object()) && value.size() > rule.items)
    return "expected at most " + std::to_string(rule.items) + (rule.items == 1 ? " entry" : " entries");
  return std::nullopt;
}

std::optional<std::string> Refusal(const JsonValue& value, Range rule) {
  const auto outside = [&](const JsonValue& number) {
    if (!number.is_number()) return false;
    const double v = number.get<double>();
    return !(v >= rule.min && v <= rule.max);
  };
  const bool refused =
      value.is_array() ? std::any_of(value.begin(), value.end(), outside) : outside(value);
  if (!refused) return std::nullopt;
  return "expected a number from " + NumberText(rule.min) + " to " + NumberText(rule.max);
}

}  // namespace json_detail

bool JsonRead(const JsonValue& json, bool& out, JsonReadError& error) {
  if (!json.is_boolean()) return error.Fail("expected true or false");
  out = json.get<bool>();
  return true;
}

bool JsonRead(const JsonValue& json, int& out, JsonReadError& error) {
  long long value = 0;
  if (!json_detail::ReadInteger(json, value, error)) return false;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return error.Fail("integer out of range");
  out = static_cast<int>(value);
  return true;
}

bool JsonRead(const JsonValue& json, std::int64_t& out, JsonReadError& error) {
  long long value = 0;
  if (!json_detail::ReadInteger(json, value, error)) return false;
  out = static_cast<std::int64_t>(value);
  return true;
}

bool JsonRead(const JsonValue& json, float& out, JsonReadError& error) {
  double value = 0;
  if (!JsonRead(json, value, error)) return false;
  if (std::fabs(value) >= kFloatRoundsFinite) return error.Fail("number out of range");
  out = static_cast<float>(value);
  return true;
}

bool JsonRead(const JsonValue& json, double& out, JsonReadError& error) {
  if (!json.is_number()) return error.Fail("expected a number");
  out = json.get<double>();
  if (!std::isfinite(out)) return error.Fail("number out of range");
  return true;
}

bool JsonRead(const JsonValue& json, std::string& out, JsonReadError& error) {
  if (json.is_null()) {
    // A reading that takes a null member as absent never meets one here, only in a list or map.
    if (error.Options().nullIsAbsent) return error.Fail("expected a text");
    out.clear();
    return true;
  }
  if (!json.is_string()) return error.Fail("expected a text");
  const auto& text = json.get_ref<const std::string&>();
  if (error.TextBound() && text.size() > error.TextBound())
    return error.Fail("expected a text of at most " + std::to_string(error.TextBound()) + " bytes");
  out = text;
  return true;
}

bool JsonRead(const JsonValue& json, UtcTime& out, JsonReadError& error) {
  if (!json.is_string()) return error.Fail("expected a date-time text");
  const auto time = ParseIsoDateTime(json.get_ref<const std::string&>());
  if (!time) return error.Fail("\"" + json.get<std::string>() + "\" is no ISO 8601 date-time");
  out = *time;
  return true;
}

bool JsonRead(const JsonValue& json, RawJson& out, JsonReadError&) {
  out = RawJson(json);
  return true;
}

JsonOut JsonWrite(bool value) { return value; }
JsonOut JsonWrite(int value) { return value; }
JsonOut JsonWrite(std::int64_t value) { return value; }

JsonOut JsonWrite(float value) {
  // As a double the float would print all its binary digits (0.4000000059604645); the double
  // nearest to the float's shortest text prints that text and reads back as the same float.
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = value;
  std::from_chars(text, written.ptr, shortest);
  return shortest;
}

JsonOut JsonWrite(double value) { return value; }
JsonOut JsonWrite(const std::string& value) { return value; }
JsonOut JsonWrite(UtcTime value) { return FormatIsoDateTime(value); }
JsonOut JsonWrite(const RawJson& value) { return JsonOut(value.Value()); }

// ---- object reader ----

JsonObjectReader::JsonObjectReader(const JsonValue& json, JsonReadError& error)
    : _json(&json), _error(error), _ok(json.is_object()) {
  if (!_ok) error.Fail("expected an object");
}

const JsonValue* JsonObjectReader::Find(std::string_view name) {
  if (!_ok) return nullptr;
  const JsonReadOptions& options = _error.Options();
  if (options.refuseUnknown) _listed.push_back(name);
  const JsonValue* value = nullptr;
  if (options.exactNames) {
    const auto found = _json->find(name);
    value = found == _json->end() ? nullptr : &*found;
  } else {
    value = FindMember(*_json, name);
  }
  if (value && value->is_null() && options.nullIsAbsent) return nullptr;
  return value;
}

void JsonObjectReader::Fail(std::string_view name, std::string message) {
  if (!_ok) return;
  _error.Fail(std::move(message));
  _error.AtMember(name);
  _ok = false;
}

bool JsonObjectReader::Finish() {
  if (!_ok || !_error.Options().refuseUnknown) return _ok;
  const bool exact = _error.Options().exactNames;
  for (auto it = _json->begin(); it != _json->end(); ++it) {
    const std::string& key = it.key();
    const bool listed = std::any_of(_listed.begin(), _listed.end(), [&](std::string_view name) {
      return exact ? key == name : EqualsIgnoringCase(key, name);
    });
    if (!listed) {
      _error.Fail("unknown member \"" + key + "\"");
      _ok = false;
      return false;
    }
  }
  return true;
}

}  // namespace protocol
