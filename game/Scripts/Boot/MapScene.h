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
// A tile's building: a box over its outline's bounds, felt by the avatar's building sensors.
engine::Template BuildingTemplate();
engine::Template SpaceshipTemplate();
// The avatar's sensors as children of the player: the range sphere and tap handler ("Interactor"),
// the invasion sensor, the building sensors (shading and flattening), and the ground-tap marker.
void AddAvatarSensors(const engine::Ref<engine::GameObject>& player);
void BuildMapScene(engine::Scene& scene);

}  // namespace game
