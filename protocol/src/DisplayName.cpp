/*
 * Judges whether a text can serve as a display name and puts a refusal into words.
 * CheckDisplayName trims the text, decodes it to code points and runs its tests in a fixed order,
 * returning the trimmed name with the first fault found. The character tests look code points up
 * in range tables, while length is counted in UTF-16 units. DisplayNameFaultText then turns the
 * fault into a sentence.
 */
#include "protocol/DisplayName.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "protocol/Text.h"

namespace protocol {

namespace {

// Both ends belong to the range; a single code point has them equal.
struct Range {
  unsigned first, last;
};

bool InRanges(unsigned c, const Range* begin, const Range* end) {
  return std::any_of(begin, end, [c](Range r) { return c >= r.first && c <= r.last; });
}

// Unicode's format characters (general category Cf: bidi controls, zero-width marks, invisible
// operators, tags) and the line and paragraph separators.
bool IsFormatCharacter(unsigned c) {
  // One such character anywhere refuses the name. That includes the zero-width joiner U+200D, so
  // emoji joined by it are refused too.
  static constexpr Range kRanges[] = {
      {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
      {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
      {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
      {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
      {0xE0020, 0xE007F},
  };
  return InRanges(c, std::begin(kRanges), std::end(kRanges));
}

// What draws nothing: Unicode's white space, the default-ignorable code points (fillers, variation
// selectors, the combining grapheme joiner, unassigned ignorables) and the blank Braille pattern.
bool IsInvisible(unsigned c) {
  // These are allowed beside something visible: a space between words, or U+FE0F after a heart.
  // Only a name made of nothing else is refused. Control characters need no entry, as they are
  // refused earlier.
  static constexpr Range kRanges[] = {
      {0x0020, 0x0020},   {0x00A0, 0x00A0}, {0x034F, 0x034F}, {0x115F, 0x1160}, {0x1680, 0x1680},
      {0x17B4, 0x17B5},   {0x180B, 0x180F}, {0x2000, 0x200A}, {0x202F, 0x202F}, {0x205F, 0x205F},
      {0x2800, 0x2800},   {0x3000, 0x3000}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFFA0, 0xFFA0},
      {0xFFF0, 0xFFF8},   {0xE0000, 0xE0FFF},
  };
  return InRanges(c, std::begin(kRanges), std::end(kRanges));
}

// The code points of well-formed UTF-8; none when the text is not that.
std::optional<std::vector<unsigned>> CodePoints(std::string_view text) {
  std::vector<unsigned> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    unsigned codePoint = lead;
    // The lead byte gives the length and the top bits. C0 and C1 could only start overlong forms
    // and F5 upwards lies past U+10FFFF, so they fall through to the refusal, like a stray
    // continuation byte.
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
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0u) != 0x80u) return std::nullopt;
      // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, which is
      // U+00E9.
      codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    // E0 80 80 would decode to 0, a second spelling of a shorter form. Two-byte forms need no
    // test, since their leads start at C2.
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF) return std::nullopt;
    out.push_back(codePoint);
    i += length;
  }
  return out;
}

}  // namespace

DisplayNameCheck CheckDisplayName(std::string_view text, std::size_t minLength) {
  const std::string_view name = Trimmed(text);
  // Called on the spot, so that each return ends the tests and the earliest fault wins. The order
  // matters: later tests rely on a name that is not empty and decodes.
  const auto fault = [&]() {
    if (name.empty()) return DisplayNameFault::Empty;
    const auto codePoints = CodePoints(name);
    // Malformed UTF-8 is reported as not printable; it has no fault of its own.
    if (!codePoints) return DisplayNameFault::NotPrintable;
    const bool printable = std::none_of(codePoints->begin(), codePoints->end(), [](unsigned c) {
      return c < 0x20 || (c >= 0x7F && c < 0xA0) || IsFormatCharacter(c);
    });
    if (!printable) return DisplayNameFault::NotPrintable;
    if (std::all_of(codePoints->begin(), codePoints->end(), IsInvisible)) return DisplayNameFault::NothingVisible;
    // An emoji above U+FFFF counts as two, so a name of two such emoji has length 4.
    const std::size_t length = Utf16Length(name);
    if (length < minLength) return DisplayNameFault::TooShort;
    if (length > kMaxDisplayNameLength) return DisplayNameFault::TooLong;
    return DisplayNameFault::None;
  }();
  return {name, fault};
}

std::string DisplayNameFaultText(DisplayNameFault fault) {
  switch (fault) {
    case DisplayNameFault::None: return "";
    case DisplayNameFault::Empty: return "the display name is empty";
    case DisplayNameFault::NotPrintable: return "the display name may hold printable characters only";
    case DisplayNameFault::NothingVisible: return "the display name needs a visible character";
    // Both length faults share one sentence, as it names the whole range.
    case DisplayNameFault::TooShort:
    case DisplayNameFault::TooLong:
      return "the display name needs " + std::to_string(kMinDisplayNameLength) + " to " +
             std::to_string(kMaxDisplayNameLength) + " characters";
  }
  // Reached only by a value outside the enumeration. Without a default case, compilers can warn
  // when a new fault has no text.
  return "";
}

}  // namespace protocol
