/*
 * Turns a tier counted from 1 into an index counted from 0: with three sprites, tier 3 reads index
 * 2, while tiers 0 and 4 give none.
 */
#include "Scripts/UI/AlienBag/AlienTierSprite.h"

#include "engine/Log.h"

namespace game {

std::optional<std::string> TierSprite(const std::vector<std::string>& sprites, int tier, std::string_view component) {
  if (tier >= 1 && tier <= static_cast<int>(sprites.size())) return sprites[static_cast<std::size_t>(tier - 1)];
  engine::Log::Warning("[" + std::string(component) + "] No tier sprite for tier " + std::to_string(tier));
  return std::nullopt;
}

}  // namespace game
