// The numbers of the item screens: the general float text and decimal rounding with ties to even.
#include <limits>

#include <gtest/gtest.h>

#include "Scripts/Core/Utils/ItemNumberText.h"

namespace {

struct NumberCase {
  const char* name;
  float value;
  int decimals;  // -1: the general text
  const char* text;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class ItemNumberTextTest : public testing::TestWithParam<NumberCase> {};

TEST_P(ItemNumberTextTest, WritesTheValue) {
  const auto& c = GetParam();
  EXPECT_EQ(c.decimals < 0 ? game::FloatText(c.value) : game::RoundedText(c.value, c.decimals), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemNumberTextTest,
    testing::Values(NumberCase{"Whole", 12.0f, -1, "12"}, NumberCase{"Half", 0.5f, -1, "0.5"},
                    NumberCase{"SevenDigits", 10.0f / 3.0f, -1, "3.333333"}, NumberCase{"Zero", -0.0f, -1, "0"},
                    NumberCase{"Infinite", std::numeric_limits<float>::infinity(), -1, "---"},
                    NumberCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 1, "---"},
                    NumberCase{"TieDownToEven", 0.25f, 1, "0.2"}, NumberCase{"TieUpToEven", 0.35f, 1, "0.4"},
                    NumberCase{"DecimalTieOfABinaryValue", 0.15f, 1, "0.2"},
                    NumberCase{"WholeTieToEven", 2.5f, 0, "2"}, NumberCase{"WholeTieUp", 3.5f, 0, "4"},
                    NumberCase{"NoTrailingZeros", 5.0f, 1, "5"}, NumberCase{"ThirdOfTen", 10.0f / 3.0f, 1, "3.3"},
                    NumberCase{"TwoDecimals", 3.334f, 2, "3.33"}, NumberCase{"Negative", -1.26f, 1, "-1.3"},
                    NumberCase{"SmallNegativeToZero", -0.04f, 1, "0"}),
    [](const testing::TestParamInfo<NumberCase>& info) { return info.param.name; });

TEST(ItemNumberDifferenceTest, TwoDecimalsCompareExactly) {
  const auto a = game::RoundDecimal(3.333f, 2), b = game::RoundDecimal(3.334f, 2);
  EXPECT_EQ(a, b) << "equal after rounding";
  EXPECT_EQ(game::DecimalText(game::Difference(game::RoundDecimal(20, 2), game::RoundDecimal(16, 2))), "4");
  EXPECT_EQ(game::DecimalText(game::Difference(game::RoundDecimal(1.5f, 2), game::RoundDecimal(1, 2))), "0.5");
}

}  // namespace
