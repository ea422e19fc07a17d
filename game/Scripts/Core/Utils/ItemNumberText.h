#pragma once
// Numbers as the item screens write them, the same on every device:
//   FloatText     the general form of a float: up to seven significant digits, no trailing zeros
//                 ("12", "0.5", "3.333333");
//   RoundDecimal  the value taken as the decimal of its seven significant digits, then rounded to
//                 n decimals with ties to the even digit (0.25 -> 0.2, 0.35 -> 0.4, 2.5 -> 2 at 0).
// A value that is not a number or is infinite reads DEFAULT_STAT_TEXT: a stat that cannot be
// computed never shows "inf" or "nan".
#include <string>

namespace game {

inline constexpr const char* DEFAULT_STAT_TEXT = "---";

// A decimal held exactly: units / 10^decimals.
struct RoundedDecimal {
  long long units = 0;
  int decimals = 0;
  bool valid = true;  // false for a value that is not finite

  double value() const;
  bool operator==(const RoundedDecimal& other) const = default;
};

std::string FloatText(float value);
RoundedDecimal RoundDecimal(float value, int decimals);
// The decimal in the general form, no trailing zeros ("1.25", "12", "-0.5").
std::string DecimalText(const RoundedDecimal& value);
// RoundDecimal then DecimalText.
std::string RoundedText(float value, int decimals);
// The difference a - b of two decimals of the same precision.
RoundedDecimal Difference(const RoundedDecimal& a, const RoundedDecimal& b);

}  // namespace game
