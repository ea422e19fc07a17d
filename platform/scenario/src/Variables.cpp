/*
 * Parses text holding ${name} references and fills them in, describes them for a reader or just
 * checks their form. One walker does the parsing for all three, so they agree on what is
 * malformed; each passes its own callbacks for literal pieces and names.
 */
#include "scenario/Variables.h"

#include <cctype>

namespace scenario {

namespace {

// The cast matters because isalnum is undefined for negative char values.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Walks the template, handing each literal piece and each variable name to the visitor; stops at
// the first malformed reference and says why.
template <class Literal, class Name>
std::optional<std::string> Walk(std::string_view text, Literal literal, Name name) {
  std::size_t i = 0;
  while (i < text.size()) {
    // The length test lets a "$" at the very end stand for itself and keeps text[i + 1] in range.
    if (text[i] != '$' || i + 1 >= text.size()) {
      literal(text.substr(i, 1));
      ++i;
    } else if (text[i + 1] == '$') {
      // "$$" is the escape for one "$", so "$${a}" comes out as the literal "${a}".
      literal("$");
      i += 2;
    } else if (text[i + 1] == '{') {
      const auto close = text.find('}', i + 2);
      if (close == std::string_view::npos) return "an unclosed \"${\"";
      // For "${ab}" at i = 0, close is 4, the name is the 2 characters from index 2, and the walk
      // resumes at 5.
      const auto n = text.substr(i + 2, close - i - 2);
      if (n.empty()) return "an empty variable name \"${}\"";
      for (const char c : n)
        if (!IsNameChar(c)) return "a variable name other than letters, digits and \"_\" in \"${" + std::string(n) + "}\"";
      name(n);
      i = close + 1;
    } else {
      literal("$");
      ++i;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> TemplateError(std::string_view text) {
  return Walk(text, [](std::string_view) {}, [](std::string_view) {});
}

std::string Readable(std::string_view text, const Meanings& meanings) {
  const auto meaning = [&](std::string_view name) {
    const auto it = meanings.find(name);
    return it != meanings.end() ? it->second : "the value of " + std::string(name);
  };
  std::string shown;
  std::size_t pieces = 0;
  std::string onlyName;
  bool hasLiteral = false;
  const auto malformed = Walk(
      text,
      [&](std::string_view piece) {
        shown += piece;
        hasLiteral = true;
      },
      [&](std::string_view name) {
        shown += "<" + meaning(name) + ">";
        onlyName = name;
        ++pieces;
      });
  // By now shown holds only what came before the error, so the raw text is quoted instead.
  if (malformed) return "\"" + std::string(text) + "\"";
  // A text that is one reference and nothing else reads as its bare meaning, without quotes or
  // angle brackets.
  if (pieces == 1 && !hasLiteral) return meaning(onlyName);
  return "\"" + shown + "\"";
}

Expansion Expand(std::string_view text, const Variables& variables) {
  Expansion out;
  const auto malformed = Walk(
      text, [&](std::string_view piece) { out.text += piece; },
      [&](std::string_view name) {
        const auto it = variables.find(name);
        if (it != variables.end()) out.text += it->second;
        else if (out.error.empty()) out.error = "no value is given for \"${" + std::string(name) + "}\"";
      });
  // A malformed reference takes precedence over a missing value found earlier in the walk.
  if (malformed) out.error = "the text has " + *malformed;
  // On an error the caller gets no half-filled text.
  if (!out.error.empty()) out.text.clear();
  return out;
}

}  // namespace scenario
