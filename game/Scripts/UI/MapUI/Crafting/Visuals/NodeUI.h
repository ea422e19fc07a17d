#pragma once
// The marker of one special cell, in the middle of the cell: coloured by kind, cyan while a
// resource is connected, red while the cursor stands in the cell's middle. A plain model, like
// EdgeUI; SetConnected also sets the cell's Connected.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "Scripts/UI/MapUI/Crafting/Board/Grid.h"
#include "Scripts/UI/MapUI/Crafting/Board/GridNode.h"
#include "ui/Color.h"

namespace game::crafting {

class EdgeUI;

class NodeUI {
 public:
  static constexpr ui::Color CHIP_TILE_COLOR{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  static constexpr ui::Color CONNECTED_COLOR{0.0f, 1.0f, 1.0f, 1.0f};
  static constexpr ui::Color HIGHLIGHT_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

  void Init(std::shared_ptr<GridNode> node, std::shared_ptr<Grid> grid);
  void SetUpImage();
  void SetImageColor();
  static ui::Color GetColorForNodeType(NodeType nodeType);
  void SetConnected(bool connected);
  void UpdateConnectedColor();
  // True: highlighted; false: the colour of its kind and connection.
  void SetActive(bool active);

  const ui::Color& Color() const { return _color; }
  const glm::vec3& Position() const { return _position; }
  bool IsConnected() const { return _connected; }
  const std::shared_ptr<Grid>& GetGrid() const { return _grid; }

  std::vector<EdgeUI*> Edges;  // the views of its sides drawn with it
  std::shared_ptr<GridNode> Node;

 private:
  std::shared_ptr<Grid> _grid;
  bool _connected = false;
  ui::Color _color = ui::Color::White();
  glm::vec3 _position{0.0f};
};

}  // namespace game::crafting
