#pragma once
// The small rules of text that client and service apply alike.
#include <string_view>

namespace protocol {

// The text without the ASCII blanks at either end (space, tab, line feed, carriage return, form feed,
// vertical tab); a blank inside stays.
std::string_view Trimmed(std::string_view text);

// Equal byte for byte, except that ASCII letters match either case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace protocol
