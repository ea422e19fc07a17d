#pragma once
// What the test pages take from their text inputs. A blank input (empty or white space) gives no
// value: the page keeps what it has. Anything else must be a finite number, whole where asked, and
// not below 0: every number of the pages is an amount, a time, a rate, a count or a factor (health,
// defence, scale above all). A refused input refuses the page's whole action, so nothing changes.
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct NumberInput {
  enum class Kind { Blank, Value, Refused };
  Kind kind = Kind::Blank;
  double value = 0.0;
  std::string error;  // for Refused: what is wrong, to follow the input's name ("must be a number")

  bool blank() const { return kind == Kind::Blank; }
  bool refused() const { return kind == Kind::Refused; }
};

// A decimal number the size of a float.
NumberInput ParseDecimalInput(std::string_view text);
// A whole number from 0 to max.
NumberInput ParseWholeInput(std::string_view text, int max = std::numeric_limits<int>::max());

}  // namespace game
