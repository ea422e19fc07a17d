/*
 * Checks the conversion between ISO date-time text and UTC instants in both directions. Expected
 * instants come from the chrono calendar through Utc, not from the parser, so reading and writing
 * are each tested on their own before the last test feeds one into the other. Reading yields whole
 * microseconds plus the offset the text named; writing gives either seven fraction digits and a Z,
 * or a local time with its offset. The years 1 and 9999 bound both directions: reading refuses
 * what lies outside them in UTC, while writing moves it to the nearer end.
 */
#include "protocol/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using protocol::UtcTime;

// The sum starts from sys_days, so it is counted in microseconds and not in the system clock's own
// unit. A signed 64-bit count of nanoseconds from 1970 ends in the year 2262, long before the year
// 9999 used below.
UtcTime Utc(int y, unsigned mo, unsigned d, int h, int mi, int s, long long micros = 0) {
  return time_point_cast<microseconds>(sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s} +
                                       microseconds{micros});
}

TEST(DateTime, ReadsUtcOffsetsAndUpToSevenFractionDigits) {
  const UtcTime noon = Utc(2024, 3, 1, 12, 30, 45);
  struct Case {
    std::string text;
    UtcTime expected;
    minutes offset{0};
  };
  // The offset is taken off the local time: 14:30:45+02:00 is 12:30:45 UTC, and 07:00:45-05:30
  // reaches the same instant by adding five and a half hours.
  const std::vector<Case> cases{
      {"2024-03-01T12:30:45Z", noon},
      {"2024-03-01T12:30:45", noon},  // no zone: UTC
      {"2024-03-01T14:30:45+02:00", noon, hours(2)},
      {"2024-03-01T14:30:45+0200", noon, hours(2)},
      {"2024-03-01T14:30:45+02", noon, hours(2)},
      {"2024-03-01T07:00:45-05:30", noon, -minutes(330)},
      {"2024-03-02T00:30:45+12:00", noon, hours(12)},  // the offset moves the day back
      {"2024-03-01T12:30:45.5Z", noon + milliseconds(500)},
      {"2024-03-01T12:30:45.123Z", noon + milliseconds(123)},
      {"2024-03-01T12:30:45.123456Z", noon + microseconds(123456)},
      {"2024-03-01T12:30:45.1234567Z", noon + microseconds(123456)},  // the 100 ns digit is not kept
      {"2024-03-01T12:30:45.0000001Z", noon},
      {"2024-02-29T00:00:00Z", Utc(2024, 2, 29, 0, 0, 0)},
      {"1969-12-31T23:59:59.999999Z", Utc(1970, 1, 1, 0, 0, 0) - microseconds(1)},
      {"0001-01-01T00:00:00Z", Utc(1, 1, 1, 0, 0, 0)},
      {"9999-12-31T23:59:59.9999999Z", Utc(9999, 12, 31, 23, 59, 59, 999999)},
      {"0001-01-01T00:00:00-01:00", Utc(1, 1, 1, 1, 0, 0), -hours(1)},
      {"9999-12-31T23:59:59+01:00", Utc(9999, 12, 31, 22, 59, 59), hours(1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto time = protocol::ParseIsoDateTimeAndOffset(c.text);
    ASSERT_TRUE(time.has_value());
    EXPECT_EQ(time->utc, c.expected);
    EXPECT_EQ(time->offset, c.offset);
    // The reading without an offset must give the same instant. An empty optional equals no value,
    // so a refusal would fail here too.
    EXPECT_EQ(protocol::ParseIsoDateTime(c.text), c.expected);
  }
}

TEST(DateTime, RefusesTextThatIsNoDateTime) {
  for (const std::string text :
       {"", "2024-03-01", "2024-03-01 12:30:45Z", "2024-03-01t12:30:45Z", "2023-02-29T00:00:00Z", "2024-13-01T00:00:00Z",
        "2024-04-31T00:00:00Z", "2024-03-01T24:00:00Z", "2024-03-01T12:60:00Z", "2024-03-01T12:30:60Z",
        "2024-03-01T12:30Z", "2024-03-01T12:30:45.Z", "2024-03-01T12:30:45.12345678Z", "2024-03-01T12:30:45+24:00",
        "2024-03-01T12:30:45+02:", "2024-03-01T12:30:45Zjunk", "0000-01-01T00:00:00Z", "+2024-03-01T12:30:45Z",
        "2024-3-1T12:30:45Z"}) {
    EXPECT_FALSE(protocol::ParseIsoDateTime(text).has_value()) << text;
  }
}

// A text whose offset carries it out of the years 1 to 9999 in UTC could be read but never written
// back in a form that reads again.
TEST(DateTime, RefusesATextWhoseOffsetCarriesItOutOfTheWrittenYears) {
  // The first text is 04:00 on 1 January 10000 in UTC, the third 23:59 on the last day of year 0.
  // The fourth misses the year 1 by a single microsecond.
  for (const std::string text : {"9999-12-31T23:00:00-05:00", "9999-12-31T23:59:59.9999999-00:01",
                                 "0001-01-01T00:00:00+00:01", "0001-01-01T04:59:59.999999+05:00"}) {
    EXPECT_FALSE(protocol::ParseIsoDateTime(text).has_value()) << text;
  }
}

TEST(DateTime, WritesUtcWithSevenFractionDigits) {
  EXPECT_EQ(protocol::FormatIsoDateTime(Utc(2024, 3, 1, 12, 30, 45)), "2024-03-01T12:30:45.0000000Z");
  EXPECT_EQ(protocol::FormatIsoDateTime(Utc(2024, 3, 1, 12, 30, 45, 123456)), "2024-03-01T12:30:45.1234560Z");
  // The count is -1 here, so the seconds must be rounded down, not towards zero, for the text to
  // fall in the last second of 1969.
  EXPECT_EQ(protocol::FormatIsoDateTime(Utc(1970, 1, 1, 0, 0, 0) - microseconds(1)), "1969-12-31T23:59:59.9999990Z");
}

TEST(DateTime, WritesALocalTimeWithItsOffsetAndNoTrailingZeros) {
  const UtcTime noon = Utc(2027, 1, 1, 12, 0, 0);
  EXPECT_EQ(protocol::FormatIsoDateTime(noon, hours(1)), "2027-01-01T13:00:00+01:00");
  // 12:00 less 5:30 is 06:30, and the 250 ms lose their last zero to become .25.
  EXPECT_EQ(protocol::FormatIsoDateTime(noon + milliseconds(250), -minutes(330)), "2027-01-01T06:30:00.25-05:30");
  EXPECT_EQ(protocol::FormatIsoDateTime(noon, minutes(0)), "2027-01-01T12:00:00+00:00");
}

// Every instant written reads back as itself, or, outside the instants its text can hold, as the
// nearer of them, whose text reads back too. A local text holds fewer of them: its local time must
// lie within the years as well.
TEST(DateTime, WhatIsWrittenReadsBack) {
  struct Case {
    UtcTime time;
    UtcTime readsAs;  // in UTC
  };
  const UtcTime first = Utc(1, 1, 1, 0, 0, 0);
  const UtcTime last = Utc(9999, 12, 31, 23, 59, 59, 999999);
  const std::vector<Case> cases{
      {first, first},
      {last, last},
      {Utc(1970, 1, 1, 0, 0, 0), Utc(1970, 1, 1, 0, 0, 0)},
      {Utc(2031, 12, 31, 23, 59, 59, 999999), Utc(2031, 12, 31, 23, 59, 59, 999999)},
      {first - microseconds(1), first},
      {last + microseconds(1), last},
      {UtcTime::min(), first},
      {UtcTime::max(), last},
  };
  for (const auto& c : cases) {
    const std::string utcText = protocol::FormatIsoDateTime(c.time);
    SCOPED_TRACE(utcText);
    EXPECT_EQ(protocol::ParseIsoDateTime(utcText), c.readsAs);
    for (const minutes offset : {minutes(0), minutes(14 * 60), minutes(-14 * 60), minutes(-330)}) {
      const std::string localText = protocol::FormatIsoDateTime(c.time, offset);
      SCOPED_TRACE(localText);
      const auto local = protocol::ParseIsoDateTimeAndOffset(localText);
      ASSERT_TRUE(local.has_value());
      EXPECT_EQ(local->offset, offset);
      // An instant at an end can move by the whole offset: the first instant at -14:00 would be
      // local time in year 0, so the text holds 0001-01-01T00:00:00-14:00, which is 14:00 UTC.
      EXPECT_LE(std::chrono::abs(local->utc - c.readsAs), hours(14));
      // More than 14 hours inside both ends no offset used here reaches a bound, so the instant
      // must come back exactly.
      if (c.readsAs > first + hours(14) && c.readsAs < last - hours(14)) {
        EXPECT_EQ(local->utc, c.time);
      }
      // Moved or not, the instant read must give the same text when written again.
      EXPECT_EQ(protocol::FormatIsoDateTime(local->utc, offset), localText);
    }
  }
}

}  // namespace
