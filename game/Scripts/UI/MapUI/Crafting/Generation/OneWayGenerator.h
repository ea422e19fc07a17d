#pragma once
// Step 4: one-way edges. The first goes on the solution path, which thereby becomes cheaper by one
// edge; the others go away from the path at the first one's index, so all share one direction.
#include <vector>

#include "Scripts/UI/MapUI/Crafting/Conditions/EdgeConditions.h"
#include "Scripts/UI/MapUI/Crafting/Generation/EdgeGeneratorBase.h"

namespace game::crafting {

class OneWayGenerator : public EdgeGeneratorBase {
 public:
  using EdgeGeneratorBase::GenerateElement;
  using EdgeGeneratorBase::EdgeGeneratorBase;

 protected:
  bool GenerateElement() override;

 private:
  std::vector<VerticeToVerticeChunk> GetRelevantChunks() const;
  void GetFirstEdge();
  bool TrySetFirstEdgeInChunk(const VerticeToVerticeChunk& chunk);
  GridNode* FindNodeWithEdge(const HexEdge& pathEdge) const;
  void SetFirstEdge(const std::shared_ptr<HexEdge>& pathEdge, const VerticeToVerticeChunk& chunk,
                    const glm::ivec2& position);
  bool PlaceNextEdge(int& placedCount);
  std::vector<glm::ivec2> GetValidPositions();
  bool IsValidPlacement(const glm::ivec2& position, const std::vector<glm::ivec2>& pathEdgeOwners);
  // The positions of the cells that own an edge of the path (each edge equal, at the same index).
  std::vector<glm::ivec2> GetPathEdgeOwners() const;
  static bool IsFarAwayFromPath(const glm::ivec2& position, const std::vector<glm::ivec2>& pathEdgeOwners);

  OneWayConditions _oneWayConditions;
  std::shared_ptr<HexEdge> _firstEdge;
};

}  // namespace game::crafting
