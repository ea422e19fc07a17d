#include "Scripts/Core/Utils/ItemNumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace game {

namespace {

constexpr int kSignificant = 7;
constexpr int kMaxDecimals = 9;

long long Power10(int n) {
  long long p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

}  // namespace

double RoundedDecimal::value() const { return static_cast<double>(units) / static_cast<double>(Power10(decimals)); }

std::string FloatText(float value) {
  if (!std::isfinite(value)) return DEFAULT_STAT_TEXT;
  if (value == 0.0f) return "0";  // no "-0"
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kSignificant);
  return std::string(buffer, result.ptr);
}

RoundedDecimal RoundDecimal(float value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > kMaxDecimals) decimals = kMaxDecimals;
  if (!std::isfinite(value)) return {0, decimals, false};
  if (value == 0.0f) return {0, decimals, true};
  // Seven significant digits "d.dddddde+XX": mantissa m (7 digits) times 10^(exponent - 6).
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, kSignificant - 1);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const auto e = text.find('e');
  long long mantissa = 0;
  for (const char c : text.substr(0, e))
    if (c >= '0' && c <= '9') mantissa = mantissa * 10 + (c - '0');
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
  const int shift = exponent - (kSignificant - 1) + decimals;
  long long units = 0;
  if (shift >= 0) {
    // Past about 10^11 units a long long would overflow; such stats do not exist on item screens.
    units = shift > 11 ? mantissa * Power10(11) : mantissa * Power10(shift);
  } else if (-shift <= kSignificant) {
    const long long divisor = Power10(-shift);
    units = mantissa / divisor;
    const long long remainder = mantissa % divisor;
    const long long twice = remainder * 2;
    if (twice > divisor || (twice == divisor && units % 2 != 0)) ++units;
  }
  return {value < 0 ? -units : units, decimals, true};
}

std::string DecimalText(const RoundedDecimal& value) {
  if (!value.valid) return DEFAULT_STAT_TEXT;
  const long long magnitude = std::llabs(value.units);
  const long long scale = Power10(value.decimals);
  std::string text = std::to_string(magnitude / scale);
  long long fraction = magnitude % scale;
  if (fraction != 0) {
    std::string digits = std::to_string(fraction);
    digits.insert(0, static_cast<std::size_t>(value.decimals) - digits.size(), '0');
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    text += "." + digits;
  }
  return value.units < 0 ? "-" + text : text;
}

std::string RoundedText(float value, int decimals) { return DecimalText(RoundDecimal(value, decimals)); }

RoundedDecimal Difference(const RoundedDecimal& a, const RoundedDecimal& b) {
  if (!a.valid || !b.valid || a.decimals != b.decimals) return {0, a.decimals, false};
  return {a.units - b.units, a.decimals, true};
}

}  // namespace game
