/*
 * Turns swipes into cursor moves by sliding the board content under a fixed screen centre. An edge
 * swipe updates the trail, runs a timed move and then lets the cells react; a cell may take the
 * cursor over and pull it to its middle. In that case the follow-up waits for the cell's
 * OnNodeCentered event, otherwise the corner's moves are listed at once. _canSwipe blocks input
 * during a move, and _changedState carries the takeover from the cells' reaction back to the code
 * that finishes the move.
 */
#include "Scripts/UI/MapUI/Crafting/Movement/CraftingMinigameMovementHandler.h"

#include <glm/geometric.hpp>

#include "Scripts/UI/MapUI/Crafting/Nodes/CapsuleNode.h"
#include "Scripts/UI/MapUI/Crafting/Nodes/ChipTileNode.h"
#include "Scripts/UI/MapUI/Crafting/Nodes/EndNode.h"
#include "Scripts/UI/MapUI/Crafting/Nodes/StartNode.h"
#include "engine/Log.h"

namespace game::crafting {

// The two swipe handlers are declared before the direction maps and _context, so they are built
// first. They may only store the references to the maps here, and they must read the context
// parameter rather than the member.
CraftingMinigameMovementHandler::CraftingMinigameMovementHandler(const CraftingPlayContext& context)
    : EdgeSwipeHandler(context.Board.lock(), glm::vec2(context.CenterOfScreen), _edgeSwipeDirections, *context.Views),
      NodeSwipeHandler(context.Board.lock(), glm::vec2(context.CenterOfScreen), _nodeSwipeDirections, *context.Views),
      _context(context) {}

CraftingMinigameMovementHandler::~CraftingMinigameMovementHandler() { Unsubscribe(); }

// The cells' events hold a pointer to this handler, so a subscription still waiting for a centring
// has to go before the handler does.
void CraftingMinigameMovementHandler::Unsubscribe() {
  if (_currentCapsuleNode) _currentCapsuleNode->OnNodeCentered.Remove(this, &CraftingMinigameMovementHandler::TryResetCapsuleDirections);
  if (_currentStartNode) _currentStartNode->OnNodeCentered.Remove(this, &CraftingMinigameMovementHandler::TryResetStartDirections);
  if (_currentEndNode) _currentEndNode->OnNodeCentered.Remove(this, &CraftingMinigameMovementHandler::End);
}

bool CraftingMinigameMovementHandler::CanSwipe(SwipeDirectionType direction) const {
  if (GetTargetEdge(direction)) return _canSwipe;
  return GetTargetNode(direction) && _canSwipe;
}

void CraftingMinigameMovementHandler::HandleSwipe(SwipeDirectionType direction) {
  if (!CanSwipe(direction)) {
    OnLerpCompleted.Invoke();
    return;
  }
  EdgeUI* edge = GetTargetEdge(direction);
  NodeUI* node = GetTargetNode(direction);
  if (!edge && !node) {
    engine::Log::Error("Failed to find target edge and node.");
    OnLerpCompleted.Invoke();
    return;
  }
  // An edge takes precedence when an edge and a capsule hop share a direction.
  if (edge) {
    HandleEdgeSwipe(*edge);
    return;
  }
  _canSwipe = false;
  HandleNodeSwipe(*node);
  _nodeSwipeDirections.Clear();
}

// Looks at the drawn views rather than the trail, because AlreadyTraversed is set when a move
// completes, while the trail changes when it starts.
bool CraftingMinigameMovementHandler::HasTraversedEndpoint(const glm::vec2& point) const {
  for (const auto& view : _context.Views->Edges)
    if (view->AlreadyTraversed && view->HexEdge->HasPoint(point)) return true;
  return false;
}

void CraftingMinigameMovementHandler::HandleEdgeSwipe(EdgeUI& edge) {
  const glm::vec2 centre(_context.CenterOfScreen);
  const HexEdge& hexEdge = *edge.HexEdge;
  // The target is the end farther from the screen centre. From a corner, the near end is at
  // distance 0; from the middle of a cell, it is the corner where the edge begins. Equal distances
  // choose Point2.
  const glm::vec2 target =
      glm::distance(hexEdge.Point1, centre) > glm::distance(hexEdge.Point2, centre) ? hexEdge.Point1 : hexEdge.Point2;
  const bool fill = !edge.AlreadyTraversed;
  // Both re-walking an edge and closing a loop onto a touched corner come here. With a trail of A,
  // B, C only C passes the check below, which leaves A, B.
  if (edge.AlreadyTraversed || HasTraversedEndpoint(target)) {
    // Only the trail's last edge may be walked back; a refused move still settles the screen.
    if (!_traversedEdges.empty() && !hexEdge.Equals(*_traversedEdges.back())) {
      OnLerpCompleted.Invoke();
      return;
    }
    if (!_traversedEdges.empty()) {
      // Clearing both maps also blocks a second swipe before the first step turns _canSwipe off,
      // as no direction has a target any more.
      _traversedEdges.pop_back();
      _edgeSwipeDirections.Clear();
      _nodeSwipeDirections.Clear();
    }
  } else {
    _traversedEdges.push_back(edge.HexEdge);
    _edgeSwipeDirections.Clear();
    _nodeSwipeDirections.Clear();
  }
  LerpToPosition(glm::vec3(target, 0.0f), fill, edge);
}

// The callbacks keep raw pointers to the view and this handler, so both must outlive the move.
void CraftingMinigameMovementHandler::LerpToPosition(const glm::vec3& targetPoint, bool fill, EdgeUI& edge) {
  EdgeUI* view = &edge;
  _context.Runner->RunMove(MakeContentLerp(
      _context, targetPoint,
      [view, fill] {
        // The image was set for the end where the cursor now stands; walking back needs the other
        // end, so that the fill shrinks in the direction of travel.
        if (!fill) view->SetFillImage(!view->PointOneCentered);
      },
      [this, view, fill](float t) {
        // At t = 0.25 a forward walk shows a quarter filled, a walk back three quarters.
        view->SetFillAmount(fill ? t : 1.0f - t);
        _canSwipe = false;
      },
      [this, view, fill] {
        // Must be set before the cells react, so that they see the edge in its new state.
        view->AlreadyTraversed = fill;
        TrySetNodeStateAfterLerp(*view, fill);
      }));
}

void CraftingMinigameMovementHandler::TrySetNodeStateAfterLerp(EdgeUI& edge, bool fill) {
  HandleNodeSwipes(edge, fill);
  // A cell is now pulling the cursor to its middle. _canSwipe stays off and OnLerpCompleted is
  // held back until the centring callback finishes the move.
  if (_changedState) {
    _changedState = false;
    return;
  }
  _edgeSwipeDirections.Clear();
  EdgeSwipeHandler.UpdateEdgeSwipeDirections(NodeType::Normal);
  OnLerpCompleted.Invoke();
  // Switched on after the event, so listeners still find swiping blocked while they run.
  _canSwipe = true;
}

// Offers the finished move to the cells by their concrete type. Chip tiles react without claiming
// the cursor, while the enterable cells report a takeover by returning true. The subscription
// follows that return, so a cell must not raise OnNodeCentered inside its own swipe call.
void CraftingMinigameMovementHandler::HandleNodeSwipes(EdgeUI& edge, bool fill) {
  for (const auto& view : _context.Views->Nodes) {
    GridNode* node = view->Node.get();
    if (auto* chipTile = dynamic_cast<ChipTileNode*>(node)) {
      chipTile->HandleChipTileSwipe(*view, &edge, fill, *_context.Views);
      continue;
    }
    auto* enterable = dynamic_cast<EnterableNode*>(node);
    if (!enterable) continue;
    // One cell takes the cursor over: a second one holding the same corner would start a second pull.
    if (_changedState && enterable->EdgeHasCenter(*view)) continue;
    if (auto* capsule = dynamic_cast<CapsuleNode*>(node)) {
      if (capsule->HandleCapsuleSwipe(*view, &edge, fill, _context)) {
        _changedState = true;
        _currentCapsuleNode = capsule;
        capsule->OnNodeCentered.Add(this, &CraftingMinigameMovementHandler::TryResetCapsuleDirections);
      }
    } else if (auto* start = dynamic_cast<StartNode*>(node)) {
      if (start->HandleStartSwipe(*view, &edge, fill, _context)) {
        _changedState = true;
        _currentStartNode = start;
        start->OnNodeCentered.Add(this, &CraftingMinigameMovementHandler::TryResetStartDirections);
      }
    } else if (auto* end = dynamic_cast<EndNode*>(node)) {
      if (end->HandleEndSwipe(*view, &edge, fill, _context)) {
        _changedState = true;
        _currentEndNode = end;
        end->OnNodeCentered.Add(this, &CraftingMinigameMovementHandler::End);
      }
    }
  }
}

// Subscribes before the hop starts, so the centring event cannot be missed.
void CraftingMinigameMovementHandler::HandleNodeSwipe(NodeUI& node) {
  auto* capsule = dynamic_cast<CapsuleNode*>(node.Node.get());
  if (!capsule) return;
  _currentCapsuleNode = capsule;
  capsule->OnNodeCentered.Add(this, &CraftingMinigameMovementHandler::TryResetCapsuleDirections);
  capsule->HandleNodeSwipe(node, _context);
}

// Serves both an entry from an edge and a hop between capsules. The subscription lasts for one
// centring only: it is removed here and added again on the next entry, so callbacks do not pile
// up. The null check ignores a call with no centring pending.
void CraftingMinigameMovementHandler::TryResetCapsuleDirections(EdgeUI*, bool) {
  if (!_currentCapsuleNode) return;
  _edgeSwipeDirections.Clear();
  _nodeSwipeDirections.Clear();
  EdgeSwipeHandler.UpdateEdgeSwipeDirections(NodeType::Capsule);
  NodeSwipeHandler.UpdateCapsuleSwipeDirections();
  _currentCapsuleNode->OnNodeCentered.Remove(this, &CraftingMinigameMovementHandler::TryResetCapsuleDirections);
  _currentCapsuleNode = nullptr;
  OnLerpCompleted.Invoke();
  _canSwipe = true;
}

// A Start cell has no capsule hops, so only the edge moves are rebuilt.
void CraftingMinigameMovementHandler::TryResetStartDirections(EdgeUI*, bool) {
  if (!_currentStartNode) return;
  _edgeSwipeDirections.Clear();
  EdgeSwipeHandler.UpdateEdgeSwipeDirections(NodeType::Start);
  _currentStartNode->OnNodeCentered.Remove(this, &CraftingMinigameMovementHandler::TryResetStartDirections);
  _currentStartNode = nullptr;
  OnLerpCompleted.Invoke();
  _canSwipe = true;
}

// Neither turns _canSwipe back on nor raises OnLerpCompleted; the finish is reported through
// HasEnded().
void CraftingMinigameMovementHandler::End(EdgeUI*, bool) {
  engine::Log::Info("[Crafting minigame movement handler] - Ended");
  if (_currentEndNode) _currentEndNode->OnNodeCentered.Remove(this, &CraftingMinigameMovementHandler::End);
  _currentEndNode = nullptr;
  _ended = true;
}

}  // namespace game::crafting
