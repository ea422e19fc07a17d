#pragma once
// The rule for a player's display name, applied by the game's name screens before they send one
// and by the service when it stores one.
#include <cstddef>
#include <string>
#include <string_view>

namespace protocol {

inline constexpr std::size_t kMinDisplayNameLength = 4;
inline constexpr std::size_t kMaxDisplayNameLength = 25;

enum class DisplayNameFault { None, Empty, NotPrintable, NothingVisible, TooShort, TooLong };

struct DisplayNameCheck {
  std::string_view name;  // trimmed
  DisplayNameFault fault = DisplayNameFault::None;
};

// The name trimmed of ASCII blanks at its ends must be well-formed UTF-8 without control or format
// characters (which reorder or hide what a name shows), hold at least one visible character (blanks
// and fillers alone, such as U+3164, U+2800 or U+3000, show nothing) and be minLength to
// kMaxDisplayNameLength long, counted in UTF-16 code units as players' text fields count it.
// The first fault found, in the order of DisplayNameFault.
DisplayNameCheck CheckDisplayName(std::string_view text, std::size_t minLength = kMinDisplayNameLength);

// Why a name was refused, for the service's answer and the game's log; empty for None.
std::string DisplayNameFaultText(DisplayNameFault fault);

}  // namespace protocol
