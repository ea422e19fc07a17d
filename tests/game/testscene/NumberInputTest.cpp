// What the test pages take from a typed number: a blank input keeps the value, anything that is not
// a finite number of 0 or more (whole where asked, within its bound) is refused with its reason.
#include <gtest/gtest.h>

#include <string>

#include "Scripts/UI/TestScene/TestNumberInput.h"

namespace {

using game::NumberInput;
using Kind = NumberInput::Kind;

struct InputCase {
  const char* text;
  Kind kind;
  double value;
  const char* error;
};

TEST(NumberInput, DecimalsAreFiniteAndNotBelowZero) {
  const InputCase cases[] = {
      {"", Kind::Blank, 0, ""},
      {"   ", Kind::Blank, 0, ""},
      {"12.5", Kind::Value, 12.5, ""},
      {" 3 ", Kind::Value, 3, ""},
      {"0", Kind::Value, 0, ""},
      {"-0", Kind::Value, 0, ""},
      {"1e2", Kind::Value, 100, ""},
      {"abc", Kind::Refused, 0, "must be a number"},
      {"12abc", Kind::Refused, 0, "must be a number"},
      {"1,5", Kind::Refused, 0, "must be a number"},
      {"nan", Kind::Refused, 0, "must be a number"},
      {"NaN", Kind::Refused, 0, "must be a number"},
      {"inf", Kind::Refused, 0, "is too large"},
      {"-inf", Kind::Refused, 0, "is too large"},
      {"1e39", Kind::Refused, 0, "is too large"},
      {"1e400", Kind::Refused, 0, "is too large"},
      {"-1", Kind::Refused, 0, "cannot be below 0"},
      {"-0.001", Kind::Refused, 0, "cannot be below 0"},
  };
  for (const auto& c : cases) {
    const NumberInput read = game::ParseDecimalInput(c.text);
    EXPECT_EQ(read.kind, c.kind) << '"' << c.text << '"';
    EXPECT_EQ(read.error, c.error) << '"' << c.text << '"';
    if (c.kind == Kind::Value) EXPECT_DOUBLE_EQ(read.value, c.value) << '"' << c.text << '"';
  }
}

TEST(NumberInput, WholeNumbersAreWholeAndWithinTheirBound) {
  const InputCase cases[] = {
      {"", Kind::Blank, 0, ""},
      {"7", Kind::Value, 7, ""},
      {" 0 ", Kind::Value, 0, ""},
      {"2147483647", Kind::Value, 2147483647.0, ""},
      {"2147483648", Kind::Refused, 0, "cannot be above 2147483647"},
      {"99999999999999999999", Kind::Refused, 0, "is too large"},
      {"1.5", Kind::Refused, 0, "must be a whole number"},
      {"1e3", Kind::Refused, 0, "must be a whole number"},
      {"ten", Kind::Refused, 0, "must be a whole number"},
      {"-3", Kind::Refused, 0, "cannot be below 0"},
  };
  for (const auto& c : cases) {
    const NumberInput read = game::ParseWholeInput(c.text);
    EXPECT_EQ(read.kind, c.kind) << '"' << c.text << '"';
    EXPECT_EQ(read.error, c.error) << '"' << c.text << '"';
    if (c.kind == Kind::Value) EXPECT_DOUBLE_EQ(read.value, c.value) << '"' << c.text << '"';
  }
  EXPECT_EQ(game::ParseWholeInput("8", 7).error, "cannot be above 7");
  EXPECT_EQ(game::ParseWholeInput("7", 7).kind, Kind::Value);
}

}  // namespace
