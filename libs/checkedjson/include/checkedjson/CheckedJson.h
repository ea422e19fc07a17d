#pragma once
// The checks every reader of outside JSON makes of a value, worded one way: a refusal names the
// value's path in quotes and says what the value must be, and what it was where that helps:
//   "steps[2].at" must be a number from 0
//   "location.enabled" must be true or false, not "no"
// A check gives the fault (the words after the path) or nothing; each reader fails its own way
// (a return value, an exception of its layer) with the refusal's text.
#include <cstddef>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace checkedjson {

// What is wrong with a value, to follow its path: "must be a text".
using Fault = std::optional<std::string>;

inline constexpr std::size_t kAnyCount = std::numeric_limits<std::size_t>::max();
inline constexpr double kLowest = -std::numeric_limits<double>::infinity();
inline constexpr double kHighest = std::numeric_limits<double>::infinity();

// A member that must be there and is not (or is null where null stands for nothing).
inline constexpr const char* kMissing = "is missing";

// The refusal's text: "\"path\" fault"; at the top of a document (no path) the fault alone.
std::string Refusal(std::string_view path, std::string_view fault);
// The path of a member or an entry below path: "a.b", "a[2]"; below the top, the name alone.
std::string MemberPath(std::string_view path, std::string_view member);
std::string IndexPath(std::string_view path, std::size_t index);

Fault ObjectFault(const nlohmann::json& value);  // "must be an object"
// "must be a list"; "must hold at most 64 entries"
Fault ListFault(const nlohmann::json& value, std::size_t maxItems = kAnyCount);
// A list or an object of more entries: "must hold at most 64 entries".
Fault CountFault(const nlohmann::json& value, std::size_t maxItems);
Fault CountFault(std::size_t count, std::size_t maxItems);  // the entries counted already
// "must be a text"; "must be a text of at most 128 bytes"
Fault TextFault(const nlohmann::json& value, std::size_t maxBytes = kAnyCount);
// "must be a non-empty text" (and the bound, as above)
Fault NonEmptyTextFault(const nlohmann::json& value, std::size_t maxBytes = kAnyCount);
Fault BoolFault(const nlohmann::json& value);  // "must be true or false"
// A finite number within [min, max]: "must be a number", "must be a number from 0 to 1".
Fault NumberFault(const nlohmann::json& value, double min = kLowest, double max = kHighest);
// A whole number within [min, max]: "must be a whole number", "... from 1 to 99", "... from 0".
Fault WholeNumberFault(const nlohmann::json& value, long long min = std::numeric_limits<long long>::min(),
                       long long max = std::numeric_limits<long long>::max());

// The words of those faults, for readers that check a value of their own kind the same way.
std::string NumberKind(std::string_view kind, double min, double max);  // "a number from 0 to 1"
std::string NumberText(double value);  // as short as it can be written: 50, 0.5, 1e+09
// The value as written in a refusal ("\"no\"", "33.5"), cut short when long.
std::string Shown(const nlohmann::json& value);
// ", not <the value>", to follow a fault of kind.
std::string Not(const nlohmann::json& value);

}  // namespace checkedjson
