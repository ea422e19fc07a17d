// The numbers of the item screens: the general float text and decimal rounding with ties to even.
#include <limits>

#include <gtest/gtest.h>

#include "Scripts/Core/Utils/ItemNumberText.h"

namespace {

// One row of the table. A negative decimals sends the value to FloatText, anything from 0 up to
// RoundedText with that many places, so one test body covers both functions.
struct ItemNumberCase {
  const char* name;
  float value;
  int decimals;  // -1: the general text
  const char* text;
};

// GoogleTest finds this overload by argument type and prints a failing row by its name.
void PrintTo(const ItemNumberCase& c, std::ostream* os) { *os << c.name; }

class ItemNumberTextTest : public testing::TestWithParam<ItemNumberCase> {};

TEST_P(ItemNumberTextTest, WritesTheValue) {
  const auto& c = GetParam();
  EXPECT_EQ(c.decimals < 0 ? game::FloatText(c.value) : game::RoundedText(c.value, c.decimals), c.text);
}

// The expected texts follow the decimal writing of a float, not its exact binary value. 0.35f is
// stored as about 0.34999999, which plain rounding would turn into 0.3, but as the decimal 0.35 it
// is a tie and goes to the even 0.4. A result of zero loses its minus sign, so both -0.0f and
// -0.04f give 0. Row names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemNumberTextTest,
    testing::Values(ItemNumberCase{"Whole", 12.0f, -1, "12"}, ItemNumberCase{"Half", 0.5f, -1, "0.5"},
                    ItemNumberCase{"SevenDigits", 10.0f / 3.0f, -1, "3.333333"}, ItemNumberCase{"Zero", -0.0f, -1, "0"},
                    ItemNumberCase{"Infinite", std::numeric_limits<float>::infinity(), -1, "---"},
                    ItemNumberCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 1, "---"},
                    ItemNumberCase{"TieDownToEven", 0.25f, 1, "0.2"}, ItemNumberCase{"TieUpToEven", 0.35f, 1, "0.4"},
                    ItemNumberCase{"DecimalTieOfABinaryValue", 0.15f, 1, "0.2"},
                    ItemNumberCase{"WholeTieToEven", 2.5f, 0, "2"}, ItemNumberCase{"WholeTieUp", 3.5f, 0, "4"},
                    ItemNumberCase{"NoTrailingZeros", 5.0f, 1, "5"}, ItemNumberCase{"ThirdOfTen", 10.0f / 3.0f, 1, "3.3"},
                    ItemNumberCase{"TwoDecimals", 3.334f, 2, "3.33"}, ItemNumberCase{"Negative", -1.26f, 1, "-1.3"},
                    ItemNumberCase{"SmallNegativeToZero", -0.04f, 1, "0"}),
    [](const testing::TestParamInfo<ItemNumberCase>& info) { return info.param.name; });

// 3.333f and 3.334f both become 3.33 and compare equal without a tolerance. A difference is
// written without trailing zeros even at two decimals: 1.5 minus 1 gives 0.5.
TEST(ItemNumberDifferenceTest, TwoDecimalsCompareExactly) {
  const auto a = game::RoundDecimal(3.333f, 2), b = game::RoundDecimal(3.334f, 2);
  EXPECT_EQ(a, b) << "equal after rounding";
  EXPECT_EQ(game::DecimalText(game::Difference(game::RoundDecimal(20, 2), game::RoundDecimal(16, 2))), "4");
  EXPECT_EQ(game::DecimalText(game::Difference(game::RoundDecimal(1.5f, 2), game::RoundDecimal(1, 2))), "0.5");
}

}  // namespace
