// The display-name rule the game's name screens and the service share.
#include "protocol/DisplayName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "protocol/Text.h"

namespace {

using protocol::DisplayNameFault;

// The name becomes the last part of the test's name, so it must be unique within the suite and
// hold only letters, digits and underscores.
struct NameCase {
  const char* name;
  std::string typed;
  DisplayNameFault fault;
};
// GoogleTest finds this by argument type and shows the case's name in its output instead of raw
// bytes.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

// Repeats whole UTF-8 sequences, which the std::string fill constructor, taking a single char,
// cannot do.
std::string Times(const std::string& text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

class DisplayNameRule : public ::testing::TestWithParam<NameCase> {};

TEST_P(DisplayNameRule, FindsTheFirstFault) {
  EXPECT_EQ(protocol::CheckDisplayName(GetParam().typed).fault, GetParam().fault);
}

// The lengths are chosen to isolate one fault each. Four fillers meet the default shortest length,
// as "Nova" does, so what refuses them is that nothing shows. Thirteen emoji make 26 units, one
// over the limit of 25. Zero-width spaces draw nothing either, but are reported as not printable.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayNameRule,
    ::testing::Values(
        NameCase{"plain", "Nova", DisplayNameFault::None}, NameCase{"empty", "", DisplayNameFault::Empty},
        NameCase{"blanks", " \t ", DisplayNameFault::Empty},
        // Made of what draws nothing: fillers, blank Braille, wide and no-break spaces.
        NameCase{"hangul_filler", Times("\xE3\x85\xA4", 4), DisplayNameFault::NothingVisible},
        NameCase{"hangul_choseong_filler", Times("\xE1\x85\x9F", 4), DisplayNameFault::NothingVisible},
        NameCase{"braille_blank", Times("\xE2\xA0\x80", 4), DisplayNameFault::NothingVisible},
        NameCase{"ideographic_space", Times("\xE3\x80\x80", 4), DisplayNameFault::NothingVisible},
        NameCase{"no_break_space", Times("\xC2\xA0", 4), DisplayNameFault::NothingVisible},
        NameCase{"en_quad", Times("\xE2\x80\x80", 4), DisplayNameFault::NothingVisible},
        NameCase{"one_letter_among_fillers", "A" + Times("\xE3\x85\xA4", 3), DisplayNameFault::None},
        // Counted in UTF-16 code units, as the player's text field counts: an emoji counts two.
        NameCase{"two_emoji", Times("\xF0\x9F\x98\x80", 2), DisplayNameFault::None},
        NameCase{"thirteen_emoji", Times("\xF0\x9F\x98\x80", 13), DisplayNameFault::TooLong},
        NameCase{"three_after_trim", "  Ann  ", DisplayNameFault::TooShort},
        NameCase{"twenty_five", std::string(25, 'x'), DisplayNameFault::None},
        NameCase{"twenty_six", std::string(26, 'x'), DisplayNameFault::TooLong},
        NameCase{"control_character", "Ann\x07ie", DisplayNameFault::NotPrintable},
        NameCase{"c1_control", "Abcd\xC2\x85", DisplayNameFault::NotPrintable},
        NameCase{"right_to_left_override", "Ann\xE2\x80\xAEie", DisplayNameFault::NotPrintable},
        NameCase{"zero_width_only", Times("\xE2\x80\x8B", 4), DisplayNameFault::NotPrintable},
        NameCase{"broken_utf8", "Ann\xC3ie", DisplayNameFault::NotPrintable}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayName, IsTrimmedAndTakesTheScreensShortest) {
  EXPECT_EQ(protocol::CheckDisplayName("  Nova Prime \t").name, "Nova Prime");
  // The second argument replaces the shortest length: two letters pass when two are asked for, and
  // three fail when six are.
  EXPECT_EQ(protocol::CheckDisplayName("Ab", 2).fault, DisplayNameFault::None);
  EXPECT_EQ(protocol::CheckDisplayName("Abc", 6).fault, DisplayNameFault::TooShort);
  // The player's message must name the limit, so a changed limit has to change this text as well.
  EXPECT_NE(protocol::DisplayNameFaultText(DisplayNameFault::TooLong).find("25"), std::string::npos);
}

TEST(Text, Utf16LengthCountsTwoUnitsAboveTheBasicPlane) {
  // Four bytes but three units, since the two-byte letter is a single UTF-16 unit.
  EXPECT_EQ(protocol::Utf16Length("Zo\xC3\xAB"), 3u);
  EXPECT_EQ(protocol::Utf16Length("\xF0\x9F\x98\x80"), 2u);
  EXPECT_EQ(protocol::Utf16Length("\xFF\xFE"), 2u) << "bytes that start nothing still count";
}

}  // namespace
