#pragma once
// A generation step that turns edges into special edges.
#include <optional>

#include "Scripts/UI/MapUI/Crafting/Board/GridEdgeFactory.h"
#include "Scripts/UI/MapUI/Crafting/Generation/MinigameGeneratorBase.h"
#include "Scripts/UI/MapUI/Crafting/Generation/SpecialData.h"

namespace game::crafting {

class EdgeGeneratorBase : public MinigameGeneratorBase {
 public:
  EdgeGeneratorBase(const SpecialEdgeData& specialEdgeData, int totalCost, ICraftingRandom& random)
      : MinigameGeneratorBase(totalCost, random), _specialEdgeData(specialEdgeData) {}

 protected:
  // Replaces only this cell's edge object at the index: the neighbour keeps its own normal edge.
  std::shared_ptr<HexEdge> DefineEdge(int x, int y, int index, EdgeType edgeType);
  // Towards Point2 on edges 0, 1 and 5; towards Point1 on the others.
  static std::optional<bool> DefineDirection(int index);

  GridEdgeFactory _gridEdgeFactory;
  SpecialEdgeData _specialEdgeData;
};

}  // namespace game::crafting
