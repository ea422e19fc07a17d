// The contract's codec: the readings' options, the member rules, and numbers and date-times at
// their edges written back so that they read again as the same values.
#include "protocol/JsonCodec.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/JsonRecordCodec.h"
#include "protocol/Requests.h"

namespace protocol {

// A small record that brings the member rules together, so that the readings below do not depend
// on the contract's own records.
struct Sample {
  std::string Name;
  int Count = 0;
  std::vector<std::string> Keys;
  std::optional<std::string> Note;
};

// The list gives both the rules for reading and the order in which members are written. For Note,
// empty means no value: an optional that holds "" is still written, as the writing test below
// shows.
void Members(auto& visit, RecordOf<Sample> auto& r) {
  visit("Name", r.Name, kRequired, MaxBytes{8});
  visit("Count", r.Count, Range{1, 50});
  visit("Keys", r.Keys, MaxItems{2}, kOmittedWhenEmpty);
  visit("Note", r.Note, kOmittedWhenEmpty);
}
ORBITSNARE_JSON_RECORD(Sample)
ORBITSNARE_JSON_RECORD_CODEC(Sample)

}  // namespace protocol

namespace {

using nlohmann::json;
using protocol::JsonReadError;
using protocol::JsonReadOptions;
using protocol::kStrictReading;

// The reading's error text, or "" when it read.
template <class T>
std::string Refusal(const json& value, JsonReadOptions options = {}) {
  // Value-initialised, so that a bare int or float starts at zero; the tests of numbers use this
  // helper without a record, and their error texts then name no member.
  T record{};
  JsonReadError error(options);
  return JsonRead(value, record, error) ? std::string() : error.Text();
}

struct Reading {
  const char* name;
  json value;
  JsonReadOptions options;
  std::string refusal;  // "" when it reads
};
void PrintTo(const Reading& c, std::ostream* out) { *out << c.name; }

class SampleReadings : public ::testing::TestWithParam<Reading> {};

TEST_P(SampleReadings, HoldTheRulesOfTheListAndTheOptionsOfTheReading) {
  // The whole text is compared, so a reading refused for another reason than the expected one
  // fails as well.
  EXPECT_EQ(Refusal<protocol::Sample>(GetParam().value, GetParam().options), GetParam().refusal);
}

// By default names match in any case, unknown members are passed over and a null text in a list is
// taken; the strict reading refuses all three. A null for a member that is not required is
// accepted even strictly, while a required one counts as missing. Keys sets a bound on its entries
// but none on their length, so the 513-byte key meets the strict reading's own limit of 512.
INSTANTIATE_TEST_SUITE_P(
    Cases, SampleReadings,
    ::testing::Values(
        Reading{"whole", {{"Name", "a"}, {"Count", 3}, {"Keys", {"x"}}}, {}, ""},
        Reading{"names_in_another_case", {{"name", "a"}, {"COUNT", 3}}, {}, ""},
        Reading{"names_in_another_case_strictly", {{"name", "a"}}, kStrictReading, "\"Name\" is missing"},
        Reading{"an_unknown_member", {{"Name", "a"}, {"Extra", 1}}, {}, ""},
        Reading{"an_unknown_member_strictly", {{"Name", "a"}, {"Extra", 1}}, kStrictReading, "\"Extra\" is not a member of the record"},
        Reading{"required_absent", {{"Count", 3}}, {}, "\"Name\" is missing"},
        Reading{"required_null", {{"Name", nullptr}}, {}, "\"Name\" is missing"},
        Reading{"required_null_strictly", {{"Name", nullptr}}, kStrictReading, "\"Name\" is missing"},
        Reading{"required_empty", {{"Name", ""}}, {}, "\"Name\" must be a non-empty text"},
        Reading{"a_text_over_its_bound", {{"Name", "abcdefghi"}}, {}, "\"Name\" must be a text of at most 8 bytes"},
        Reading{"a_number_out_of_range", {{"Name", "a"}, {"Count", 51}}, {}, "\"Count\" must be a number from 1 to 50"},
        Reading{"a_fraction_for_an_integer", {{"Name", "a"}, {"Count", 2.5}}, {}, "\"Count\" must be a whole number"},
        Reading{"too_many_entries", {{"Name", "a"}, {"Keys", {"x", "y", "z"}}}, {}, "\"Keys\" must hold at most 2 entries"},
        Reading{"a_null_member_strictly", {{"Name", "a"}, {"Note", nullptr}, {"Count", nullptr}}, kStrictReading, ""},
        Reading{"a_null_text_in_a_list", {{"Name", "a"}, {"Keys", {nullptr}}}, {}, ""},
        Reading{"a_null_text_in_a_list_strictly", {{"Name", "a"}, {"Keys", {nullptr}}}, kStrictReading,
                "\"Keys[0]\" must be a text"},
        Reading{"a_text_over_the_readings_bound", {{"Name", "a"}, {"Keys", {std::string(513, 'k')}}}, kStrictReading,
                "\"Keys[0]\" must be a text of at most 512 bytes"},
        Reading{"no_object", json::array(), {}, "must be an object"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonCodec, LeavesOutWhatItsRuleSaysWhenEmpty) {
  // An empty list and an optional without a value both leave their member out; the next line shows
  // that an optional holding "" does not.
  EXPECT_EQ(protocol::ToJsonText(protocol::Sample{"a", 3, {}, std::nullopt}), R"({"Name":"a","Count":3})");
  EXPECT_EQ(protocol::ToJsonText(protocol::Sample{"a", 3, {"x"}, ""}), R"({"Name":"a","Count":3,"Keys":["x"],"Note":""})");
}

TEST(JsonCodec, ARequestTakesItsBoundsFromItsList) {
  // One byte over the bound of 128, to show that the limit comes from the request's own list and
  // not from the 512 bytes of the strict reading.
  EXPECT_EQ(Refusal<protocol::LoginWithCustomIDRequest>({{"CustomId", std::string(129, 'x')}}, kStrictReading),
            "\"CustomId\" must be a text of at most 128 bytes");
  EXPECT_EQ(Refusal<protocol::SearchItemsRequest>({{"Count", 0}}, kStrictReading), "\"Count\" must be a number from 1 to 50");
  // The parameter is far longer than the 512 bytes that stopped the key above, yet it reads
  // strictly.
  EXPECT_EQ(Refusal<protocol::ExecuteFunctionRequest>(
                {{"FunctionName", "F"}, {"FunctionParameter", std::string(100'000, 'p')}}, kStrictReading),
            "")
      << "the parameter is bounded by the body it came in";
}

// Reads value as T, writes it, reads the text written and writes again: both readings must take
// it, and give the same value and the same text.
template <class T>
void ExpectRoundTrip(const json& value) {
  SCOPED_TRACE(value.dump());
  T first{};
  JsonReadError error;
  // A failed ASSERT returns from this helper only, so the caller's loop goes on to its next value.
  // The helper must return void for that to compile.
  ASSERT_TRUE(JsonRead(value, first, error)) << error.Text();
  const std::string written = protocol::ToJsonText(first);
  T second{};
  ASSERT_TRUE(JsonRead(json::parse(written), second, error)) << written << ": " << error.Text();
  if constexpr (std::is_floating_point_v<T>) {
    // NaN is unequal to itself and needs its own test. Zero equals minus zero, so a sign lost in
    // the second reading shows only in the comparison of the texts at the end.
    EXPECT_TRUE(first == second || (std::isnan(first) && std::isnan(second))) << written;
  } else {
    EXPECT_EQ(first, second) << written;
  }
  EXPECT_EQ(protocol::ToJsonText(second), written);
}

TEST(JsonCodec, NumbersAtTheirEdgesReadBackAsWritten) {
  for (const json& value : {json(std::numeric_limits<int>::min()), json(std::numeric_limits<int>::max()), json(0)})
    ExpectRoundTrip<int>(value);
  for (const json& value :
       {json(std::numeric_limits<std::int64_t>::min()), json(std::numeric_limits<std::int64_t>::max())})
    ExpectRoundTrip<std::int64_t>(value);
  // 3.4028235e38 is the short form of FLT_MAX, but as a double it lies slightly above it, so a
  // plain comparison with FLT_MAX would refuse the codec's own output. 1.0e-46 is less than half
  // the smallest float and rounds to zero, which is not an error.
  for (const json& value : {json(FLT_MAX), json(-FLT_MAX), json(FLT_MIN), json(FLT_TRUE_MIN), json(-0.0),
                            json(3.4028235e38), json(1.0e-46), json(0.1)})
    ExpectRoundTrip<float>(value);
  for (const json& value : {json(DBL_MAX), json(-DBL_MAX), json(DBL_MIN), json(DBL_TRUE_MIN), json(-0.0), json(0.1)})
    ExpectRoundTrip<double>(value);
}

TEST(JsonCodec, RefusesNumbersItsTypeCannotHold) {
  EXPECT_EQ(Refusal<float>(json(3.5e38)), "must be a number from -3.4028235e+38 to 3.4028235e+38");
  EXPECT_EQ(Refusal<float>(json(-DBL_MAX)), "must be a number from -3.4028235e+38 to 3.4028235e+38");
  // This is one more than the largest int.
  EXPECT_EQ(Refusal<int>(json(2147483648LL)), "must be a whole number from -2147483648 to 2147483647");
  // The JSON library keeps this value as unsigned; a plain conversion to a signed 64-bit integer
  // would turn it into -1 instead of refusing it.
  EXPECT_EQ(Refusal<std::int64_t>(json(std::numeric_limits<std::uint64_t>::max())), "must be a whole number");
}

TEST(JsonCodec, DateTimesAtTheirEdgesReadBackAsWritten) {
  // The texts need not come back as they went in: 23:59:59+01:00 is the instant 22:59:59 UTC. What
  // must agree are the two instants and the two texts written from them.
  for (const char* text : {"0001-01-01T00:00:00Z", "9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59+01:00",
                           "0001-01-01T00:00:00-14:00"})
    ExpectRoundTrip<protocol::UtcTime>(json(text));
  // Their offsets carry them past the last year and before the first in UTC, so the codec has to
  // pass the parser's refusal on as an error.
  for (const char* text : {"9999-12-31T23:00:00-05:00", "0001-01-01T00:00:00+00:01"})
    EXPECT_NE(Refusal<protocol::UtcTime>(json(text)), "") << text;
}

}  // namespace
