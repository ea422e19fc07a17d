#pragma once
// The developer test scene, added over the map or the fight by the settings page's developer
// button: its canvas, backgrounds and pages as content/UI/TestScene.json lays them out.
#include "engine/All.h"

namespace game {

inline constexpr const char* TEST_SCENE_LAYOUT = "UI/TestScene";

void BuildTestScene(engine::Scene& scene);

}  // namespace game
