#pragma once
// The rules for what players type: e-mail addresses, passwords and display names. Each returns the
// cleaned value, or throws ApiError (invalid argument) with the reason.
#include <string>
#include <string_view>

namespace server {

std::string CheckedEmail(std::string_view email);          // trimmed and lower-cased
void CheckPasswordPolicy(std::string_view password);
std::string CheckedDisplayName(std::string_view name);     // trimmed; the rule of protocol/DisplayName.h

}  // namespace server
