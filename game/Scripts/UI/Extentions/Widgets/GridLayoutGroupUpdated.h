#pragma once
// The toolkit's grid whose last, incomplete line is aligned on its own cells: with a centred child
// alignment, two cells under rows of four sit under the middle of them rather than at the left edge.
#include "ui/GridLayoutGroup.h"

namespace game {

class GridLayoutGroupUpdated : public ui::GridLayoutGroup {
 public:
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 protected:
  // 0: sizes and anchors the children; 1: places them, the last line apart.
  void SetCellsAlongAxis(int axis);
};

}  // namespace game
