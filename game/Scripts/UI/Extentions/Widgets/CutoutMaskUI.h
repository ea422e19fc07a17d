#pragma once
// Marks an image as the cut-out of a mask in the designers' templates; it has no behaviour here.
#include "engine/All.h"

namespace game {

class CutoutMaskUI : public engine::Component {};

}  // namespace game
