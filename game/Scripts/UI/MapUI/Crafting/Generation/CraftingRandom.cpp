#include "Scripts/UI/MapUI/Crafting/Generation/CraftingRandom.h"

namespace game::crafting {

int SeededCraftingRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely: draws from the incomplete top block are redrawn.
  const std::uint64_t range = std::uint64_t{std::mt19937::max()} + 1;
  const std::uint64_t limit = range - range % span;
  std::uint64_t draw = _generator();
  while (draw >= limit) draw = _generator();
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

}  // namespace game::crafting
