/*
 * Picks the node class for a cell's kind and constructs it, handing the grid, the coordinates and
 * the optional edges on to its constructor.
 */
#include "Scripts/UI/MapUI/Crafting/Board/GridNodeFactory.h"

#include <stdexcept>

#include "Scripts/UI/MapUI/Crafting/Nodes/CapsuleNode.h"
#include "Scripts/UI/MapUI/Crafting/Nodes/ChipTileNode.h"
#include "Scripts/UI/MapUI/Crafting/Nodes/EndNode.h"
#include "Scripts/UI/MapUI/Crafting/Nodes/NormalNode.h"
#include "Scripts/UI/MapUI/Crafting/Nodes/ObstacleNode.h"
#include "Scripts/UI/MapUI/Crafting/Nodes/StartNode.h"

namespace game::crafting {

// The class is fixed once the node exists. Assigning another value to its NodeType field later
// does not change how it handles a swipe, so a cell that needs the other behaviour needs a new
// node.
std::shared_ptr<GridNode> GridNodeFactory::CreateNode(const Grid& grid, int x, int y, NodeType nodeType,
                                                      const CellEdges* edges) const {
  switch (nodeType) {
    case NodeType::Normal: return std::make_shared<NormalNode>(grid, x, y, edges);
    case NodeType::Start: return std::make_shared<StartNode>(grid, x, y, edges);
    case NodeType::ChipTile: return std::make_shared<ChipTileNode>(grid, x, y, edges);
    case NodeType::Capsule: return std::make_shared<CapsuleNode>(grid, x, y, edges);
    case NodeType::Obstacle: return std::make_shared<ObstacleNode>(grid, x, y, edges);
    case NodeType::End: return std::make_shared<EndNode>(grid, x, y, edges);
  }
  // No default case above: values outside the enumerators end here.
  throw std::invalid_argument("Unsupported node type (Parameter 'nodeType')");
}

}  // namespace game::crafting
