#pragma once
// Map data from an OpenStreetMap file (.osm XML or .osm.pbf), read whole when opened: named nodes
// tagged amenity, shop, tourism, leisure or historic become points of interest, ways tagged
// building become buildings. A tile gets the points inside it and the buildings whose centre is.
#include <memory>
#include <string>
#include <vector>

#include "maptiles/MapData.h"

namespace maptiles {

class OsmFileMapData final : public MapDataSource {
 public:
  struct Opened {
    std::shared_ptr<const OsmFileMapData> source;
    std::string error;  // set when there is no source: the file is missing, unreadable or malformed
  };
  static Opened Open(const std::string& path);

  TileLoad Load(const TileKey& key) const override;
  std::string Describe() const override;

  std::size_t PoiCount() const { return _pois.size(); }
  std::size_t BuildingCount() const { return _buildings.size(); }

 private:
  struct Building {
    BuildingData data;
    Coordinates centre;
  };
  std::string _path;
  std::vector<PoiData> _pois;
  std::vector<Building> _buildings;
};

}  // namespace maptiles
