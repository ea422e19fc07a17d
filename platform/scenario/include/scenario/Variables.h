#pragma once
// Values the caller fills into a scenario's texts: "${email}" is the value of "email", and "$$" is
// one "$" (so "$${email}" stays as written, less one "$").
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace scenario {

using Variables = std::map<std::string, std::string, std::less<>>;
// What a variable stands for, as the log names a step that uses it: {"email", "the e-mail address"}
// makes a step read `type the e-mail address into "..."` rather than show "${email}".
using Meanings = std::map<std::string, std::string, std::less<>>;

struct Expansion {
  std::string text;
  std::string error;  // empty when every variable had a value
};

// The text as a reader of the log should see it: a text that is one variable reads as what the
// variable stands for (unquoted), any other text is quoted, with each variable in it shown as
// <what it stands for>. A variable without a meaning reads as "the value of NAME".
std::string Readable(std::string_view text, const Meanings& meanings);

// Why text is no well-formed template (an unclosed "${", an empty or odd name), or nothing.
std::optional<std::string> TemplateError(std::string_view text);
// The text with its variables filled in; the error never holds a value.
Expansion Expand(std::string_view text, const Variables& variables);

}  // namespace scenario
