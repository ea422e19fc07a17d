#pragma once
// A cell the cursor can be pulled into (Start, capsules, End). The play context is handed over with
// every reaction; OnNodeCentered is raised once the pull has brought the cell's middle under the
// screen centre.
#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/GridNode.h"
#include "Scripts/UI/MapUI/Crafting/Movement/CraftingPlayContext.h"
#include "engine/Event.h"

namespace game::crafting {

class EnterableNode : public GridNode {
 public:
  void HandleNodeSwipe(NodeUI&, EdgeUI*, bool) override {}
  virtual void OnNodeCenteredInvoke(NodeUI& nodeUI);
  // Some side of the cell ends at an end point of the target edge.
  bool EdgeHasPoint(const NodeUI& nodeUI, const EdgeUI& targetEdge) const;
  // The cursor (the screen centre) stands on one of the cell's corners.
  bool EdgeHasCenter(const NodeUI& nodeUI) const;
  bool ChangedState() const { return _changedState; }

  engine::Event<EdgeUI*, bool> OnNodeCentered;

 protected:
  EnterableNode(const Grid& grid, int x, int y, const CellEdges* edges = nullptr)
      : GridNode(grid, x, y, edges) {}
  // Pulls the cursor to the target point (the cell's centre), then runs the completion.
  void LerpToNode(const glm::vec3& targetPoint, std::function<void()> completion);
  glm::vec3 Centre() const;
  // The board of the last play; held by whoever runs that play while the cell reacts to it.
  std::shared_ptr<Grid> Board() const { return _context.Board.lock(); }

  CraftingPlayContext _context;
  bool _changedState = false;
};

}  // namespace game::crafting
