#pragma once
// The design view: a scene of its own, never loaded by the game, in which designers place the
// models of content/UI/DesignView.json on a detected floor (orbitsnare --design-view starts it).
#include "engine/All.h"

namespace game {

inline constexpr const char* DESIGN_VIEW_LAYOUT = "UI/DesignView";

void BuildDesignViewScene(engine::Scene& scene);

}  // namespace game
