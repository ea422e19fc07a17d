#pragma once
// Date-times on the wire and in the stores, one reader and one writer for client and service: ISO
// 8601 text. Read: a date with a four-digit year, "T", a time with seconds and 0 to 7 fraction
// digits, then "Z", an offset east of UTC (+hh:mm, +hhmm or +hh) or nothing (taken as UTC).
// Written in UTC with seven fraction digits and "Z", e.g. "2027-01-01T00:00:00.0010000Z"; times are
// kept in microseconds, so the seventh digit is written as 0 and dropped when read.
//
// Only the instants from 0001-01-01T00:00:00Z to 9999-12-31T23:59:59.999999Z have such a text. A
// text whose offset carries it outside them is refused, and an instant outside them is written as
// the nearer end: whatever is written reads back.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

using UtcTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

inline constexpr UtcTime kEarliestDateTime{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};
inline constexpr UtcTime kLatestDateTime{std::chrono::sys_days{std::chrono::year{10000} / 1 / 1} -
                                         std::chrono::microseconds{1}};

struct IsoDateTime {
  UtcTime utc;
  std::chrono::minutes offset{0};  // of the text's local time from UTC; 0 for "Z" or none
};

// None for a text that is not such a date-time.
std::optional<IsoDateTime> ParseIsoDateTimeAndOffset(std::string_view text);
std::optional<UtcTime> ParseIsoDateTime(std::string_view text);

std::string FormatIsoDateTime(UtcTime time);
// The local time at that offset from UTC, the fraction without its trailing zeros (none when whole)
// and the offset as +hh:mm: "2027-01-01T01:00:00.25+01:00".
std::string FormatIsoDateTime(UtcTime time, std::chrono::minutes offset);

}  // namespace protocol
