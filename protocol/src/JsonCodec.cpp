/*
 * Converts single JSON values to and from C++ types and looks up an object's members for the
 * record readers. A failed read returns false and leaves its message in the JsonReadError; each
 * enclosing level then puts its member name or list index in front, so the path grows from the
 * inside out. The options carried by that error object decide how nulls, unknown members and
 * letter case are treated. JsonObjectReader keeps its first failure and ignores later ones, and
 * its Finish belongs after the last lookup.
 */
#include "protocol/JsonCodec.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "checkedjson/CheckedJson.h"
#include "protocol/FloatText.h"
#include "protocol/Text.h"

namespace protocol {

namespace {

// Halfway between the largest float and the next power of two: every double below it in size
// rounds to a finite float, and the shortest text of the largest float ("3.4028235e+38") lies
// above the largest float itself.
constexpr double kFloatRoundsFinite = 0x1.ffffffp127;

}  // namespace

// Prints the shortest text that reads back as the same float, then parses that text as a double,
// so 0.4f becomes 0.4. The text has no terminating zero, so parsing stops at the end that to_chars
// reported.
double AsWritten(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = value;
  std::from_chars(text, written.ptr, shortest);
  return shortest;
}

// ---- errors ----

bool JsonReadError::Fail(std::string message) {
  // Clearing the path drops the place of an earlier failure, so Fail has to come before AtMember
  // and AtIndex. The constant false lets a reader fail and return in one statement.
  _message = std::move(message);
  _path.clear();
  return false;
}

// A dot is added only before a member name, not before an index. A failure at "x", then
// AtIndex(2), then AtMember("items") gives "x", "[2].x" and "items[2].x".
void JsonReadError::Prefix(std::string segment) {
  if (!_path.empty() && _path.front() != '[') segment += '.';
  _path = segment + _path;
}

void JsonReadError::AtMember(std::string_view name) { Prefix(std::string(name)); }
void JsonReadError::AtIndex(std::size_t index) { Prefix("[" + std::to_string(index) + "]"); }

std::string JsonReadError::Text() const { return checkedjson::Refusal(_path, _message); }

// Joins the outer place to the path by the same dot rule as Prefix, but on a copy, so the stored
// path stays as it was.
std::string JsonReadError::TextWithin(std::string_view within) const {
  std::string path(within);
  if (!path.empty() && !_path.empty() && _path.front() != '[') path += '.';
  return checkedjson::Refusal(path + _path, _message);
}

// ---- values ----

namespace json_detail {

bool ReadInteger(const JsonValue& json, long long& out, JsonReadError& error) {
  // The check comes first because get would cut a fraction down to a whole number without
  // complaint. On failure out is left untouched.
  if (auto fault = checkedjson::WholeNumberFault(json)) return error.Fail(std::move(*fault));
  out = json.get<long long>();
  return true;
}

bool CheckList(const JsonValue& json, JsonReadError& error) {
  auto fault = checkedjson::ListFault(json);
  return !fault || error.Fail(std::move(*fault));
}

bool CheckObject(const JsonValue& json, JsonReadError& error) {
  auto fault = checkedjson::ObjectFault(json);
  return !fault || error.Fail(std::move(*fault));
}

bool ReadMapKey(const std::string& text, std::string& out) {
  out = text;
  return true;
}

// Only a text can break this rule; a value of another kind, null included, passes here.
std::optional<std::string> Refusal(const JsonValue& value, RequiredRule) {
  if (value.is_string()) return checkedjson::NonEmptyTextFault(value);
  return std::nullopt;
}

std::optional<std::string> Refusal(const JsonValue& value, MaxItems rule) {
  return checkedjson::CountFault(value, rule.items);
}

std::optional<std::string> Refusal(const JsonValue& value, Range rule) {
  // A value of another kind is refused by the member's own reader.
  const auto outside = [&](const JsonValue& number) {
    return number.is_number() && checkedjson::NumberFault(number, rule.min, rule.max);
  };
  // For a list the range applies to its elements, and one outside it refuses the whole list. The
  // message names the range, not the element.
  const bool refused =
      value.is_array() ? std::any_of(value.begin(), value.end(), outside) : outside(value);
  if (!refused) return std::nullopt;
  return "must be " + checkedjson::NumberKind("a number", rule.min, rule.max);
}

}  // namespace json_detail

bool JsonRead(const JsonValue& json, bool& out, JsonReadError& error) {
  if (auto fault = checkedjson::BoolFault(json)) return error.Fail(std::move(*fault));
  out = json.get<bool>();
  return true;
}

bool JsonRead(const JsonValue& json, int& out, JsonReadError& error) {
  // The type's own bounds are named only for a whole number outside them.
  auto fault = checkedjson::WholeNumberFault(json);
  // 3000000000 is a whole number but above 2147483647, so it is this second check that refuses it.
  if (!fault) fault = checkedjson::WholeNumberFault(json, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (fault) return error.Fail(std::move(*fault));
  out = json.get<int>();
  return true;
}

bool JsonRead(const JsonValue& json, std::int64_t& out, JsonReadError& error) {
  // std::int64_t is long on some platforms and long long on others, so the value is read as long
  // long and then converted.
  long long value = 0;
  if (!json_detail::ReadInteger(json, value, error)) return false;
  out = static_cast<std::int64_t>(value);
  return true;
}

bool JsonRead(const JsonValue& json, float& out, JsonReadError& error) {
  double value = 0;
  if (!JsonRead(json, value, error)) return false;
  // The limit is not the largest float itself: 3.4028235e+38 lies slightly above that, yet passes
  // and rounds back to it, while 3.5e+38 is refused. Without the test the cast below could leave
  // the range of float.
  if (std::fabs(value) >= kFloatRoundsFinite)
    return error.Fail("must be " + checkedjson::NumberKind("a number", -AsWritten(std::numeric_limits<float>::max()),
                                                           AsWritten(std::numeric_limits<float>::max())));
  out = static_cast<float>(value);
  return true;
}

bool JsonRead(const JsonValue& json, double& out, JsonReadError& error) {
  if (auto fault = checkedjson::NumberFault(json)) return error.Fail(std::move(*fault));
  out = json.get<double>();
  return true;
}

bool JsonRead(const JsonValue& json, std::string& out, JsonReadError& error) {
  if (json.is_null()) {
    // A reading that takes a null member as absent never meets one here, only in a list or map.
    if (error.Options().nullIsAbsent) return error.Fail(*checkedjson::TextFault(json));
    // Under the other readings a null becomes an empty text, and JsonWrite then gives it back as
    // "" rather than null.
    out.clear();
    return true;
  }
  // A bound of 0 means that none was set, not that the text must be empty.
  const std::size_t bound = error.TextBound() ? error.TextBound() : checkedjson::kAnyCount;
  if (auto fault = checkedjson::TextFault(json, bound)) return error.Fail(std::move(*fault));
  out = json.get<std::string>();
  return true;
}

bool JsonRead(const JsonValue& json, UtcTime& out, JsonReadError& error) {
  // get_ref throws on a value that is not a string, so the kind is tested before the text is
  // parsed.
  if (!json.is_string()) return error.Fail("must be a date-time text");
  const auto time = ParseIsoDateTime(json.get_ref<const std::string&>());
  if (!time) return error.Fail("must be an ISO 8601 date-time" + checkedjson::Not(json));
  out = *time;
  return true;
}

// Any JSON value is accepted, null included, so this reader cannot fail. It keeps its own copy,
// independent of the document being read.
bool JsonRead(const JsonValue& json, RawJson& out, JsonReadError&) {
  out = RawJson(json);
  return true;
}

JsonOut JsonWrite(bool value) { return value; }
JsonOut JsonWrite(int value) { return value; }
JsonOut JsonWrite(std::int64_t value) { return value; }

JsonOut JsonWrite(float value) {
  // As a double the float would print all its binary digits (0.4000000059604645).
  return AsWritten(value);
}

JsonOut JsonWrite(double value) { return value; }
JsonOut JsonWrite(const std::string& value) { return value; }
JsonOut JsonWrite(UtcTime value) { return FormatIsoDateTime(value); }
JsonOut JsonWrite(const RawJson& value) { return JsonOut(value.Value()); }

// ---- object reader ----

JsonObjectReader::JsonObjectReader(const JsonValue& json, JsonReadError& error)
    : _json(&json), _error(error), _ok(json.is_object()) {
  // With _ok false from the start, Find returns null and Fail does nothing, so this message
  // survives until the caller looks at it.
  if (!_ok) error.Fail(*checkedjson::ObjectFault(json));
}

const JsonValue* JsonObjectReader::Find(std::string_view name) {
  if (!_ok) return nullptr;
  const JsonReadOptions& options = _error.Options();
  // The name is noted before the lookup, so it counts as listed even when the member is absent or
  // null.
  if (options.refuseUnknown) _listed.push_back(name);
  const JsonValue* value = nullptr;
  if (options.exactNames) {
    const auto found = _json->find(name);
    value = found == _json->end() ? nullptr : &*found;
  } else {
    value = FindMember(*_json, name);
  }
  // With nullIsAbsent the caller gets the same null pointer for a null member as for one that is
  // not there.
  if (value && value->is_null() && options.nullIsAbsent) return nullptr;
  return value;
}

// The first failure wins: once _ok is false, later calls change neither message nor path.
void JsonObjectReader::Fail(std::string_view name, std::string message) {
  if (!_ok) return;
  _error.Fail(std::move(message));
  _error.AtMember(name);
  _ok = false;
}

void JsonObjectReader::FailMissing(std::string_view name) { Fail(name, checkedjson::kMissing); }

// Without refuseUnknown this only reports whether the reading succeeded. With it, each key of the
// object must match a name already passed to Find, so calling it too early would refuse members
// not yet looked up.
bool JsonObjectReader::Finish() {
  if (!_ok || !_error.Options().refuseUnknown) return _ok;
  const bool exact = _error.Options().exactNames;
  for (auto it = _json->begin(); it != _json->end(); ++it) {
    const std::string& key = it.key();
    const bool listed = std::any_of(_listed.begin(), _listed.end(), [&](std::string_view name) {
      // Names are compared in the same way as in Find; otherwise a key accepted there under
      // another letter case would be refused here.
      return exact ? key == name : EqualsIgnoringCase(key, name);
    });
    if (!listed) {
      _error.Fail("is not a member of the record");
      _error.AtMember(key);
      _ok = false;
      return false;
    }
  }
  return true;
}

}  // namespace protocol
