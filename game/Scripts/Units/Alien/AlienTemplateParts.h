#pragma once
// The parts of an alien's template that make it show and act: the model with its middle and its
// renderer, the animator on the designers' graph (content/Animations/Alien) with its bridge, and
// the brain with the states an alien of its tier plays. For template builders.
#include <cstddef>

#include "engine/GameObject.h"
#include "physics/LayerMask.h"

namespace game {

class Alien;

// typeImages: how many secondary damage types the alien's kind shows.
void AddAlienBody(engine::GameObject& root, Alien& alien, std::size_t typeImages);
// Tier 1 strafes, tier 2 turns, moves and closes in (environment: what blocks its moves), tier 3
// stands; the attack group is the tier's too.
void AddAlienBrain(engine::GameObject& root, Alien& alien, int tier, physics::LayerMask environment);
// The combat tutorial's alien: it stands and turns to face the player (IdleRotationState), whose
// attacks and warnings the tutorial's steps allow, and attacks as a tier 1 alien does.
void AddTutorialAlienBrain(engine::GameObject& root, Alien& alien);

}  // namespace game
