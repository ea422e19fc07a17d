#pragma once
// Colours as HTML texts: "#RRGGBB" or "#RRGGBBAA" in hexadecimal digits of either case.
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "Scripts/Core/Data/Json/JsonRecord.h"

namespace game {

std::optional<glm::vec4> ParseHtmlColor(std::string_view text);
// "#RRGGBB" in upper-case digits, each channel times 255 truncated; alpha is left out.
std::string ToHtmlStringRGB(const glm::vec4& color);

// A record's colour member written as an HTML colour text; an empty text leaves the colour as it is.
template <class T>
struct HtmlColorMember {
  T& Color;
};
template <class T>
HtmlColorMember<T> HtmlColorText(T& color) {
  return {color};
}
bool JsonRead(const JsonValue& json, HtmlColorMember<glm::vec4>& field, JsonReadError& error);
JsonOut JsonWrite(const HtmlColorMember<const glm::vec4>& field);

}  // namespace game
