/*
 * Lends the caller's board and path to a step's own GenerateElement and writes both back, even
 * when it fails.
 */
#include "Scripts/UI/MapUI/Crafting/Generation/MinigameGeneratorBase.h"

namespace game::crafting {

bool MinigameGeneratorBase::GenerateElement(std::shared_ptr<Grid>& grid, std::shared_ptr<HexPath>& path) {
  _grid = grid;
  _path = path;
  const bool generated = GenerateElement();
  // Without this, a grown board would be lost to the caller.
  grid = _grid;
  path = _path;
  return generated;
}

glm::vec2 MinigameGeneratorBase::GetRelevantPoint() const {
  return _path->GetVerticeToVerticeChunks().back().EndingPosition;
}

}  // namespace game::crafting
