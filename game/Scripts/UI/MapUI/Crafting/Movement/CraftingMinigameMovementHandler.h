#pragma once
// The cursor on a drawn board: the moves of its place, swipes that walk an edge (filling it and
// pushing it on the trail) or walk back along the trail's last edge, and the cells' reactions after
// each move. The trail never steps onto a corner it already touches. OnLerpCompleted is raised
// whenever the cursor has settled or a swipe was ignored or refused, so the screen may switch modes
// again.
#include <memory>

#include "Scripts/UI/MapUI/Crafting/Movement/CraftingEdgeSwipeHandler.h"
#include "Scripts/UI/MapUI/Crafting/Movement/CraftingNodeSwipeHandler.h"
#include "Scripts/UI/MapUI/Crafting/Movement/CraftingPlayContext.h"
#include "engine/Event.h"

namespace game::crafting {

class CapsuleNode;
class StartNode;
class EndNode;

class CraftingMinigameMovementHandler {
 public:
  explicit CraftingMinigameMovementHandler(const CraftingPlayContext& context);
  ~CraftingMinigameMovementHandler();
  CraftingMinigameMovementHandler(const CraftingMinigameMovementHandler&) = delete;
  CraftingMinigameMovementHandler& operator=(const CraftingMinigameMovementHandler&) = delete;

  void HandleSwipe(SwipeDirectionType direction);
  bool CanSwipe(SwipeDirectionType direction) const;
  EdgeUI* GetTargetEdge(SwipeDirectionType direction) const { return _edgeSwipeDirections.Find(direction); }
  NodeUI* GetTargetNode(SwipeDirectionType direction) const { return _nodeSwipeDirections.Find(direction); }

  // After a move along the edge (filling it or walking back): the cells react, then the moves of
  // the new place are found unless a cell took the cursor over.
  void TrySetNodeStateAfterLerp(EdgeUI& edge, bool fill);

  const EdgeList& TraversedEdges() const { return _traversedEdges; }
  bool HasEnded() const { return _ended; }
  const SwipeDirections<EdgeUI>& EdgeMoves() const { return _edgeSwipeDirections; }
  const SwipeDirections<NodeUI>& CapsuleHops() const { return _nodeSwipeDirections; }

  engine::Event<> OnLerpCompleted;

  CraftingEdgeSwipeHandler EdgeSwipeHandler;
  CraftingNodeSwipeHandler NodeSwipeHandler;

 private:
  void HandleEdgeSwipe(EdgeUI& edge);
  void HandleNodeSwipe(NodeUI& node);
  bool HasTraversedEndpoint(const glm::vec2& point) const;
  void LerpToPosition(const glm::vec3& targetPoint, bool fill, EdgeUI& edge);
  void HandleNodeSwipes(EdgeUI& edge, bool fill);
  void TryResetCapsuleDirections(EdgeUI*, bool);
  void TryResetStartDirections(EdgeUI*, bool);
  void End(EdgeUI*, bool);
  void Unsubscribe();

  CraftingPlayContext _context;
  SwipeDirections<EdgeUI> _edgeSwipeDirections;
  SwipeDirections<NodeUI> _nodeSwipeDirections;
  EdgeList _traversedEdges;
  CapsuleNode* _currentCapsuleNode = nullptr;
  StartNode* _currentStartNode = nullptr;
  EndNode* _currentEndNode = nullptr;
  bool _changedState = false;
  bool _canSwipe = true;
  bool _ended = false;
};

}  // namespace game::crafting
