/*
 * Tests JSON values against a type and a range and words the refusal. A check returns nothing when
 * the value passes. The text and number checks otherwise state the whole requirement, so a wrong
 * type and a value out of range read the same. Refusal puts the path in front of those words, and
 * Not supplies the offending value. No state is kept between calls.
 */
#include "checkedjson/CheckedJson.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace checkedjson {

namespace {

constexpr std::size_t kShownBytes = 40;

// An infinite end counts as open and is left out: 0 and kHighest give " from 0", 0 and 1 give "
// from 0 to 1".
std::string Bounds(double min, double max) {
  if (min == kLowest && max == kHighest) return "";
  if (max == kHighest) return " from " + NumberText(min);
  if (min == kLowest) return " of at most " + NumberText(max);
  return " from " + NumberText(min) + " to " + NumberText(max);
}

// Integers have no infinity, so the type's own extremes stand for open ends. Going through Bounds
// would round large limits, as a double holds whole numbers exactly only up to 2^53.
std::string WholeBounds(long long min, long long max) {
  constexpr long long kMin = std::numeric_limits<long long>::min();
  constexpr long long kMax = std::numeric_limits<long long>::max();
  if (min == kMin && max == kMax) return "";
  if (max == kMax) return " from " + std::to_string(min);
  if (min == kMin) return " of at most " + std::to_string(max);
  return " from " + std::to_string(min) + " to " + std::to_string(max);
}

std::string TextKind(bool nonEmpty, std::size_t maxBytes) {
  std::string kind = nonEmpty ? "must be a non-empty text" : "must be a text";
  if (maxBytes != kAnyCount) kind += " of at most " + std::to_string(maxBytes) + " bytes";
  return kind;
}

}  // namespace

std::string Refusal(std::string_view path, std::string_view fault) {
  if (path.empty()) return std::string(fault);
  return "\"" + std::string(path) + "\" " + std::string(fault);
}

std::string MemberPath(std::string_view path, std::string_view member) {
  if (path.empty()) return std::string(member);
  return std::string(path) + "." + std::string(member);
}

// Paths grow from the outside in: MemberPath of "" and "steps", then IndexPath with 2, then
// MemberPath with "at" give steps[2].at.
std::string IndexPath(std::string_view path, std::size_t index) {
  return std::string(path) + "[" + std::to_string(index) + "]";
}

Fault ObjectFault(const nlohmann::json& value) {
  if (value.is_object()) return std::nullopt;
  return "must be an object";
}

Fault ListFault(const nlohmann::json& value, std::size_t maxItems) {
  if (!value.is_array()) return "must be a list";
  // The default kAnyCount is the largest size_t, so no count exceeds it.
  return CountFault(value, maxItems);
}

Fault CountFault(const nlohmann::json& value, std::size_t maxItems) {
  // Other kinds pass: size() gives 1 for a number or a text, which a limit of 0 would refuse.
  if (!value.is_array() && !value.is_object()) return std::nullopt;
  return CountFault(value.size(), maxItems);
}

Fault CountFault(std::size_t count, std::size_t maxItems) {
  if (count <= maxItems) return std::nullopt;
  return "must hold at most " + std::to_string(maxItems) + (maxItems == 1 ? " entry" : " entries");
}

Fault TextFault(const nlohmann::json& value, std::size_t maxBytes) {
  // The type is tested first because get_ref throws on a mismatch. The size is in bytes, so a
  // two-byte UTF-8 character counts twice.
  if (!value.is_string() || value.get_ref<const std::string&>().size() > maxBytes) return TextKind(false, maxBytes);
  return std::nullopt;
}

Fault NonEmptyTextFault(const nlohmann::json& value, std::size_t maxBytes) {
  if (!value.is_string() || value.get_ref<const std::string&>().empty() ||
      value.get_ref<const std::string&>().size() > maxBytes)
    return TextKind(true, maxBytes);
  return std::nullopt;
}

Fault BoolFault(const nlohmann::json& value) {
  if (value.is_boolean()) return std::nullopt;
  return "must be true or false";
}

Fault NumberFault(const nlohmann::json& value, double min, double max) {
  if (value.is_number()) {
    const double number = value.get<double>();
    // With open bounds the comparisons alone would let infinity through.
    if (std::isfinite(number) && number >= min && number <= max) return std::nullopt;
  }
  return "must be " + NumberKind("a number", min, max);
}

Fault WholeNumberFault(const nlohmann::json& value, long long min, long long max) {
  bool within = false;
  // Tested first because is_number_integer is true for unsigned values too. The parser stores 3 as
  // unsigned and -3 as signed; 3.0 is a float and matches neither branch.
  if (value.is_number_unsigned()) {
    const auto number = value.get<unsigned long long>();
    // The sign of max is checked before the cast, since -1 would turn into the largest unsigned
    // value and admit every number. A min of 0 or less needs no comparison here.
    within = max >= 0 && number <= static_cast<unsigned long long>(max) &&
             (min <= 0 || number >= static_cast<unsigned long long>(min));
  } else if (value.is_number_integer()) {
    const auto number = value.get<long long>();
    within = number >= min && number <= max;
  }
  if (within) return std::nullopt;
  return "must be a whole number" + WholeBounds(min, max);
}

std::string NumberKind(std::string_view kind, double min, double max) { return std::string(kind) + Bounds(min, max); }

std::string NumberText(double value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminating zero, so the text ends at the pointer it returns.
  return std::string(text, written.ptr);
}

std::string Shown(const nlohmann::json& value) {
  // The default error handler would throw on invalid UTF-8; replace keeps a refusal printable. The
  // limit includes the quotes: a text of 50 letters dumps to 52 bytes and shows the first 40 and
  // "...".
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > kShownBytes) text = text.substr(0, kShownBytes) + "...";
  return text;
}

std::string Not(const nlohmann::json& value) { return ", not " + Shown(value); }

}  // namespace checkedjson
