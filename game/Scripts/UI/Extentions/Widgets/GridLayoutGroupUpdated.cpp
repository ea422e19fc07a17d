#include "GridLayoutGroupUpdated.h"

namespace game {

void GridLayoutGroupUpdated::SetCellsAlongAxis(int axis) {
  if (axis == 0)
    ui::GridLayoutGroup::SetLayoutHorizontal();
  else
    PlaceCells(true);
}

}  // namespace game
