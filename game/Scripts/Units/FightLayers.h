#pragma once
// The fight scene's physics layers (the AR planes keep the AR layer's own 8).
#include "ar/ARPlaneManager.h"
#include "physics/LayerMask.h"

namespace game::FightLayers {

inline constexpr int PLANES = ar::kPlanesLayer;  // detected planes
inline constexpr int ALIEN = 12;                 // the alien's body: what the player's view ray looks for
inline constexpr int PLAYER = 13;                // the player's body on the camera object
inline constexpr int BULLET = 14;
inline constexpr int BEACON_INTERACT = 15;       // a beacon's tap collider
inline constexpr int BEACON_CHECK = 16;          // a beacon's overlap box: a beacon already stands here
inline constexpr int ENVIRONMENT = 17;           // the virtual room's walls and furniture
inline constexpr int POINTER = 18;               // the thrower's drag plane in front of the camera

inline constexpr physics::LayerMask BEACON_INTERACT_MASK = physics::LayerBit(BEACON_INTERACT);
inline constexpr physics::LayerMask BEACON_CHECK_MASK = physics::LayerBit(BEACON_CHECK);
inline constexpr physics::LayerMask ENVIRONMENT_MASK = physics::LayerBit(ENVIRONMENT);
inline constexpr physics::LayerMask ALIEN_MASK = physics::LayerBit(ALIEN);

}  // namespace game::FightLayers
