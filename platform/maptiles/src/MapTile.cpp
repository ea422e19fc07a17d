/*
 * Names tile states for display and tests whether a world point lies in a tile, by converting it
 * back to latitude and longitude.
 */
#include "maptiles/MapTile.h"

namespace maptiles {

const char* TileStatusName(TileStatus status) {
  switch (status) {
    case TileStatus::Created: return "created";
    case TileStatus::Downloaded: return "downloaded";
    case TileStatus::Loaded: return "loaded";
    case TileStatus::Done: return "done";
    case TileStatus::Error: return "error";
  }
  return "unknown";
}

bool MapTile::Contains(const glm::dvec3& world) const {
  // Without a plane no point counts as inside.
  if (!_plane) return false;
  const Coordinates at = _plane->ToCoordinates(world);
  return _key.Bounds().Holds(at.latitude, at.longitude);
}

}  // namespace maptiles
