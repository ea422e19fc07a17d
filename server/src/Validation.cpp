#include "Validation.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

#include "protocol/Text.h"
#include "server/ApiError.h"

namespace server {

namespace {

// Unicode's format characters (general category Cf: bidi controls, zero-width marks, invisible
// operators, tags) and the line and paragraph separators: they reorder or hide what a name shows.
bool IsFormatCharacter(unsigned c) {
  struct Range {
    unsigned first, last;
  };
  static constexpr Range kRanges[] = {
      {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
      {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
      {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
      {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
      {0xE0020, 0xE007F},
  };
  return std::any_of(std::begin(kRanges), std::end(kRanges), [c](Range r) { return c >= r.first && c <= r.last; });
}

// Code points of well-formed UTF-8 without control or format characters; none when the text is not that.
std::optional<std::size_t> PrintableCodePoints(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    unsigned codePoint = lead;
    if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      codePoint = lead & 0x07u;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      codePoint = lead & 0x0Fu;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      codePoint = lead & 0x1Fu;
    } else if (lead >= 0x80) {
      return std::nullopt;
    }
    if (i + length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0u) != 0x80u) return std::nullopt;
      codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    const bool control = codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
    if (overlong || surrogate || codePoint > 0x10FFFF || control || IsFormatCharacter(codePoint)) return std::nullopt;
    i += length;
  }
  return count;
}

}  // namespace

std::string CheckedEmail(std::string_view email) {
  const std::string_view trimmed = protocol::Trimmed(email);
  const auto at = trimmed.find('@');
  const bool oneAt = at != std::string_view::npos && trimmed.find('@', at + 1) == std::string_view::npos;
  const std::string_view domain = oneAt ? trimmed.substr(at + 1) : std::string_view();
  const auto dot = domain.rfind('.');
  const bool shaped = oneAt && at > 0 && dot != std::string_view::npos && dot > 0 && dot + 1 < domain.size();
  const bool plain = std::none_of(trimmed.begin(), trimmed.end(), [](char c) {
    return static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F;
  });
  if (!shaped || !plain || trimmed.size() > 254) throw InvalidArgument("the e-mail address is not valid");
  std::string lower(trimmed);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

void CheckPasswordPolicy(std::string_view password) {
  const auto any = [&](auto test) { return std::any_of(password.begin(), password.end(), test); };
  const auto isAsciiAlnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  if (password.size() < 8) throw InvalidArgument("the password needs at least 8 characters");
  if (password.size() > 256) throw InvalidArgument("the password is longer than 256 characters");
  if (!any([](char c) { return c >= 'A' && c <= 'Z'; })) throw InvalidArgument("the password needs a capital letter");
  if (!any([](char c) { return c >= '0' && c <= '9'; })) throw InvalidArgument("the password needs a number");
  if (!any([&](char c) { return !isAsciiAlnum(c) && c != ' '; }))
    throw InvalidArgument("the password needs a special character");
}

std::string CheckedDisplayName(std::string_view name) {
  const std::string_view trimmed = protocol::Trimmed(name);
  const auto length = PrintableCodePoints(trimmed);
  if (!length) throw InvalidArgument("the display name may hold printable characters only");
  if (*length < kMinDisplayName || *length > kMaxDisplayName)
    throw InvalidArgument("the display name needs " + std::to_string(kMinDisplayName) + " to " +
                          std::to_string(kMaxDisplayName) + " characters");
  return std::string(trimmed);
}

}  // namespace server
