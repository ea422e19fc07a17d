#include "Validation.h"

#include <algorithm>
#include <cctype>

#include "protocol/DisplayName.h"
#include "protocol/Text.h"
#include "server/ApiError.h"

namespace server {

std::string CheckedEmail(std::string_view email) {
  const std::string_view trimmed = protocol::Trimmed(email);
  const auto at = trimmed.find('@');
  const bool oneAt = at != std::string_view::npos && trimmed.find('@', at + 1) == std::string_view::npos;
  const std::string_view domain = oneAt ? trimmed.substr(at + 1) : std::string_view();
  const auto dot = domain.rfind('.');
  const bool shaped = oneAt && at > 0 && dot != std::string_view::npos && dot > 0 && dot + 1 < domain.size();
  const bool plain = std::none_of(trimmed.begin(), trimmed.end(), [](char c) {
    return static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F;
  });
  if (!shaped || !plain || trimmed.size() > 254) throw InvalidArgument("the e-mail address is not valid");
  std::string lower(trimmed);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

void CheckPasswordPolicy(std::string_view password) {
  const auto any = [&](auto test) { return std::any_of(password.begin(), password.end(), test); };
  const auto isAsciiAlnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  if (password.size() < 8) throw InvalidArgument("the password needs at least 8 characters");
  if (password.size() > 256) throw InvalidArgument("the password is longer than 256 characters");
  if (!any([](char c) { return c >= 'A' && c <= 'Z'; })) throw InvalidArgument("the password needs a capital letter");
  if (!any([](char c) { return c >= '0' && c <= '9'; })) throw InvalidArgument("the password needs a number");
  if (!any([&](char c) { return !isAsciiAlnum(c) && c != ' '; }))
    throw InvalidArgument("the password needs a special character");
}

std::string CheckedDisplayName(std::string_view name) {
  const protocol::DisplayNameCheck checked = protocol::CheckDisplayName(name);
  if (checked.fault != protocol::DisplayNameFault::None) throw InvalidArgument(protocol::DisplayNameFaultText(checked.fault));
  return std::string(checked.name);
}

}  // namespace server
