#pragma once
// The map scene: the map and its location manager, the avatar, the hub registry and the scene's
// manager. HubPoiTemplate is the designers' look of a point of interest: a hub, its tap target (the
// box collider tagged "HubPoi") and its "InvasionArea" trigger; TileGroundTemplate the ground
// collider of a tile.
#include "engine/Scene.h"
#include "engine/Template.h"

namespace game {

engine::Template HubPoiTemplate();
engine::Template TileGroundTemplate();
void BuildMapScene(engine::Scene& scene);

}  // namespace game
