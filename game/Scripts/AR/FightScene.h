#pragma once
// The fight scene ("ARScene"): the player's unit on the camera, the bullet pool, the fight
// controller with its tracker and the scanning, canvas and aligner it drives. Each concern has its
// own step in FightScene.cpp; a new piece of the fight joins in the step of its concern.
#include "engine/Scene.h"

namespace game {

void BuildFightScene(engine::Scene& scene);

}  // namespace game
