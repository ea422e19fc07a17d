#pragma once
// A step of board generation. It works on the board and the solution path it is handed and hands
// both back, since growing replaces the board. A step that leaves the board unable to be completed
// (no End at the exact cost, a path that cannot reach a cell) reports false, and the board is then
// generated anew from another seed.
#include <memory>

#include <glm/vec2.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/Grid.h"
#include "Scripts/UI/MapUI/Crafting/Generation/CraftingRandom.h"
#include "Scripts/UI/MapUI/Crafting/Path/HexPath.h"

namespace game::crafting {

class MinigameGeneratorBase {
 public:
  MinigameGeneratorBase(int totalCost, ICraftingRandom& random) : _totalCost(totalCost), _random(random) {}
  virtual ~MinigameGeneratorBase() = default;

  bool GenerateElement(std::shared_ptr<Grid>& grid, std::shared_ptr<HexPath>& path);

 protected:
  virtual bool GenerateElement() = 0;
  // The corner where the path's last piece ends; the path must hold a piece.
  glm::vec2 GetRelevantPoint() const;

  int _totalCost;
  ICraftingRandom& _random;
  std::shared_ptr<Grid> _grid;
  std::shared_ptr<HexPath> _path;
};

}  // namespace game::crafting
