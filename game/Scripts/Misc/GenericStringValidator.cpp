#include "Scripts/Misc/GenericStringValidator.h"

#include <algorithm>

#include "protocol/Text.h"

namespace game {

GenericStringValidator::StringStatus GenericStringValidator::ValidateString(std::string_view text) const {
  if (text.empty()) return StringStatus::Empty;
  if (protocol::Utf16Length(text) < static_cast<std::size_t>(std::max(_requiredLength, 0))) return StringStatus::TooShort;
  return StringStatus::Valid;
}

}  // namespace game
