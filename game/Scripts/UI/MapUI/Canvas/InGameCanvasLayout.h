#pragma once
// The map canvas as the designers lay it out: the HUD group (experience, health, steps, caught
// aliens, the inventory button, the near-invasion icon and the pre-fight pop-up) and the two
// out-of-range notices, every object named for scenarios (docs/scenarios.md lists the paths).
#include "Scripts/UI/MapUI/Canvas/InGameCanvasController.h"
#include "engine/All.h"

namespace game {

// "InGameCanvas" under parent, inactive until the map is ready.
engine::Ref<InGameCanvasController> BuildInGameCanvas(const engine::Ref<engine::GameObject>& parent);

}  // namespace game
