/*
 * Keeps a square of tiles around the latest location fix and turns their data into scene objects.
 * The first fix sets the origin of the local plane, on which later positions rest. A fix in
 * another tile makes UpdateTiles drop far tiles and create missing ones. Update then moves the
 * tiles through their states a step at a time, until _settled says that none has work left.
 */
#include "maptiles/Map.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Find.h"
#include "maptiles/Building.h"
#include "maptiles/Feature.h"

namespace maptiles {

namespace {

// A buffer of 4 asks for a square of 9 by 9, that is 81 tiles.
constexpr int kMaxTileBuffer = 4;

// The template's tree with the package's own components added first.
engine::Template Decorated(const engine::Template& look, std::string name,
                           std::function<void(engine::GameObject&)> addOwn) {
  // The template is captured by value, so the result does not depend on the caller's argument
  // staying alive.
  return {std::move(name), [look, addOwn = std::move(addOwn)](engine::GameObject& root) {
            addOwn(root);
            if (look) look.build(root);
          }};
}

}  // namespace

void Map::Awake() {
  // A source set beforehand wins; otherwise the map keeps the one current now, and a later
  // MapData::Use does not replace it here.
  if (!dataSource) dataSource = MapData::Current();
  tileBuffer = std::clamp(tileBuffer, 0, kMaxTileBuffer);
}

void Map::OnEnable() { ListenForFixes(); }

// Also at start, for a location manager set after the map was added.
void Map::Start() { ListenForFixes(); }

void Map::ListenForFixes() {
  // Zero means not connected, so the calls from OnEnable and Start together connect only once.
  if (locationManager && !_fixConnection)
    _fixConnection = locationManager->onLocationFix.Connect([this](const Coordinates& fix) { OnFix(fix); }, this);
}

void Map::OnDisable() {
  if (locationManager && _fixConnection) locationManager->onLocationFix.Disconnect(_fixConnection);
  _fixConnection = 0;
}

glm::dvec3 Map::ToWorld(const Coordinates& point) const {
  // Before the first fix there is no plane, and every point maps to the world's origin.
  return _plane ? _plane->ToWorld(point, useElevation) : glm::dvec3(0.0);
}

Coordinates Map::ToCoordinates(const glm::dvec3& world) const { return _plane ? _plane->ToCoordinates(world) : Coordinates{}; }

glm::dvec3 Map::LiftToTerrain(const glm::dvec3& world) const {
  return useElevation ? world : glm::dvec3(world.x, 0.0, world.z);
}

void Map::OnFix(const Coordinates& fix) {
  // Later fixes leave the origin alone, because objects already placed were positioned relative to
  // it. OnOriginSet fires before this fix creates its tiles.
  if (!_plane) {
    _plane.emplace(fix);
    engine::Log::Info("[Map] Origin set at the first fix");
    OnOriginSet.Invoke(fix);
  }
  const TileKey centre = TileKey::Of(fix.latitude, fix.longitude, zoom);
  if (!_centre || *_centre != centre) UpdateTiles(centre);
  OnLocationChanged.Invoke(fix);
}

void Map::UpdateTiles(const TileKey& centre) {
  _centre = centre;
  _settled = false;
  std::vector<TileKey> wanted;
  // Offset stops at the northern and southern edges, so keys can repeat: in row 0 with a buffer of
  // 1, the nine keys name only six tiles. The search for a loaded tile below also sees tiles just
  // added, so each is made once.
  for (int dy = -tileBuffer; dy <= tileBuffer; ++dy)
    for (int dx = -tileBuffer; dx <= tileBuffer; ++dx) wanted.push_back(centre.Offset(dx, dy));
  // Far tiles go, with their points of interest.
  std::erase_if(_tiles, [&](const engine::Ref<MapTile>& tile) {
    // Entries whose tile is already gone must leave the list, since the search below calls key()
    // on those that remain.
    if (!tile) return true;
    if (std::find(wanted.begin(), wanted.end(), tile->key()) != wanted.end()) return false;
    engine::Destroy(tile->gameObject());
    return true;
  });
  int made = 0;
  for (const TileKey& key : wanted) {
    const bool loaded = std::any_of(_tiles.begin(), _tiles.end(), [&](const auto& t) { return t->key() == key; });
    if (loaded) continue;
    auto object = engine::GameObject::Create("tile " + key.Name(), engine::Ref<engine::GameObject>(&gameObject()));
    auto tile = object->AddComponent<MapTile>();
    tile->_key = key;
    tile->_plane = _plane;
    tile->_createdFrame = engine::Time::frameCount();
    _tiles.push_back(tile);
    ++made;
  }
  engine::Log::Info("[Map] Centre tile " + centre.Name() + ": " + std::to_string(made) + " new tiles, " +
                    std::to_string(_tiles.size()) + " in all");
}

void Map::Update() {
  if (_settled) return;
  // A copy: a tile-load handler may move the map on.
  const auto tiles = _tiles;
  // A tile removed by a handler during this loop is still in the copy, hence the check before each
  // step.
  for (const auto& tile : tiles)
    if (tile && !tile->IsDestroyRequested()) Advance(*tile);
  // This looks at the live list, not the copy, so tiles that a handler has just added keep the map
  // unsettled. Tiles gone or being destroyed count as finished; otherwise they would hold up
  // settling.
  _settled = std::all_of(_tiles.begin(), _tiles.end(), [](const engine::Ref<MapTile>& tile) {
    const MapTile* live = tile.Get();
    return !live || live->IsDestroyRequested() || live->_status == TileStatus::Done ||
           live->_status == TileStatus::Error;
  });
}

// Takes one tile one state further. A tile made in frame 10 gets its data in frame 11 at the
// earliest, its children in 12 and Done in 13.
void Map::Advance(MapTile& tile) {
  switch (tile._status) {
    case TileStatus::Created: {
      if (engine::Time::frameCount() == tile._createdFrame) return;  // each step takes a frame of its own
      TileLoad load = dataSource ? dataSource->Load(tile._key) : TileLoad{std::nullopt, "the map has no data source"};
      // Error is final for this tile object: another attempt needs the tile dropped and created
      // again. Handlers get the same event as for a success and must look at the status.
      if (!load.data) {
        tile._status = TileStatus::Error;
        tile._error = load.error;
        engine::Log::Warning("[Map] Tile " + tile._key.Name() + " cannot be loaded: " + load.error);
        OnTileLoad.Invoke(tile);
        return;
      }
      tile._data = std::move(load.data);
      tile._status = TileStatus::Downloaded;
      return;
    }
    case TileStatus::Downloaded:
      BuildChildren(tile);
      // The children hold their own copies of what they need, so the data can go. The status
      // changes before the event, so handlers see a Loaded tile with its children in place.
      tile._data.reset();
      tile._status = TileStatus::Loaded;
      OnTileLoad.Invoke(tile);
      return;
    case TileStatus::Loaded:
      tile._status = TileStatus::Done;
      return;
    case TileStatus::Done:
    case TileStatus::Error:
      return;
  }
}

// Needs tile._data to hold a value, which the Downloaded state ensures.
void Map::BuildChildren(MapTile& tile) {
  const auto root = engine::Ref<engine::GameObject>(&tile.gameObject());
  const auto place = [this](engine::GameObject& object, const Coordinates& at) {
    object.transform().SetPosition(glm::vec3(LiftToTerrain(ToWorld(at))));
  };

  const GeoBox box = tile._key.Bounds();
  auto ground = engine::Instantiate(Decorated(groundTemplate, MapTile::kGroundName, [](engine::GameObject& g) {
                                      g.SetTag(MapTile::kGroundTag);
                                    }),
                                    root);
  // Giving the centre the origin's own altitude makes the height difference zero, so the ground
  // lies at height 0 with elevation on or off.
  place(*ground, {(box.minLatitude + box.maxLatitude) / 2, (box.minLongitude + box.maxLongitude) / 2, _plane ? _plane->origin().altitude : 0, 0});
  // The ground spans the tile: a unit square of the template scaled to the tile's width and depth.
  const glm::dvec3 southWest = ToWorld({box.minLatitude, box.minLongitude, 0, 0});
  const glm::dvec3 northEast = ToWorld({box.maxLatitude, box.maxLongitude, 0, 0});
  ground->transform().SetLocalScale({static_cast<float>(northEast.x - southWest.x), 1.0f,
                                     static_cast<float>(northEast.z - southWest.z)});

  auto pois = engine::GameObject::Create(MapTile::kPoiParentName, root);
  for (const PoiData& poi : tile._data->pois) {
    const std::string name = poi.name.empty() ? "unnamed poi" : poi.name;
    auto object = engine::Instantiate(Decorated(poiTemplate, name, [poi](engine::GameObject& g) {
                                        auto feature = g.AddComponent<Feature>();
                                        feature->name = poi.name;
                                        feature->coordinates = poi.coordinates;
                                        feature->kind = poi.kind;
                                      }),
                                      pois);
    place(*object, poi.coordinates);
  }

  auto buildings = engine::GameObject::Create(MapTile::kBuildingsName, root);
  for (const BuildingData& data : tile._data->buildings) {
    std::vector<glm::dvec2> corners;
    for (const auto& c : data.outline) {
      const glm::dvec3 w = ToWorld(c);
      // The second component holds world z, not height. Corners are measured from the map's
      // origin, and the building object itself is not moved here.
      corners.emplace_back(w.x, w.z);
    }
    auto object = engine::Instantiate(Decorated(buildingTemplate, data.name.empty() ? "building" : data.name,
                                                [data, corners](engine::GameObject& g) {
                                                  auto feature = g.AddComponent<Feature>();
                                                  feature->name = data.name;
                                                  // An outline must have at least one point for
                                                  // front() to be valid; both GeneratedMapData and
                                                  // OsmFileMapData supply three or more.
                                                  feature->coordinates = data.outline.front();
                                                  feature->outline = data.outline;
                                                  g.AddComponent<Building>()->SetOutline(corners);
                                                }),
                                      buildings);
    (void)object;
  }
}

}  // namespace maptiles
