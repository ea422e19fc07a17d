#include "Scripts/Misc/PasswordValidator.h"

#include <algorithm>

#include "protocol/Text.h"

namespace game {

namespace {

constexpr std::string_view kSpecialCharacters = "!@#$%^&*()_+[]{}|\\:;?/<.>,~`-";

bool HasCapitalLetter(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool HasNumber(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool HasSpecialChar(std::string_view text) { return text.find_first_of(kSpecialCharacters) != std::string_view::npos; }

}  // namespace

PasswordValidator::PasswordStatus PasswordValidator::ValidatePassword(std::string_view password, bool checkRetypedPass,
                                                                      std::string_view retypedPassword) const {
  if (password.empty()) return PasswordStatus::Empty;
  if (protocol::Utf16Length(password) < static_cast<std::size_t>(std::max(_requiredLength, 0))) return PasswordStatus::TooShort;
  if (_checkForCapitalLetter && !HasCapitalLetter(password)) return PasswordStatus::NoCapitalLetter;
  if (_checkForNumber && !HasNumber(password)) return PasswordStatus::NoNumber;
  if (_checkForSpecialChar && !HasSpecialChar(password)) return PasswordStatus::NoSpecialChar;
  if (!checkRetypedPass) return PasswordStatus::Valid;
  if (retypedPassword.empty() || retypedPassword != password) return PasswordStatus::NoMatchToRetype;
  return PasswordStatus::Valid;
}

PasswordValidator::PasswordStatus PasswordValidator::ValidatePasswordSimple(std::string_view password) const {
  return password.empty() ? PasswordStatus::Empty : PasswordStatus::Valid;
}

}  // namespace game
