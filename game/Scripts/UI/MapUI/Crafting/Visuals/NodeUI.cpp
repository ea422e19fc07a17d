/*
 * Keeps a cell marker's colour and position, deriving the colour from the cell's kind, its
 * connection and the highlight.
 */
#include "Scripts/UI/MapUI/Crafting/Visuals/NodeUI.h"

namespace game::crafting {

// SetUpImage reads both the cell and the grid, so they are stored first.
void NodeUI::Init(std::shared_ptr<GridNode> node, std::shared_ptr<Grid> grid) {
  Node = std::move(node);
  _grid = std::move(grid);
  SetUpImage();
}

void NodeUI::SetUpImage() {
  SetImageColor();
  _position = _grid->GetWorldPosition(Node->X, Node->Y);
}

// Ignores the connection; UpdateConnectedColor is the variant that takes it into account.
void NodeUI::SetImageColor() { _color = GetColorForNodeType(Node->NodeType); }

ui::Color NodeUI::GetColorForNodeType(NodeType nodeType) {
  switch (nodeType) {
    case NodeType::Start: return ui::Color::Green();
    case NodeType::ChipTile: return CHIP_TILE_COLOR;
    case NodeType::Capsule: return ui::Color{0.0f, 0.0f, 1.0f, 1.0f};
    case NodeType::Obstacle: return ui::Color::Black();
    case NodeType::End: return ui::Color::Red();
    default: return ui::Color::White();
  }
}

// The flag has to be stored before the colour is updated, because the update reads it.
void NodeUI::SetConnected(bool connected) {
  _connected = connected;
  Node->SetConnected(connected);
  UpdateConnectedColor();
}

void NodeUI::UpdateConnectedColor() {
  switch (Node->NodeType) {
    case NodeType::Capsule: _color = _connected ? CONNECTED_COLOR : GetColorForNodeType(NodeType::Capsule); break;
    case NodeType::ChipTile: _color = _connected ? CONNECTED_COLOR : CHIP_TILE_COLOR; break;
    case NodeType::Start:
    case NodeType::Obstacle:
    case NodeType::End: _color = GetColorForNodeType(Node->NodeType); break;
    default: _color = ui::Color::White(); break;
  }
}

// The highlight replaces just the colour and leaves _connected alone, so switching it off can work
// out the right colour again, such as cyan for a connected capsule.
void NodeUI::SetActive(bool active) {
  if (active) {
    _color = HIGHLIGHT_COLOR;
  } else {
    UpdateConnectedColor();
  }
}

}  // namespace game::crafting
