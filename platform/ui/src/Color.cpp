#include "ui/Color.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace ui {

namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

std::optional<float> HexByte(std::string_view two) {
  const auto hi = HexDigit(two[0]);
  const auto lo = HexDigit(two[1]);
  if (!hi || !lo) return std::nullopt;
  return static_cast<float>(*hi * 16 + *lo) / 255.0f;
}

int Byte(float component) {
  const float clamped = std::isnan(component) ? 0.0f : std::fmin(1.0f, std::fmax(0.0f, component));
  return static_cast<int>(std::lround(clamped * 255.0f));
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
  std::array<float, 4> c{0, 0, 0, 1};
  for (std::size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
    const auto v = HexByte(hex.substr(1 + i * 2, 2));
    if (!v) return std::nullopt;
    c[i] = *v;
  }
  return Color{c[0], c[1], c[2], c[3]};
}

std::optional<Color> Color::FromName(std::string_view name) {
  // The colour names that rich texts may use, with the values that designers expect of them.
  static const std::pair<std::string_view, std::string_view> kNames[] = {
      {"aqua", "#00FFFF"},     {"black", "#000000"},   {"blue", "#0000FF"},    {"brown", "#A52A2A"},
      {"cyan", "#00FFFF"},     {"darkblue", "#0000A0"}, {"fuchsia", "#FF00FF"}, {"green", "#008000"},
      {"grey", "#808080"},     {"lightblue", "#ADD8E6"}, {"lime", "#00FF00"},   {"magenta", "#FF00FF"},
      {"maroon", "#800000"},   {"navy", "#000080"},    {"olive", "#808000"},   {"orange", "#FFA500"},
      {"purple", "#800080"},   {"red", "#FF0000"},     {"silver", "#C0C0C0"},  {"teal", "#008080"},
      {"white", "#FFFFFF"},    {"yellow", "#FFFF00"},
  };
  for (const auto& [n, hex] : kNames)
    if (n == name) return FromHex(hex);
  return std::nullopt;
}

std::string Color::ToHex() const {
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", Byte(r), Byte(g), Byte(b), Byte(a));
  return buf;
}

std::string Color::ToString() const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", r, g, b, a);
  return buf;
}

}  // namespace ui
