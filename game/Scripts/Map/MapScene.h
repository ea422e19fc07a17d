#pragma once
// The map scene: the map and its location manager, the avatar, the hub registry and the scene's
// manager. HubPoiTemplate is the designers' look of a point of interest: a hub and its tap target.
#include "engine/Scene.h"
#include "engine/Template.h"

namespace game {

engine::Template HubPoiTemplate();
void BuildMapScene(engine::Scene& scene);

}  // namespace game
