// What the test pages take from a typed number: a blank input keeps the value, anything that is not
// a finite number of 0 or more (whole where asked, within its bound) is refused with its reason.
#include <gtest/gtest.h>

#include <string>

#include "Scripts/UI/TestScene/TestNumberInput.h"

namespace {

using game::NumberInput;
using InputKind = NumberInput::Kind;

// One row of input and the answer expected for it. The value is compared only when the kind is
// Value, so the 0 in Blank and Refused rows is filler, while the error is compared in each row and
// is empty unless the text is refused.
struct InputCase {
  const char* text;
  InputKind kind;
  double value;
  const char* error;
};

TEST(NumberInput, DecimalsAreFiniteAndNotBelowZero) {
  // The rows also pin the order of the checks: "-inf" is refused as too large, not as below 0, so
  // size is judged before sign. "1e39" fits a double but exceeds the largest float, about 3.4e38,
  // and is refused all the same. "-0" passes because negative zero is not less than zero.
  const InputCase cases[] = {
      {"", InputKind::Blank, 0, ""},
      {"   ", InputKind::Blank, 0, ""},
      {"12.5", InputKind::Value, 12.5, ""},
      {" 3 ", InputKind::Value, 3, ""},
      {"0", InputKind::Value, 0, ""},
      {"-0", InputKind::Value, 0, ""},
      {"1e2", InputKind::Value, 100, ""},
      {"abc", InputKind::Refused, 0, "must be a number"},
      {"12abc", InputKind::Refused, 0, "must be a number"},
      {"1,5", InputKind::Refused, 0, "must be a number"},
      {"nan", InputKind::Refused, 0, "must be a number"},
      {"NaN", InputKind::Refused, 0, "must be a number"},
      {"inf", InputKind::Refused, 0, "is too large"},
      {"-inf", InputKind::Refused, 0, "is too large"},
      {"1e39", InputKind::Refused, 0, "is too large"},
      {"1e400", InputKind::Refused, 0, "is too large"},
      {"-1", InputKind::Refused, 0, "cannot be below 0"},
      {"-0.001", InputKind::Refused, 0, "cannot be below 0"},
  };
  for (const auto& c : cases) {
    const NumberInput read = game::ParseDecimalInput(c.text);
    EXPECT_EQ(read.kind, c.kind) << '"' << c.text << '"';
    EXPECT_EQ(read.error, c.error) << '"' << c.text << '"';
    // EXPECT_DOUBLE_EQ treats -0.0 and 0.0 as equal, so the "-0" row holds whichever zero comes
    // back.
    if (c.kind == InputKind::Value) EXPECT_DOUBLE_EQ(read.value, c.value) << '"' << c.text << '"';
  }
}

TEST(NumberInput, WholeNumbersAreWholeAndWithinTheirBound) {
  // Two refusals of big numbers differ: 2147483648 can still be read and is measured against the
  // bound, while twenty nines overflow even a 64-bit integer and get "is too large". "1e3" is
  // whole in value, yet exponent notation is refused here although the decimal parser takes it.
  const InputCase cases[] = {
      {"", InputKind::Blank, 0, ""},
      {"7", InputKind::Value, 7, ""},
      {" 0 ", InputKind::Value, 0, ""},
      {"2147483647", InputKind::Value, 2147483647.0, ""},
      {"2147483648", InputKind::Refused, 0, "cannot be above 2147483647"},
      {"99999999999999999999", InputKind::Refused, 0, "is too large"},
      {"1.5", InputKind::Refused, 0, "must be a whole number"},
      {"1e3", InputKind::Refused, 0, "must be a whole number"},
      {"ten", InputKind::Refused, 0, "must be a whole number"},
      {"-3", InputKind::Refused, 0, "cannot be below 0"},
  };
  for (const auto& c : cases) {
    const NumberInput read = game::ParseWholeInput(c.text);
    EXPECT_EQ(read.kind, c.kind) << '"' << c.text << '"';
    EXPECT_EQ(read.error, c.error) << '"' << c.text << '"';
    if (c.kind == InputKind::Value) EXPECT_DOUBLE_EQ(read.value, c.value) << '"' << c.text << '"';
  }
  // The bound is inclusive and its number appears in the message: with 7 passed, 8 is refused and
  // 7 is taken. Without the argument the bound is 2147483647, as the table shows.
  EXPECT_EQ(game::ParseWholeInput("8", 7).error, "cannot be above 7");
  EXPECT_EQ(game::ParseWholeInput("7", 7).kind, InputKind::Value);
}

}  // namespace
