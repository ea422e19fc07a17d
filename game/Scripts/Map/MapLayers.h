#pragma once
// The layers of the map's colliders, and the masks the map's queries use.
#include "physics/LayerMask.h"

namespace game::MapLayers {

inline constexpr int INTERACTABLE = 8;    // hubs' tap colliders ("HubPoi") and spaceships ("Alien")
inline constexpr int GROUND = 9;          // the tiles' ground ("Tile")
inline constexpr int INVASION_AREA = 10;  // hubs' invasion-area triggers
inline constexpr int PLAYER = 11;         // the avatar's sensors
inline constexpr int BUILDING = 12;       // the tiles' buildings: felt by the avatar, never tapped

inline constexpr physics::LayerMask TAP_MASK = physics::LayerBit(INTERACTABLE) | physics::LayerBit(GROUND);
inline constexpr physics::LayerMask SPAWN_CHECK_MASK = physics::LayerBit(INTERACTABLE);

}  // namespace game::MapLayers
