#include "Scripts/Scriptables/Items/HtmlColor.h"

#include <algorithm>
#include <cstdio>

#include "Scripts/Core/Data/Json/JsonCodec.h"

namespace game {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<glm::vec4> ParseHtmlColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
    const int high = HexDigit(text[i]);
    const int low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
}

std::string ToHtmlStringRGB(const glm::vec4& color) {
  auto byte = [](float channel) { return static_cast<int>(std::clamp(channel, 0.0f, 1.0f) * 255.0f); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
  return text;
}

bool JsonRead(const JsonValue& json, HtmlColorMember<glm::vec4>& field, JsonReadError& error) {
  std::string text;
  if (!JsonRead(json, text, error)) return false;
  if (text.empty()) return true;
  const auto color = ParseHtmlColor(text);
  if (!color) return error.Fail("must be an HTML colour, not \"" + text + "\"");
  field.Color = *color;
  return true;
}

JsonOut JsonWrite(const HtmlColorMember<const glm::vec4>& field) { return JsonWrite(ToHtmlStringRGB(field.Color)); }

}  // namespace game
