#include "Scripts/Core/Data/Json/JsonCodec.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include "protocol/DateTime.h"

namespace game {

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

bool JsonRead(const JsonValue& json, float& out, JsonReadError& error) {
  double value = 0;
  if (!JsonRead(json, value, error)) return false;
  if (std::fabs(value) > FLT_MAX) return error.Fail("number out of range");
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
    out.clear();
    return true;
  }
  if (!json.is_string()) return error.Fail("expected a text");
  out = json.get<std::string>();
  return true;
}

bool JsonRead(const JsonValue& json, engine::UtcTime& out, JsonReadError& error) {
  if (!json.is_string()) return error.Fail("expected a date-time text");
  const auto time = protocol::ParseIsoDateTime(json.get_ref<const std::string&>());
  if (!time) return error.Fail("\"" + json.get<std::string>() + "\" is no ISO 8601 date-time");
  out = *time;
  return true;
}

JsonOut JsonWrite(bool value) { return value; }
JsonOut JsonWrite(int value) { return value; }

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
JsonOut JsonWrite(engine::UtcTime value) { return protocol::FormatIsoDateTime(value); }

// ---- object reader ----

JsonObjectReader::JsonObjectReader(const JsonValue& json, JsonReadError& error)
    : _json(&json), _error(error), _ok(json.is_object()) {
  if (!_ok) error.Fail("expected an object");
}

void JsonObjectReader::Fail(std::string_view name, std::string message) {
  if (!_ok) return;
  _error.Fail(std::move(message));
  _error.AtMember(name);
  _ok = false;
}

}  // namespace game
