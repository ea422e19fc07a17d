/*
 * Converts between ISO 8601 text and UtcTime, holding both directions to the years that four
 * digits can write. Parsing moves one position through the text with small readers that step
 * forward only on success, and gives nothing at the first mismatch. Formatting cannot fail: a time
 * out of range is written as the nearest one allowed. The offset a text was written with can be
 * kept beside the instant and given back to the second formatter.
 */
#include "protocol/DateTime.h"

#include <algorithm>
#include <cstdio>

namespace protocol {

namespace {

constexpr int kMaxFractionDigits = 7;

// Reads exactly count decimal digits at pos.
bool ReadDigits(std::string_view text, std::size_t& pos, int count, int& value) {
  // The length is checked before any character is read, so a text cut short fails here.
  if (pos + static_cast<std::size_t>(count) > text.size()) return false;
  value = 0;
  for (int i = 0; i < count; ++i) {
    const char c = text[pos + static_cast<std::size_t>(i)];
    // Signs and blanks fail too: "+5" is not a two-digit number.
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += static_cast<std::size_t>(count);
  return true;
}

// Steps over exactly this character and leaves pos alone otherwise. Case counts, so a lower-case
// "t" between date and time is refused.
bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// "Z", "+hh:mm", "+hhmm", "+hh" or nothing; east of UTC is positive.
bool ReadOffset(std::string_view text, std::size_t& pos, std::chrono::minutes& offset) {
  offset = std::chrono::minutes{0};
  if (pos == text.size()) return true;
  if (text[pos] == 'Z') {
    ++pos;
    return true;
  }
  if (text[pos] != '+' && text[pos] != '-') return false;
  const int sign = text[pos] == '-' ? -1 : 1;
  ++pos;
  int hours = 0;
  int minutes = 0;
  if (!ReadDigits(text, pos, 2, hours) || hours > 23) return false;
  // Once anything follows the hours, two minute digits must come: "+0530" passes, "+05:" fails.
  if (pos < text.size()) {
    if (text[pos] == ':') ++pos;
    if (!ReadDigits(text, pos, 2, minutes) || minutes > 59) return false;
  }
  // The sign covers hours and minutes together: "-05:30" gives -330, not -270.
  offset = std::chrono::minutes{sign * (hours * 60 + minutes)};
  return true;
}

// Seven fraction digits and "Z"; the caller keeps the time within the written years.
std::string FormatInRange(UtcTime time) {
  using namespace std::chrono;
  // Rounding down, not towards zero, keeps the time of day positive before 1970: one second before
  // the epoch is 1969-12-31 at 23:59:59.
  const auto dayStart = floor<days>(time);
  const year_month_day date{dayStart};
  const hh_mm_ss clock{time - dayStart};
  char buffer[40];
  // Six digits of microseconds and a literal 0 make the seventh digit: 123456 is written
  // ".1234560Z". The text is 28 characters, within the buffer.
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%06lld0Z", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()), static_cast<long long>(clock.subseconds().count()));
  return buffer;
}

}  // namespace

// "2024-03-01T01:30:00+02:00" gives 2024-02-29 23:30 UTC with an offset of 120 minutes.
std::optional<IsoDateTime> ParseIsoDateTimeAndOffset(std::string_view text) {
  using namespace std::chrono;
  std::size_t pos = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!ReadDigits(text, pos, 4, y) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, mo) ||
      !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, d) || !Expect(text, pos, 'T') ||
      !ReadDigits(text, pos, 2, h) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, mi) ||
      !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, s))
    return std::nullopt;
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // date.ok() catches a 30 February or a month 13. Hour 24 and a leap second written as 60 are
  // refused as well.
  if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;

  long long micros = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int digits = 0;
    long long tenthsOfMicros = 0;  // the fraction in units of 100 ns
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      if (++digits > kMaxFractionDigits) return std::nullopt;
      tenthsOfMicros = tenthsOfMicros * 10 + (text[pos] - '0');
      ++pos;
    }
    if (digits == 0) return std::nullopt;
    // Pads to seven digits so that the place value is right: ".5" becomes 5000000, then 500000
    // microseconds. The division drops a seventh digit: ".1234567" keeps 123456.
    for (int i = digits; i < kMaxFractionDigits; ++i) tenthsOfMicros *= 10;
    micros = tenthsOfMicros / 10;
  }
  minutes offset{0};
  // The offset must end the text; anything left over makes the whole text invalid.
  if (!ReadOffset(text, pos, offset) || pos != text.size()) return std::nullopt;

  // The written clock time, taken as if it were UTC until the offset is subtracted below.
  const auto local = sys_days{date} + hours{h} + minutes{mi} + seconds{s} + microseconds{micros};
  const UtcTime utc = time_point_cast<microseconds>(local - offset);
  // "9999-12-31T23:00:00-05:00" falls in the year 10000 in UTC, which no text in UTC can hold.
  if (utc < kEarliestDateTime || utc > kLatestDateTime) return std::nullopt;
  return IsoDateTime{utc, offset};
}

std::optional<UtcTime> ParseIsoDateTime(std::string_view text) {
  const auto parsed = ParseIsoDateTimeAndOffset(text);
  if (!parsed) return std::nullopt;
  return parsed->utc;
}

std::string FormatIsoDateTime(UtcTime time) { return FormatInRange(std::clamp(time, kEarliestDateTime, kLatestDateTime)); }

std::string FormatIsoDateTime(UtcTime time, std::chrono::minutes offset) {
  // The local time written and the instant it reads back as must both lie within the written years.
  const UtcTime earliest = std::max(kEarliestDateTime, kEarliestDateTime - offset);
  // At +02:00 the latest instant is two hours earlier, or its local time would fall in the year
  // 10000. At -05:00 it is the earliest bound that moves, by five hours.
  const UtcTime latest = std::min(kLatestDateTime, kLatestDateTime - offset);
  std::string text = FormatInRange(std::clamp(time, earliest, latest) + offset);
  text.pop_back();  // the "Z"
  if (const auto dot = text.find('.'); dot != std::string::npos) {
    const auto last = text.find_last_not_of('0');
    // ".5000000" becomes ".5", and an all-zero fraction goes together with its dot. The dot stops
    // the search, so the zeros of the seconds stay.
    text.erase(last == dot ? dot : last + 1);
  }
  const long long minutes = offset.count();
  // Splitting the positive amount keeps a minus out of both parts: -330 gives "-05:30". A zero
  // offset is written "+00:00", not "Z".
  const long long magnitude = minutes < 0 ? -minutes : minutes;
  const auto two = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  text += (minutes < 0 ? "-" : "+") + two(magnitude / 60) + ":" + two(magnitude % 60);
  return text;
}

}  // namespace protocol
