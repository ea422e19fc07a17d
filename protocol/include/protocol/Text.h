#pragma once
// The small rules of text that client and service apply alike.
#include <cstddef>
#include <string_view>

namespace protocol {

// The text without the ASCII blanks at either end (space, tab, line feed, carriage return, form feed,
// vertical tab); a blank inside stays.
std::string_view Trimmed(std::string_view text);

// Equal byte for byte, except that ASCII letters match either case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The length of UTF-8 text as players' text fields count it, in UTF-16 code units: its code points,
// two for each above U+FFFF (most emoji). A byte that starts no valid sequence counts as one, so
// malformed text still has a length.
std::size_t Utf16Length(std::string_view utf8);

}  // namespace protocol
