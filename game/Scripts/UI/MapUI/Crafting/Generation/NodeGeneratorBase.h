#pragma once
// A generation step that places cells: the shared growth of the board (4 columns and 2 rows at a
// time, up to 30 x 15) and the path pieces it adds.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/GridNodeFactory.h"
#include "Scripts/UI/MapUI/Crafting/Conditions/NodeConditions.h"
#include "Scripts/UI/MapUI/Crafting/Generation/MinigameGeneratorBase.h"
#include "Scripts/UI/MapUI/Crafting/Generation/SpecialData.h"
#include "Scripts/UI/MapUI/Crafting/Path/Pathfinder.h"

namespace game::crafting {

class NodeGeneratorBase : public MinigameGeneratorBase {
 public:
  static constexpr int MAX_GRID_WIDTH = 30;
  static constexpr int MAX_GRID_HEIGHT = 15;

  // boardOrigin: where a grown board puts the centre of cell (0, 0) (the board's content position).
  NodeGeneratorBase(const glm::vec3& boardOrigin, const SpecialNodeData& specialNodeData, int totalCost,
                    ICraftingRandom& random)
      : MinigameGeneratorBase(totalCost, random), _boardOrigin(boardOrigin), _specialNodeData(specialNodeData) {}

 protected:
  void DefineNode(int x, int y, NodeType nodeType);
  bool IsPositionInBounds(const glm::ivec2& position) const;
  static bool IsInBounds(int width, int height);
  // Replaces the board by a larger one; false (and an error log) beyond the largest size.
  bool ChangeGridSize(bool increase);
  std::shared_ptr<Grid> DefineNewGrid(int width, int height) const;
  // The piece from the cell at current to the cell at next, appended when it reaches its target.
  CalculatedPath CalculatePathFromNode(const glm::ivec2& current, const glm::ivec2& next, bool capsule);
  // The piece from a corner to the cell at next; appended when not justChecking and it arrives.
  CalculatedPath CalculatePathFromPosition(const glm::vec2& startPosition, const glm::ivec2& next, bool justChecking,
                                           bool capsule);
  // The cost of that piece and whether it arrives, nothing appended.
  MeasuredPath MeasurePathFromPosition(const glm::vec2& startPosition, const glm::ivec2& next);

  EndNodeConditions _endNodeConditions;
  GridNodeFactory _gridNodeFactory;
  Pathfinder _pathfinder;
  glm::vec3 _boardOrigin;
  SpecialNodeData _specialNodeData;
};

}  // namespace game::crafting
