#pragma once
// The map: the (2b+1)² tiles around the tile that holds the current location (b = tileBuffer), at
// one zoom. The first fix fixes the origin of the world coordinates for the rest of the map's life;
// when a fix enters another tile the missing tiles around it are made and the others destroyed.
//
// On a fix, in this order: OnOriginSet (the first fix only), the tiles are updated, then
// OnLocationChanged. OnTileLoad is raised once per tile, when its children exist (status loaded)
// or its data failed (status error).
//
// The templates are the designers' look of a point of interest, the ground and a building; the map
// adds the feature (and the building's outline) before the template's own components wake.
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "maptiles/LocalPlane.h"
#include "maptiles/LocationManager.h"
#include "maptiles/MapData.h"
#include "maptiles/MapTile.h"

namespace maptiles {

class Map : public engine::Component {
 public:
  static constexpr int kDefaultZoom = 17;

  // Designer-set.
  int tileBuffer = 1;
  int zoom = kDefaultZoom;
  bool useElevation = false;
  engine::Template poiTemplate;
  engine::Template groundTemplate;
  engine::Template buildingTemplate;
  engine::Ref<LocationManager> locationManager;
  std::shared_ptr<const MapDataSource> dataSource;  // none: the run's (MapData::Current)

  engine::Event<MapTile&> OnTileLoad;
  engine::Event<const Coordinates&> OnOriginSet;
  engine::Event<const Coordinates&> OnLocationChanged;

  int TilesPerSide() const { return 2 * tileBuffer + 1; }
  bool HasOrigin() const { return _plane.has_value(); }
  const std::optional<LocalPlane>& plane() const { return _plane; }
  // Before the origin is set every point maps to the world's centre.
  glm::dvec3 ToWorld(const Coordinates& point) const;
  Coordinates ToCoordinates(const glm::dvec3& world) const;
  // With elevation the point keeps the height its coordinates gave it (the map has no terrain
  // model of its own); without, it lies on the ground plane.
  glm::dvec3 LiftToTerrain(const glm::dvec3& world) const;
  const std::vector<engine::Ref<MapTile>>& tiles() const { return _tiles; }
  std::optional<TileKey> centreTile() const { return _centre; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ListenForFixes();
  void OnFix(const Coordinates& fix);
  void UpdateTiles(const TileKey& centre);
  void Advance(MapTile& tile);
  void BuildChildren(MapTile& tile);

  std::optional<LocalPlane> _plane;
  std::optional<TileKey> _centre;
  std::vector<engine::Ref<MapTile>> _tiles;
  // Every tile has loaded or failed: until the centre moves, a frame has nothing to step.
  bool _settled = false;
  std::uint64_t _fixConnection = 0;
};

}  // namespace maptiles
