/*
 * Reads an OpenStreetMap file into memory once and answers tile requests from there. Open checks
 * the path, then passes nodes and ways through a Collector that keeps named points of interest and
 * building outlines, and gives each building a centre. Load scans both lists for what falls in the
 * tile's box. A file that cannot be read yields a null source and a message.
 */
#include "maptiles/OsmFileMapData.h"

#include <array>
#include <boost/geometry.hpp>
#include <filesystem>
#include <osmium/handler.hpp>
#include <osmium/handler/node_locations_for_ways.hpp>
#include <osmium/index/map/flex_mem.hpp>
#include <osmium/io/pbf_input.hpp>
#include <osmium/io/xml_input.hpp>
#include <osmium/visitor.hpp>

namespace maptiles {

namespace {

namespace bg = boost::geometry;
using LonLat = bg::model::d2::point_xy<double>;
using Ring = bg::model::polygon<LonLat, false, false>;

// The order decides the kind: a node tagged amenity=cafe and shop=bakery is kept once, as
// amenity=cafe.
constexpr std::array<const char*, 5> kPoiKeys = {"amenity", "shop", "tourism", "leisure", "historic"};
constexpr std::uintmax_t kMaxFileBytes = 512u << 20;

class Collector : public osmium::handler::Handler {
 public:
  std::vector<PoiData> pois;
  std::vector<BuildingData> buildings;

  void node(const osmium::Node& node) {
    const char* name = node.tags()["name"];
    if (!name || !*name || !node.location().valid()) return;
    for (const char* key : kPoiKeys)
      if (const char* value = node.tags()[key]) {
        Coordinates at;
        at.latitude = node.location().lat();
        at.longitude = node.location().lon();
        pois.push_back({name, at, std::string(key) + "=" + value});
        return;
      }
  }

  void way(const osmium::Way& way) {
    const char* building = way.tags()["building"];
    if (!building || std::string_view(building) == "no") return;
    BuildingData data;
    if (const char* name = way.tags()["name"]) data.name = name;
    for (const auto& ref : way.nodes()) {
      if (!ref.location().valid()) return;  // a way whose nodes are not all in the file
      Coordinates at;
      at.latitude = ref.location().lat();
      at.longitude = ref.location().lon();
      data.outline.push_back(at);
    }
    // A closed way repeats its first node at the end, while Ring is declared as open. A square
    // stored as five points becomes four corners.
    if (data.outline.size() >= 2 && data.outline.front().latitude == data.outline.back().latitude &&
        data.outline.front().longitude == data.outline.back().longitude)
      data.outline.pop_back();
    // Fewer than three corners enclose no area.
    if (data.outline.size() >= 3) buildings.push_back(std::move(data));
  }
};

}  // namespace

OsmFileMapData::Opened OsmFileMapData::Open(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {nullptr, path + ": there is no such map data file"};
  if (std::filesystem::file_size(path, ec) > kMaxFileBytes) return {nullptr, path + ": the map data file is larger than 512 MiB"};
  const auto endsWith = [&](std::string_view suffix) {
    return path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
  };
  if (!endsWith(".osm") && !endsWith(".osm.pbf")) return {nullptr, path + ": map data must be an .osm or .osm.pbf file"};
  auto source = std::shared_ptr<OsmFileMapData>(new OsmFileMapData());
  source->_path = path;
  try {
    const osmium::io::File file(path);
    osmium::io::Reader reader(file, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way);
    using Index = osmium::index::map::FlexMem<osmium::unsigned_object_id_type, osmium::Location>;
    Index index;
    osmium::handler::NodeLocationsForWays<Index> locations(index);
    // Nodes missing from the file then leave an invalid location instead of stopping the read, and
    // way() drops the ways that use them.
    locations.ignore_errors();
    Collector collector;
    // The handlers run in this order for each object, so a way has its node locations filled in
    // before the collector sees it.
    osmium::apply(reader, locations, collector);
    reader.close();
    source->_pois = std::move(collector.pois);
    for (auto& building : collector.buildings) {
      Ring ring;
      // Longitude is x and latitude is y, which is why the centre is swapped back below.
      for (const auto& c : building.outline) bg::append(ring.outer(), LonLat(c.longitude, c.latitude));
      LonLat centre;
      bg::centroid(ring, centre);
      source->_buildings.push_back({std::move(building), {centre.y(), centre.x(), 0, 0}});
    }
  } catch (const std::exception& e) {
    return {nullptr, path + ": the map data cannot be read: " + e.what()};
  }
  return {source, {}};
}

TileLoad OsmFileMapData::Load(const TileKey& key) const {
  const GeoBox box = key.Bounds();
  TileData data;
  for (const auto& poi : _pois)
    if (box.Holds(poi.coordinates.latitude, poi.coordinates.longitude)) data.pois.push_back(poi);
  // The centre alone decides, so a building that straddles an edge is not given to two tiles.
  for (const auto& building : _buildings)
    if (box.Holds(building.centre.latitude, building.centre.longitude)) data.buildings.push_back(building.data);
  return {std::move(data), {}};
}

std::string OsmFileMapData::Describe() const { return "the map data of " + std::filesystem::path(_path).filename().string(); }

}  // namespace maptiles
