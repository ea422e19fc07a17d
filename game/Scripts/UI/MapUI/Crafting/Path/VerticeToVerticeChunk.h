#pragma once
// One piece of the solution path: a walk along cell edges from one corner to another. Copies share
// the edge list, so whoever reorders or changes it changes it for every copy.
#include <memory>

#include <glm/vec2.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/HexEdge.h"

namespace game::crafting {

struct IPathChunk {
  virtual ~IPathChunk() = default;
  virtual int GetTraversalCost() const = 0;
  virtual const std::shared_ptr<EdgeList>& GetPath() const = 0;
};

struct VerticeToVerticeChunk : IPathChunk {
  VerticeToVerticeChunk() = default;
  VerticeToVerticeChunk(const glm::vec2& start, const glm::vec2& end, std::shared_ptr<EdgeList> path,
                        int traversalCost, bool capsule)
      : StartingPosition(start), EndingPosition(end), TraversalCost(traversalCost), Path(std::move(path)),
        Capsule(capsule) {}

  int GetTraversalCost() const override { return TraversalCost; }
  const std::shared_ptr<EdgeList>& GetPath() const override { return Path; }

  // All five fields: the vectors exactly, the edge list by identity.
  bool operator==(const VerticeToVerticeChunk& other) const {
    return StartingPosition == other.StartingPosition && EndingPosition == other.EndingPosition &&
           TraversalCost == other.TraversalCost && Path == other.Path && Capsule == other.Capsule;
  }

  glm::vec2 StartingPosition{0.0f};
  glm::vec2 EndingPosition{0.0f};  // the corner the walk was asked to reach
  int TraversalCost = 0;
  std::shared_ptr<EdgeList> Path;
  bool Capsule = false;  // added to lead the path to a capsule cluster
};

}  // namespace game::crafting
