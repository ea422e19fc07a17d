#pragma once
// The capsule hops from the middle of a capsule cell: to each joined capsule, in the direction that
// drags it under the screen centre.
#include <memory>

#include <glm/vec2.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/Grid.h"
#include "Scripts/UI/MapUI/Crafting/Movement/SwipeDirections.h"
#include "Scripts/UI/MapUI/Crafting/Visuals/BoardViews.h"

namespace game::crafting {

class CraftingNodeSwipeHandler {
 public:
  static constexpr float RIGHT_UP_ANGLE_THRESHOLD = 60.0f;
  static constexpr float RIGHT_ANGLE_THRESHOLD = 120.0f;
  static constexpr float RIGHT_DOWN_ANGLE_THRESHOLD = 180.0f;
  static constexpr float LEFT_DOWN_ANGLE_THRESHOLD = 240.0f;
  static constexpr float LEFT_ANGLE_THRESHOLD = 300.0f;
  static constexpr float LEFT_UP_ANGLE_THRESHOLD = 360.0f;

  CraftingNodeSwipeHandler(std::shared_ptr<Grid> grid, const glm::vec2& centerOfScreen,
                           SwipeDirections<NodeUI>& nodeSwipeDirections, BoardViews& views)
      : _nodeSwipeDirections(nodeSwipeDirections), _instantiatedNodes(views), _grid(std::move(grid)),
        _centerOfScreen(centerOfScreen) {}

  SwipeDirections<NodeUI>& UpdateCapsuleSwipeDirections();
  SwipeDirectionType GetSwipeDirectionCapsule(const glm::vec2& neighbourCentre) const;

 private:
  SwipeDirections<NodeUI>& _nodeSwipeDirections;
  BoardViews& _instantiatedNodes;
  std::shared_ptr<Grid> _grid;
  glm::vec2 _centerOfScreen;
};

}  // namespace game::crafting
