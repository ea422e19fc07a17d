#pragma once
// The sprite of an alien's tier from a list that starts with tier 1; none (with a warning naming
// the component) for a tier the list has no sprite for, so a tier the backend sent out of range
// never reads past the list.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

std::optional<std::string> TierSprite(const std::vector<std::string>& sprites, int tier, std::string_view component);

}  // namespace game
