/*
 * Turns the text of a page's input into a blank, a value or a refusal with its reason: the text is
 * trimmed, must be used up by std::from_chars to its last character, and is then checked against
 * its range.
 */
#include "Scripts/UI/TestScene/TestNumberInput.h"

#include <charconv>
#include <cmath>

#include "protocol/Text.h"

namespace game {

namespace {

NumberInput Refused(std::string error) { return {NumberInput::Kind::Refused, 0.0, std::move(error)}; }

}  // namespace

NumberInput ParseDecimalInput(std::string_view text) {
  const std::string_view trimmed = protocol::Trimmed(text);
  if (trimmed.empty()) return {};
  double value = 0.0;
  const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  if (error == std::errc::result_out_of_range) return Refused("is too large");
  // from_chars stops at the first character it cannot use, so "12abc" gives 12 with end short of
  // the text; comparing end refuses it.
  if (error != std::errc{} || end != trimmed.data() + trimmed.size()) return Refused("must be a number");
  // from_chars also reads "nan" as a number; without this test it would be refused below as too
  // large.
  if (std::isnan(value)) return Refused("must be a number");
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return Refused("is too large");
  if (value < 0.0) return Refused("cannot be below 0");
  // -0.0 is not below 0 and gets this far; it becomes plain 0.0.
  return {NumberInput::Kind::Value, value == 0.0 ? 0.0 : value, {}};
}

NumberInput ParseWholeInput(std::string_view text, int max) {
  const std::string_view trimmed = protocol::Trimmed(text);
  if (trimmed.empty()) return {};
  long long value = 0;
  const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  if (error == std::errc::result_out_of_range) return Refused("is too large");
  if (error != std::errc{} || end != trimmed.data() + trimmed.size()) return Refused("must be a whole number");
  if (value < 0) return Refused("cannot be below 0");
  if (value > max) return Refused("cannot be above " + std::to_string(max));
  return {NumberInput::Kind::Value, static_cast<double>(value), {}};
}

}  // namespace game
